/*
 * Checks the cfai window as built and as used, with its geometry given in pixels at 15 twips a
 * pixel, its one button and its four labels. It checks that the window opens empty and that Go!
 * fills Cohesion (Text3) and Friction angle (Text4) from qu (Text1) and Slope (Text2). Each bad
 * input must raise one "!error" event, leave every field as it was and select the offending
 * field's text.
 */
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

namespace tobu::test {
namespace {

// Every text field of the window, results included; OpensWithEveryFieldEmpty walks them all.
constexpr const char* kFields[] = {"Text1", "Text2", "Text3", "Text4"};

class CfaiWindow : public WindowTest {};

TEST_F(CfaiWindow, LayoutInPixelsOfFifteenTwips) {
    ui::ToolWindow& w = open("cfai");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(w.size(), QSize(312, 206)); // 4680 x 3090 twips
    // Fields at 2520 twips, 1095 x 375 each.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text1")->geometry(), QRect(168, 24, 73, 25));
    // Only the first and last fields are pinned here; Text2 and Text3 are checked only through
    // their labels' positions below.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text4")->geometry(), QRect(168, 152, 73, 25));
    // "Go!" is the only button: the window closes only through its title bar.
    const auto buttons = w.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Go!"));
    EXPECT_EQ(buttons[0]->geometry(), QRect(16, 128, 49, 25));
    // Labels stand at 1320 twips, level with their fields, and reach up to them.
    const std::pair<const char*, const char*> labels[] = {
        {"qu", "Text1"},
        {"Slope", "Text2"},
        {"Cohesion", "Text3"},
        {"Friction angle", "Text4"},
    };
    // labelOf must give back the same caption, which is the name the "!error" messages use, as in
    // "the field Slope".
    for (const auto& [caption, field] : labels) {
        const QLabel* label = labelCaptioned(w, caption);
        ASSERT_NE(label, nullptr) << caption;
        const QRect fieldRect = w.findChild<QLineEdit*>(field)->geometry();
        EXPECT_EQ(label->x(), 88) << caption;
        EXPECT_EQ(label->y(), fieldRect.y()) << caption;
        // QRect::right() is left + width − 1, so these two checks let a label's last column fall
        // from 4 px before the field's first column up to that column itself.
        EXPECT_LE(label->geometry().right(), fieldRect.left()) << caption;
        EXPECT_GE(label->geometry().right(), fieldRect.left() - 4) << caption;
        EXPECT_EQ(w.labelOf(field), caption);
    }
}

TEST_F(CfaiWindow, OpensWithEveryFieldEmpty) {
    ui::ToolWindow& w = open("cfai");
    for (const char* field : kFields)
        EXPECT_EQ(w.text(field), "") << field;
}

// One successful press: qu and Slope as typed, and the Cohesion and Friction angle texts Go! must
// write, in these cases always with two decimals.
struct ExampleCase {
    const char* name;
    const char* qu;
    const char* slope;
    const char* cohesion;
    const char* angle;
};

class CfaiExample : public WindowTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(CfaiExample, GoWritesCohesionAndAngle) {
    const ExampleCase& c = GetParam();
    ui::ToolWindow& w = open("cfai");
    w.setText("Text1", c.qu);
    w.setText("Text2", c.slope);
    EXPECT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text3"), c.cohesion);
    EXPECT_EQ(w.text("Text4"), c.angle);
    // The inputs keep their text exactly as typed, because Go! writes only Text3 and Text4.
    EXPECT_EQ(w.text("Text1"), c.qu);
    EXPECT_EQ(w.text("Text2"), c.slope);
    // The only event is the window's own show, so a successful press raises no error event.
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show cfai"});
}

// The expected values fit cohesion = qu/(2·√slope) and angle = asin((slope − 1)/(slope + 1)) in
// degrees. Slope 4 gives 150/4 = 37.50 and asin(0.6) = 36.87°. Slope 0.5 gives 100/(2·0.7071) =
// 70.71 and asin(−1/3) = −19.47°. qu 37 at slope 1 halves to 18.50.
INSTANTIATE_TEST_SUITE_P(
    CfaiWindow, CfaiExample,
    testing::Values(ExampleCase{"SlopeThree", "100", "3", "28.87", "30.00"},
                    ExampleCase{"SlopeFour", "150", "4", "37.50", "36.87"},
                    ExampleCase{"SlopeOneHalvesQu", "100", "1", "50.00", "0.00"},
                    ExampleCase{"SlopeOneOddQu", "37", "1", "18.50", "0.00"},
                    ExampleCase{"SlopeBelowOneGivesNegativeAngle", "100", "0.5", "70.71",
                                "-19.47"}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.name; });

// One failing press: the inputs, the last desktop event expected, and the field selected
// afterwards. As a worked case, slope -1e-6 gives (−1.000001)/(0.999999) ≈ −1.000002, just past
// −1. Slope -0.5 gives −1.5/0.5 = −3.
struct FailureCase {
    const char* name;
    const char* qu;
    const char* slope;
    const char* event;
    const char* selected; // the field the user lands on, with its text selected
};

class CfaiFailure : public WindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CfaiFailure, IsReportedAndTheFieldsStay) {
    const FailureCase& c = GetParam();
    ui::ToolWindow& w = open("cfai");
    w.setText("Text1", c.qu);
    w.setText("Text2", c.slope);
    // Results from an earlier press are placed in Text3 and Text4, so the test can see that a
    // failure leaves them untouched too.
    w.setText("Text3", "28.87"); // results of an earlier press
    w.setText("Text4", "30.00");
    const auto before = fieldTexts(w);
    EXPECT_FALSE(w.click("Command1"));
    EXPECT_EQ(desktop.events().back(), c.event);
    EXPECT_EQ(fieldTexts(w), before);
    // Full selection means the selected text equals the whole text of the field named in the case.
    const auto* selected = w.findChild<QLineEdit*>(c.selected);
    EXPECT_EQ(selected->selectedText(), selected->text());
    // After a failure the window stays loaded and the program goes on.
    EXPECT_EQ(registry.loaded("cfai"), &w);
    EXPECT_EQ(programEnds, 0);
}

// A slope without a friction angle is told as the Slope field's failure: what is wrong with
// the value typed, and what sin φ it gives.
INSTANTIATE_TEST_SUITE_P(
    CfaiWindow, CfaiFailure,
    testing::Values(
        FailureCase{"SlopeMinusOne", "100", "-1",
                    "!error division by zero: the field Slope: -1 is negative, but the slope "
                    "must be positive: sin φ = (slope - 1)/(slope + 1) divides by zero",
                    "Text2"},
        FailureCase{"SlopeZero", "100", "0",
                    "!error division by zero: the field Slope: 0 is not positive, but the slope "
                    "must be positive: sin φ = (slope - 1)/(slope + 1) would be -1, a friction "
                    "angle of -90°, whose tangent sin φ/cos φ divides by zero",
                    "Text2"},
        FailureCase{"SlopeSoLargeSinePhiIsOne", "100", "7e7",
                    "!error division by zero: the field Slope: 7E+07 is too large: sin φ = "
                    "(slope - 1)/(slope + 1) rounds to 1 as a Single, a friction angle of 90°, "
                    "whose tangent sin φ/cos φ divides by zero",
                    "Text2"},
        FailureCase{"SlopeHuge", "100", "1e30",
                    "!error division by zero: the field Slope: 1E+30 is too large: sin φ = "
                    "(slope - 1)/(slope + 1) rounds to 1 as a Single, a friction angle of 90°, "
                    "whose tangent sin φ/cos φ divides by zero",
                    "Text2"},
        // So large a negative slope that sin φ rounds to 1: still told as negative.
        FailureCase{"SlopeHugeNegative", "100", "-1e30",
                    "!error division by zero: the field Slope: -1E+30 is negative, but the slope "
                    "must be positive: sin φ = (slope - 1)/(slope + 1) would be 1, a friction "
                    "angle of 90°, whose tangent sin φ/cos φ divides by zero",
                    "Text2"},
        FailureCase{"SlopeMinusAHalf", "100", "-0.5",
                    "!error invalid procedure call or argument: the field Slope: -0.5 is negative, "
                    "but the slope must be positive: sin φ = (slope - 1)/(slope + 1) would be -3, "
                    "beyond the ±1 of any sine",
                    "Text2"},
        FailureCase{"SlopeMinusThree", "100", "-3",
                    "!error invalid procedure call or argument: the field Slope: -3 is negative, "
                    "but the slope must be positive: sin φ = (slope - 1)/(slope + 1) would be 2, "
                    "beyond the ±1 of any sine",
                    "Text2"},
        FailureCase{"SlopeSlightlyNegative", "100", "-1e-6",
                    "!error invalid procedure call or argument: the field Slope: -1E-06 is "
                    "negative, but the slope must be positive: sin φ = (slope - 1)/(slope + 1) "
                    "would be -1.000002, beyond the ±1 of any sine",
                    "Text2"},
        FailureCase{"EmptyQu", "", "3", "!error type mismatch: the field qu: the text is empty",
                    "Text1"},
        FailureCase{"EmptySlope", "100", "",
                    "!error type mismatch: the field Slope: the text is empty", "Text2"},
        FailureCase{"SlopeNotANumber", "100", "3a",
                    "!error type mismatch: the field Slope: \"3a\" is not a number", "Text2"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace tobu::test
