/*
 * Checks that recordFilesIn lists only the plain files whose last extension belongs to the tool,
 * in any letter case, as full paths in plain character order, and that a folder it cannot read
 * fails as FileNotFound with the path in the detail.
 */
#include "batch/record_folder.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tobu::batch {
namespace {

using test::ScratchFolder;

TEST(RecordFolder, TakesTheToolsRecordFilesInNameOrder) {
    const ScratchFolder folder;
    for (const char* name :
         {"s2.raw", "s10.RAW", "s1.raw", "s1.plt", "s1.dat", "results.csv", "raw", "notes.raw.txt"})
        folder.write(name, "0 0 0 0 0\r\n");
    // A folder named like a record file must be left out of the list.
    std::filesystem::create_directory(folder.path() / "old.raw");
    const auto in = [&](const char* name) { return (folder.path() / name).string(); };
    // Character order puts s10.RAW between s1.raw and s2.raw, since '.' sorts before '0'.
    EXPECT_EQ(recordFilesIn(Tool::Uniaxial, folder.path().string()),
              (std::vector<std::string>{in("s1.raw"), in("s10.RAW"), in("s2.raw")}));
    EXPECT_EQ(recordFilesIn(Tool::Triaxial, folder.path().string()),
              (std::vector<std::string>{in("s1.dat")}));
}

TEST(RecordFolder, AFolderThatCannotBeReadIsNotFound) {
    const ScratchFolder folder;
    const std::string missing = (folder.path() / "none").string();
    const auto error = test::errorOf([&] { recordFilesIn(Tool::Uniaxial, missing); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), shell::ErrorKind::FileNotFound);
    EXPECT_NE(error->detail().find(missing), std::string::npos);
}

} // namespace
} // namespace tobu::batch
