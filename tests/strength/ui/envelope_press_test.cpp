// The envelope window driven through `tobu press`: table cells set by steps, the results and
// the table's changes printed, the chart saved in three formats.

#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// Seven granite tests as press steps, each written as Grid1(row,column)=text with rows counted
// from 1. Column 2 holds σ3 and column 3 holds σ1. The label column is left empty.
const std::vector<std::string> granite = {
    "Grid1(1,2)=0",  "Grid1(1,3)=146.2", "Grid1(2,2)=0",  "Grid1(2,3)=153.9",
    "Grid1(3,2)=5",  "Grid1(3,3)=211.4", "Grid1(4,2)=10", "Grid1(4,3)=249.8",
    "Grid1(5,2)=15", "Grid1(5,3)=298.7", "Grid1(6,2)=20", "Grid1(6,3)=329.5",
    "Grid1(7,2)=30", "Grid1(7,3)=401.0"};

// Takes steps by value and appends to that copy, so the shared granite list stays unchanged.
std::vector<std::string> with(std::vector<std::string> steps,
                              const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

TEST(EnvelopePress, FitPrintsTheResultFields) {
    // The README's granite series, as the command gives it in full precision.
    auto steps = with({"envelope"}, granite);
    // Command4 is Fit. The run then prints Text1 to Text24, and Text14 = 7 is the number of tests
    // fitted.
    steps.push_back("Command4");
    const auto outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"Text1\t27.50",
                                    "Text2\t1.67",
                                    "Text3\t23.22 to 31.79",
                                    "Text4\t51.96",
                                    "Text5\t0.87",
                                    "Text6\t49.73 to 54.20",
                                    "Text7\t159.59",
                                    "Text8\t6.37",
                                    "Text9\t143.21 to 175.97",
                                    "Text10\t8.417",
                                    "Text11\t0.415",
                                    "Text12\t7.350 to 9.484",
                                    "Text13\t0.98799",
                                    "Text14\t7",
                                    "Text15\t149.95",
                                    "Text16\t2.80",
                                    "Text17\t142.76 to 157.14",
                                    "Text18\t25.141",
                                    "Text19\t0.913",
                                    "Text20\t22.793 to 27.489",
                                    "Text21\t3.69",
                                    "Text22\t148.95",
                                    "Text23\t25.494",
                                    "Text24\t0.99796"}));
}

TEST(EnvelopePress, LoadPrintsTheTableAndRemoveRowTheChange) {
    const std::string file = fixturePath("strength/fixtures/sandstone_runs.csv");
    const auto outcome =
        runPress({"envelope", "--pick=" + file, "Command3", "Grid1(1)", "Command2", "Command4"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // The table is printed after the load and again after the removal. Only these first 20 lines
    // are compared; the fit's fields come after them.
    ASSERT_GE(outcome.lines.size(), 20u);
    EXPECT_EQ(
        Lines(outcome.lines.begin(), outcome.lines.begin() + 20),
        (Lines{"Text25\t" + file + " line 4: skipped, status failed", "Grid1.rows\t3",
               "Grid1(1,1)\ts1.raw", "Grid1(1,2)\t0", "Grid1(1,3)\t61.5", "Grid1(1,4)\t0",
               "Grid1(2,1)\ts2, repeat.raw", "Grid1(2,2)\t4", "Grid1(2,3)\t88.25", "Grid1(2,4)\t0",
               "Grid1(3,1)\ts4.raw", "Grid1(3,2)\t8", "Grid1(3,3)\t110", "Grid1(3,4)\t0",
               // Removing the first row moves the others up.
               "Grid1.rows\t2", "Grid1(1,1)\ts2, repeat.raw", "Grid1(1,2)\t4", "Grid1(1,3)\t88.25",
               "Grid1(2,1)\ts4.raw", "Grid1(2,2)\t8"}));
    // A fit of the two left: k = (110 − 88.25)/4.
    EXPECT_NE(std::find(outcome.lines.begin(), outcome.lines.end(), "Text10\t5.438"),
              outcome.lines.end());
}

TEST(EnvelopePress, LeaveOutTakesARowOutOfTheFit) {
    auto steps = with({"envelope"}, granite);
    // Row 8 is an outlier with its leave-out cell ticked. The count stays 7 and the cohesion keeps
    // the value it had without the row, 27.50.
    steps.insert(steps.end(), {"Grid1(8,2)=25", "Grid1(8,3)=500", "Grid1(8,4)=1", "Command4"});
    const auto outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_NE(std::find(outcome.lines.begin(), outcome.lines.end(), "Text14\t7"),
              outcome.lines.end());
    EXPECT_NE(std::find(outcome.lines.begin(), outcome.lines.end(), "Text1\t27.50"),
              outcome.lines.end());
}

TEST(EnvelopePress, SavePictureByExtension) {
    const ScratchFolder folder;
    const std::string base = (folder.path() / "granite").string();
    auto steps = with({"envelope"}, granite);
    // The format follows each file's extension. Option2=1 switches the chart to Mohr circles
    // before the PDF is saved.
    steps.insert(steps.end(),
                 {"Command4", "--save-picture=" + base + ".png", "--save-picture=" + base + ".svg",
                  "Option2=1", "--save-picture=" + base + ".pdf"});
    const auto outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // A PNG file's signature has "PNG" at bytes 1 to 3, and a PDF file starts with "%PDF-".
    EXPECT_EQ(ScratchFolder::read(base + ".png").substr(1, 3), "PNG");
    EXPECT_NE(ScratchFolder::read(base + ".svg").find("<svg"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(base + ".pdf").substr(0, 5), "%PDF-");
}

TEST(EnvelopePress, TableStepsAreCheckedBeforeAnythingRuns) {
    // Each misuse must end with status 2, print no lines and give an error text. This shows that
    // table steps are checked before any step runs.
    const std::vector<std::vector<std::string>> misuses = {
        {"envelope", "Grid9(1,1)=x"},   // no such table
        {"envelope", "Grid1(1,5)=x"},   // four columns
        {"envelope", "Grid1(1,4)=yes"}, // a check box
        {"envelope", "Grid1(0,1)=x"},   // rows count from 1
        {"envelope", "Grid1(1,1)"},     // a cell needs a text
        {"sig2", "Grid1(1,1)=x"},       // no table at all
    };
    for (const auto& arguments : misuses) {
        const auto outcome = runPress(arguments);
        EXPECT_EQ(outcome.exitStatus, 2) << arguments.back();
        EXPECT_TRUE(outcome.lines.empty()) << arguments.back();
        EXPECT_FALSE(outcome.errorText.empty()) << arguments.back();
    }
}

} // namespace
} // namespace tobu::test
