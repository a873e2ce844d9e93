/*
 * Tests that checkOutputIsNotInput refuses an output path naming the input file, however the path
 * is spelt, with a BadFileName error whose detail says "is the input file", and lets through
 * another file or a path not on disk. They also check that checkNotAPattern refuses names holding
 * '*' or '?'.
 */
#include "shell/output_name.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tobu::shell {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Every spelling of the input's own file is refused; another file, or one not there yet, is
// not.
TEST(CheckOutputIsNotInput, RefusesTheInputHoweverItIsSpelt) {
    ScratchFolder folder;
    const std::string input = folder.write("rec.plt", "1 2 3\r\n");
    const std::string other = folder.write("other.plt", "older\r\n");
    fs::create_symlink(input, folder.path() / "soft.plt");
    fs::create_hard_link(input, folder.path() / "hard.plt");
    fs::create_directory(folder.path() / "sub");
    const fs::path f = folder.path();
    // There are five spellings of one file: the path itself, a '.' step, a detour into the real
    // folder sub and back out with '..', a symbolic link and a hard link. Each spelling must be
    // refused.
    for (const fs::path& same : {fs::path(input), f / "." / "rec.plt", f / "sub" / ".." / "rec.plt",
                                 f / "soft.plt", f / "hard.plt"}) {
        const auto error = test::errorOf([&] { checkOutputIsNotInput(input, same.string()); });
        ASSERT_TRUE(error) << same;
        EXPECT_EQ(error->kind(), ErrorKind::BadFileName);
        EXPECT_NE(error->detail().find("is the input file"), std::string::npos);
    }
    EXPECT_FALSE(test::errorOf([&] { checkOutputIsNotInput(input, other); }));
    EXPECT_FALSE(test::errorOf([&] { checkOutputIsNotInput(input, (f / "new.plt").string()); }));
    // Here the input is the path that is missing, and the check still passes.
    EXPECT_FALSE(test::errorOf([&] { checkOutputIsNotInput((f / "none.raw").string(), input); }));
}

TEST(CheckNotAPattern, RefusesWildcardsOnly) {
    for (const char* pattern : {"*.plt", "t?.plt", "/data/*/x.plt"})
        EXPECT_EQ(test::errorKindOf([&] { checkNotAPattern(pattern); }), ErrorKind::BadFileName)
            << pattern;
    // Brackets and blanks are not a wildcard here; only the '*' and '?' names above are refused.
    EXPECT_FALSE(test::errorOf([] { checkNotAPattern("/data/s1 [2].plt"); }));
}

} // namespace
} // namespace tobu::shell
