// The 3D stress window driven through the real program, `tobu press sig3main ...`.
#include "stress/ui/drawing_match.h"
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// Field settings in the "name=text" form the press takes, sigE through tauVE.
const Lines kExample{"Text1=10", "Text2=20", "Text3=30", "Text4=5", "Text5=3", "Text6=-2"};
const Lines kNoShear{"Text1=10", "Text2=5", "Text3=1", "Text4=0", "Text5=0", "Text6=0"};
// The lines the press prints for the fields a Go changed, as name, tab and text, in the order
// Text7 to Text15: value, phai and theta of s1, then s2, then s3.
const Lines kExamplePrincipal{"Text7\t30.85",  "Text8\t97.27",   "Text9\t14.75",
                              "Text10\t21.63", "Text11\t244.72", "Text12\t77.49",
                              "Text13\t7.52",  "Text14\t336.43", "Text15\t82.32"};
const Lines kNoShearPrincipal{"Text7\t10.00", "Text8\t0.00",    "Text9\t90.00",
                              "Text10\t5.00", "Text11\t90.00",  "Text12\t90.00",
                              "Text13\t1.00", "Text14\t270.00", "Text15\t0.00"};

// Concatenates the argument groups in the order given, so the settings come before the buttons
// that read them.
Lines steps(std::initializer_list<Lines> parts) {
    return joined(parts);
}

// Puts the window name first, then the arguments, and runs the program once with them.
PressOutcome press(const Lines& arguments) {
    Lines all{"sig3main"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runPress(all);
}

TEST(Sig3Press, ForwardGoWritesThePrincipalTable) {
    const auto outcome = press(steps({kExample, {"Command1"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, kExamplePrincipal);
}

// Command7 reads the nine displayed texts and rebuilds the tensor, printed as six lines to two
// decimals.
TEST(Sig3Press, InverseGoGivesTheTensorBackFromTheNineTexts) {
    const auto outcome =
        press({"Text7=30.85", "Text8=97.27", "Text9=14.75", "Text10=21.63", "Text11=244.72",
               "Text12=77.49", "Text13=7.52", "Text14=336.43", "Text15=82.32", "Command7"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"Text1\t10.00", "Text2\t20.00", "Text3\t30.00", "Text4\t5.00",
                                    "Text5\t3.00", "Text6\t-2.00"}));
}

TEST(Sig3Press, ForwardGoDrawsTheNetMarkersAndCaptions) {
    // Without --draw the lines hold only field changes; placing it before Command1 adds that
    // press's drawing operations.
    const auto outcome = press(steps({kNoShear, {"--draw", "Command1"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // The drawing happens inside the press; the changed fields are listed after it.
    EXPECT_TRUE(sameOperations(outcome.lines, joined({kEnwsLabels, kNet, kNoShearMarkers,
                                                      kNoShearCaptions, kNoShearPrincipal})));
}

TEST(Sig3Press, CaptionsAndLabelsFollowTheOptions) {
    struct Case {
        const char* option;
        Operations operations;
    };
    // Each option is set alone, so the others keep their defaults: Option4 swaps the compass
    // letters for x and y, and Option3 drops the captions.
    const Case cases[] = {
        {"Option2=1", joined({kEnwsLabels, kNet, kNoShearMarkers, kNoShearNames})},
        {"Option3=1", joined({kEnwsLabels, kNet, kNoShearMarkers})},
        {"Option4=1", joined({kXyLabels, kNet, kNoShearMarkers, kNoShearCaptions})},
    };
    for (const auto& c : cases) {
        const auto outcome = press(steps({kNoShear, {c.option, "--draw", "Command1"}}));
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
        EXPECT_TRUE(sameOperations(outcome.lines, joined({c.operations, kNoShearPrincipal})))
            << c.option;
    }
}

TEST(Sig3Press, PressingGoTwiceOverlaysTheSamePlot) {
    // The same tensor twice, so both plots match operation for operation.
    const auto outcome = press(steps({kNoShear, {"--draw", "Command1", "Command1"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    const Operations plot = joined({kEnwsLabels, kNet, kNoShearMarkers, kNoShearCaptions});
    // No erasing in between, and the second press changes no field.
    EXPECT_TRUE(sameOperations(outcome.lines, joined({plot, kNoShearPrincipal, plot})));
}

TEST(Sig3Press, ClearPlotThenCopyGivesABlankWhiteSurface) {
    ScratchFolder folder;
    const std::string drawnFile = (folder.path() / "drawn.png").string();
    const std::string clearedFile = (folder.path() / "cleared.png").string();
    // The first Go runs before --draw and is saved as drawn.png; after --draw, Command5 reports
    // "cls" and Command3 "!clipboard" before the cleared surface is saved.
    const auto outcome = press(steps({kExample,
                                      {"Command1", "--save-picture=" + drawnFile, "--draw",
                                       "Command5", "Command3", "--save-picture=" + clearedFile}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, joined({kExamplePrincipal, {"cls", "!clipboard"}}));
    const QImage drawn(QString::fromStdString(drawnFile));
    const QImage cleared(QString::fromStdString(clearedFile));
    ASSERT_FALSE(drawn.isNull());
    ASSERT_FALSE(cleared.isNull());
    // 3132 twips square, at 15 twips a pixel.
    EXPECT_EQ(cleared.size(), QSize(209, 209));
    // The drawn picture has the same size, so the pixel loop below reads both within bounds.
    EXPECT_EQ(cleared.size(), drawn.size());
    int whitePixels = 0;
    int drawnWhitePixels = 0;
    for (int y = 0; y < cleared.height(); ++y) {
        for (int x = 0; x < cleared.width(); ++x) {
            whitePixels += cleared.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            drawnWhitePixels += drawn.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    EXPECT_EQ(whitePixels, 209 * 209);
    // The drawn picture has some non-white pixel, so the all-white result above comes from
    // Command5 and not from an empty drawing.
    EXPECT_LT(drawnWhitePixels, 209 * 209);
}

TEST(Sig3Press, DownwardGoWarnsSilentlyAndStillWrites) {
    // Text18=0 puts y phai at 0 beside the default x phai 0, both axes along E: Form2 is shown
    // without a beep, and the xyz and plane fields are still written.
    const auto outcome = press(steps({kExample, {"Text18=0", "Command4"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (Lines{"!show Form2", "Text21\t10.00", "Text22\t10.00", "Text23\t0.00",
                                    "Text24\t10.00", "Text25\t0.00", "Text26\t0.00",
                                    "Text27\t22.07", "Text28\t7.93", "Text29\t67.50"}));
}

TEST(Sig3Press, UpwardGoBeepsBeforeTheWarning) {
    // Only the xyz fields and a y phai of 89.4 are given, the frame the window tests call
    // JustTooFarFromPerpendicular, which warns.
    const auto outcome = press({"Text21=10", "Text22=20", "Text23=30", "Text24=5", "Text25=3",
                                "Text26=-2", "Text18=89.4", "Command8"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_GE(outcome.lines.size(), 2u);
    EXPECT_EQ(outcome.lines[0], "!beep");
    EXPECT_EQ(outcome.lines[1], "!show Form2");
    EXPECT_EQ(outcome.lines.size(), 2u + 6u + 3u); // the E-N-V tensor and the E-N plane
}

TEST(Sig3Press, XyzRoundTripThroughATiltedFrame) {
    // Command4 writes the xyz tensor for the tilted frame; emptying Text1 to Text6 makes the later
    // lines from Command8 show the tensor rebuilt rather than left over.
    const auto outcome =
        press(steps({kExample,
                     {"Text17=30", "Text19=60", "Text18=120", "Text20=90", "Command4",
                      "Text1=", "Text2=", "Text3=", "Text4=", "Text5=", "Text6=", "Command8"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(
        outcome.lines,
        (Lines{"Text21\t19.92", "Text22\t13.17", "Text23\t26.91", "Text24\t7.71", "Text25\t-0.30",
               "Text26\t5.59", "Text27\t22.07", "Text28\t7.93", "Text29\t67.50", "Text1\t10.00",
               "Text2\t20.00", "Text3\t30.00", "Text4\t5.00", "Text5\t3.00", "Text6\t-2.00"}));
}

TEST(Sig3Press, AnUnreadableFieldStopsEveryGoBeforeAnythingHappens) {
    // The axes would warn, and the plot would be drawn: neither happens, and no field changes.
    const Lines inputs =
        steps({kExample,
               {"Text7=30.85", "Text8=97.27", "Text9=14.75", "Text10=21.63", "Text11=244.72",
                "Text12=77.49", "Text13=7.52", "Text21=10", "Text22=20", "Text23=30", "Text24=5",
                "Text25=3", "Text26=-2", "Text18=0", "--draw"}});
    // spoil is one more setting applied after the valid inputs; button is the Go that reads it.
    struct Case {
        const char* spoil;
        const char* button;
        const char* error;
    };
    const Case cases[] = {
        {"Text3=", "Command1", "!error type mismatch: the field sigV: the text is empty"},
        {"Text10=2O", "Command7", "!error type mismatch: the field s2: \"2O\" is not a number"},
        {"Text19=", "Command4", "!error type mismatch: the field x-axis theta: the text is empty"},
        {"Text25=three", "Command8",
         "!error type mismatch: the field tauyz: \"three\" is not a number"},
    };
    // Each case is its own run: exit status 1 and the error as the only line, with no field
    // change, drawing, beep or Form2.
    for (const auto& c : cases) {
        const auto outcome = press(steps({inputs, {c.spoil, c.button}}));
        EXPECT_EQ(outcome.exitStatus, 1) << c.button;
        EXPECT_EQ(outcome.lines, Lines{c.error}) << c.button;
    }
}

TEST(Sig3Press, ClearStressValuesEmptiesTheStressFieldsOnly) {
    // Both Goes fill the principal, xyz and plane fields before Command6 clears them.
    const auto outcome = press(steps({kExample, {"Command1", "Command4", "Command6"}}));
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    Lines cleared;
    for (const int n :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        cleared.push_back("Text" + std::to_string(n) + "\t");
    ASSERT_GE(outcome.lines.size(), cleared.size());
    // Only the last 24 lines are compared: Command6 lists each stress field with an empty text, in
    // field order.
    EXPECT_EQ(Lines(outcome.lines.end() - static_cast<std::ptrdiff_t>(cleared.size()),
                    outcome.lines.end()),
              cleared);
}

TEST(Sig3Press, CloseShowsNothing) {
    // Closing from the press shows no other window and prints nothing, unlike sig2, whose close
    // shows the launcher.
    const auto outcome = press({"Command2"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_TRUE(outcome.lines.empty());
}

} // namespace
} // namespace tobu::test
