#include "app/press_driver.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

TEST(PressDriver, PrincipalStressesOfSig2) {
    const auto outcome = runPress({"sig2", "Text1=0", "Text2=10", "Text3=5", "Command1"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"Text4\t12.071", "Text5\t-2.071", "Text6\t67.50"}));
}

TEST(PressDriver, RotationOfSig2PrintsOnlyChangedFields) {
    const auto outcome =
        runPress({"sig2", "Text1=5", "Text2=5", "Text3=3", "Text7=45", "Command3"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"Text8\t8.000", "Text9\t2.000", "Text10\t-0.00"}));
}

TEST(PressDriver, AFailingHandlerPrintsTheErrorAndStopsWithStatusOne) {
    const auto outcome =
        runPress({"sig2", "Text1=abc", "Text2=0", "Text3=0", "Command1", "Command4"});
    EXPECT_EQ(outcome.exitStatus, 1);
    ASSERT_EQ(outcome.lines.size(), 1u);
    EXPECT_EQ(outcome.lines[0].rfind("!error type mismatch: ", 0), 0u) << outcome.lines[0];
}

TEST(PressDriver, ClosingShowsTheLauncher) {
    const auto outcome = runPress({"sig2", "Command2"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.lines, (Lines{"!show Main"}));
}

TEST(PressDriver, UsageErrorsExitWithTwoAndRunNothing) {
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"nosuchwindow"},
        {"sig2", "Command99"},
        {"sig2", "Text99=1"},
        {"sig2", "--frobnicate"},
        {"sig2", "--draw"}, // sig2 has no drawing surface
        {"sig2", "Text1=1", "Command1", "Label1"},
        // Steps for another window: one the program has, with controls it has, and no option.
        {"sig3main", "nosuchwindow:Check1=1"},
        {"sig3main", "stereonet:Check9=1"},
        {"sig3main", "stereonet:Check1=yes"},
        {"sig3main", "stereonet:--draw"},
    };
    for (const auto& arguments : misuses) {
        const auto outcome = runPress(arguments);
        EXPECT_EQ(outcome.exitStatus, 2) << (arguments.empty() ? "" : arguments.back());
        EXPECT_TRUE(outcome.lines.empty());
        EXPECT_FALSE(outcome.errorText.empty());
    }
}

// A step can drive another window: the stereonet's choices before and after the click that
// shows it, with a colon in a field's text still a field step of the pressed window.
TEST(PressDriver, StepsForAnotherWindowNameItBeforeAColon) {
    const auto outcome =
        runPress({"sig3main", "stereonet:Option2=1", "Text7=30", "Text8=90", "Text9=45",
                  "Text10=20", "Text11=0", "Text12=90", "Text13=10", "Text14=180", "Text15=45",
                  "Command11", "stereonet:Check1=1", "stereonet:Command2", "Text16=see: here"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"!show stereonet", "!clipboard"}));
}

// What a field or a file holds is quoted in error details; a line break there must not split
// the error line, and a control character must show.
TEST(PressDriver, ErrorDetailsShowWhatDoesNotPrintAndStayOnOneLine) {
    const PressOutcome outcome =
        runPress({"sig2", "Text1=1\n2\x01", "Text2=1", "Text3=1", "Command1"});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.lines,
              std::vector<std::string>{
                  "!error type mismatch: the field sigx: \"1\\\\n2\\\\x01\" is not a number"});
}

} // namespace
} // namespace tobu::test
