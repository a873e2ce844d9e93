#include "labtest/triaxial_run.h"
#include "labtest/uniaxial_run.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tobu::labtest {
namespace {

namespace fs = std::filesystem;
using test::errorOf;
using test::fixturePath;
using test::ScratchFolder;

const std::string uniaxialFile = fixturePath("labtest/fixtures/granite_kn.raw");
const std::string triaxialFile = fixturePath("labtest/fixtures/triaxial_loading.dat");

// A plot file that is the input is refused before the settings are taken, so a window tells
// the wrong name, not a wrong field, and the raw data stays.
TEST(LabTestRun, APlotFileThatIsTheInputIsRefusedBeforeTheSettings) {
    ScratchFolder folder;
    const fs::path raw = folder.path() / "s1.raw";
    const fs::path dat = folder.path() / "t1.dat";
    fs::copy_file(uniaxialFile, raw);
    fs::copy_file(triaxialFile, dat);
    const std::string rawBytes = ScratchFolder::read(raw);
    bool settingsTaken = false;
    const auto uniaxial = errorOf([&] {
        runUniaxialTest(raw.string(), raw.string(), [&] {
            settingsTaken = true;
            return UniaxialSettings{};
        });
    });
    const auto triaxial = errorOf([&] {
        runTriaxialTest(dat.string(), (folder.path() / "." / "t1.dat").string(), [&] {
            settingsTaken = true;
            return TriaxialSettings{};
        });
    });
    ASSERT_TRUE(uniaxial && triaxial);
    EXPECT_EQ(uniaxial->kind(), shell::ErrorKind::BadFileName);
    EXPECT_EQ(triaxial->kind(), shell::ErrorKind::BadFileName);
    EXPECT_FALSE(settingsTaken);
    EXPECT_EQ(ScratchFolder::read(raw), rawBytes);
}

// The results are handed over before the plot file is written: a window shows them even
// when the plot file cannot be written.
TEST(LabTestRun, ResultsAreShownBeforeAPlotFileThatFails) {
    ScratchFolder folder;
    const std::string unwritable = (folder.path() / "missing" / "out.plt").string();
    bool uniaxialShown = false;
    bool triaxialShown = false;
    const auto uniaxial = errorOf([&] {
        runUniaxialTest(
            uniaxialFile, unwritable, [] { return UniaxialSettings{}; },
            [&](const UniaxialRecords&, const UniaxialResults&) { uniaxialShown = true; });
    });
    const auto triaxial = errorOf([&] {
        runTriaxialTest(
            triaxialFile, unwritable, [] { return TriaxialSettings{}; },
            [&](const TriaxialRecords&, const TriaxialEvaluation&) { triaxialShown = true; });
    });
    ASSERT_TRUE(uniaxial && triaxial);
    EXPECT_EQ(uniaxial->kind(), shell::ErrorKind::BadFileName);
    EXPECT_EQ(triaxial->kind(), shell::ErrorKind::BadFileName);
    EXPECT_TRUE(uniaxialShown);
    EXPECT_TRUE(triaxialShown);
}

// Without a plot file to write, the run gives its results and a message of the skipped
// lines alone; with one, the message names it as the window's message field does.
TEST(LabTestRun, MessagesWithAndWithoutAPlotFile) {
    ScratchFolder folder;
    const std::string plot = (folder.path() / "s1.plt").string();
    const UniaxialRun without =
        runUniaxialTest(uniaxialFile, std::nullopt, [] { return UniaxialSettings{}; });
    EXPECT_TRUE(without.evaluation.results);
    EXPECT_FALSE(without.plotWritten);
    EXPECT_EQ(without.message, "");
    const UniaxialRun with = runUniaxialTest(uniaxialFile, plot, [] { return UniaxialSettings{}; });
    EXPECT_TRUE(with.plotWritten);
    EXPECT_EQ(with.message, plot + " was created");
    EXPECT_EQ(ScratchFolder::read(plot),
              ScratchFolder::read(fixturePath("labtest/fixtures/granite_kn.plt")));

    const TriaxialRun triaxial =
        runTriaxialTest(triaxialFile, plot, [] { return TriaxialSettings{}; });
    EXPECT_TRUE(triaxial.evaluation.completed());
    EXPECT_EQ(triaxial.message, "Plot file was created");
}

} // namespace
} // namespace tobu::labtest
