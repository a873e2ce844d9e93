/*
 * Runs windows headless through runPress, which takes a window name and a script of steps.
 * Field=value sets a control, CommandN clicks a button, and --pick= queues the path the next file
 * picker returns. The outcome holds the exit status, the errorText printed when a run meant to
 * pass fails, and lines that give each field written as name, tab and text, or an error as an
 * !error line. Fixture names resolve under the regression fixtures folder.
 */
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

std::string fixture(const char* name) {
    return fixturePath(std::string("regression/fixtures/") + name);
}

TEST(RegressionPress, LeastSquaresLineFitInBothFormats) {
    // The multi-line file and its one-line form must give the same figures.
    for (const char* file : {"least_line.txt", "least_line_one_line.txt"}) {
        const std::string path = fixture(file);
        const auto fixed = runPress(
            {"least1", "FileName=" + path, "Option1=1", "Command2", "Option2=1", "Command2"});
        EXPECT_EQ(fixed.exitStatus, 0) << fixed.errorText;
        EXPECT_EQ(fixed.lines, (Lines{"Text1\t1.94000", "Text2\t0.15000", "Text7\t0.09055",
                                      "Text8\t0.24799", "Text1\t1.940e+00", "Text2\t1.500e-01",
                                      "Text7\t9.055e-02", "Text8\t2.480e-01"}))
            << file;
    }
}

TEST(RegressionPress, LeastSquaresPickerAndFailure) {
    ScratchFolder folder;
    // Command1 opens the picker, which writes the queued path to FileName. Command2 then reads
    // past the end of the short file, so the run ends with status 1 after those two lines.
    const std::string path = folder.write("short.txt", "4 2\r\n1 1 2.1\r\n");
    const auto outcome = runPress({"least1", "--pick=" + path, "Command1", "Command2"});
    EXPECT_EQ(outcome.exitStatus, 1);
    ASSERT_EQ(outcome.lines.size(), 2u);
    EXPECT_EQ(outcome.lines[0], "FileName\t" + path);
    EXPECT_EQ(outcome.lines[1].rfind("!error input past end of file: ", 0), 0u);
}

TEST(RegressionPress, ReducedMajorAxisExamples) {
    const auto outcome =
        runPress({"rma", "--pick=" + fixture("rma_points.txt"), "Command3", "Command1",
                  "--pick=" + fixture("rma_points_reversed.txt"), "Command3", "Command1"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // The lines expected for the reversed file omit Text7 and Text12, whose text stays 2 and .709,
    // while the intercept error, a and b change.
    EXPECT_EQ(outcome.lines, (Lines{"Text1\t" + fixture("rma_points.txt"), "Text7\t2",
                                    "Text2\t2.996E+00", "Text8\t9.562E-01", "Text9\t-3.466E-01",
                                    "Text12\t.709", "Text1\t" + fixture("rma_points_reversed.txt"),
                                    "Text2\t5.203E+00", "Text8\t-9.562E-01", "Text9\t6.347E+00"}));
}

TEST(RegressionPress, ReducedMajorAxisLogLogAndNumberOfRaws) {
    // Check1 and Check2, the Log boxes under the x and y columns, are set before Calculate.
    const auto logLog = runPress({"rma", "--pick=" + fixture("rma_log_log.txt"), "Command3",
                                  "Check1=1", "Check2=1", "Command1"});
    EXPECT_EQ(logLog.exitStatus, 0) << logLog.errorText;
    EXPECT_EQ(logLog.lines, (Lines{"Text1\t" + fixture("rma_log_log.txt"), "Text7\t2",
                                   "Text8\t1.000E+00", "Text9\t3.010E-01", "Text12\t1.155"}));
    // Seven items on lines of 3, 2 and 2: no number of raws, but the uneven line named.
    const std::string uneven = fixture("rma_seven_items_three_lines.txt");
    const auto raws = runPress({"rma", "--pick=" + uneven, "Command3"});
    EXPECT_EQ(raws.exitStatus, 1);
    EXPECT_EQ(raws.lines,
              (Lines{"!error type mismatch: line 2 of the file " + uneven +
                     " holds 2 items, line 1 (the first line of numbers) 3: every line of "
                     "numbers must hold as many items"}));
}

TEST(RegressionPress, ReducedMajorAxisCancelledPickChangesNothing) {
    // With no pick queued, Command3 meets a cancelled picker: nothing is written and the status
    // stays 0.
    const auto outcome = runPress({"rma", "Command3"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_TRUE(outcome.lines.empty());
}

TEST(RegressionPress, QuadraticSolvesThenCannot) {
    const auto outcome = runPress({"quadratic", "Text1=1", "Text2=-3", "Text3=2", "Command1",
                                   "Text2=0", "Text3=1", "Command1"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // The second solve writes both roots as empty text before it writes the message.
    EXPECT_EQ(outcome.lines, (Lines{"Text4\t2.00000", "Text5\t1.00000", "Text6\tSolved.", "Text4\t",
                                    "Text5\t", "Text6\tCan't solve."}));
}

TEST(RegressionPress, QuadraticZeroLeadingCoefficientFails) {
    // a = 0 fails as division by zero, which ends the run with status 1 and that error as the only
    // line.
    const auto outcome = runPress({"quadratic", "Text1=0", "Text2=-2", "Text3=1", "Command1"});
    EXPECT_EQ(outcome.exitStatus, 1);
    ASSERT_EQ(outcome.lines.size(), 1u);
    EXPECT_EQ(outcome.lines[0].rfind("!error division by zero: ", 0), 0u);
}

} // namespace
} // namespace tobu::test
