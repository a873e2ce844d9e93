/*
 * Checks the permeability window, with its geometry given in pixels at 15 twips a pixel, its
 * single Calc! button and the labels beside its six fields. It opens with a viscosity in Text1 and
 * every other field empty. Calc! must write k into Text6 from Text1 to Text5, and each bad input
 * must raise one "!error" event and leave all six fields as they were.
 */
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

namespace tobu::test {
namespace {

// Text1 to Text5 are the inputs and Text6 is the result.
constexpr const char* kFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

class PermeabilityWindow : public WindowTest {};

TEST_F(PermeabilityWindow, LayoutInPixelsOfFifteenTwips) {
    ui::ToolWindow& w = open("permeability");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(w.size(), QSize(250, 235)); // 3750 x 3525 twips
    // Fields at 2040 twips, 1452 x 372 each.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text1")->geometry(), QRect(136, 16, 97, 25));
    // 2040/15 = 136, and 1452/15 = 96.8 and 372/15 = 24.8, which round to 97 and 25 px.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text5")->geometry(), QRect(136, 144, 97, 25));
    // Text6 stands apart from the inputs, 56 px below Text5, with the button between them at y
    // 176.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text6")->geometry(), QRect(136, 200, 97, 25));
    // "Calc!" is the only button: the window closes only through its title bar.
    const auto buttons = w.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Calc!"));
    EXPECT_EQ(buttons[0]->geometry(), QRect(8, 176, 49, 25));
    // Labels stand at 120 twips, level with their fields, and reach up to them.
    const std::pair<const char*, const char*> labels[] = {
        {"Viscosity in Pa.s", "Text1"}, {"Flow rate in ml/min", "Text2"},
        {"dp in MPa", "Text3"},         {"dx in cm", "Text4"},
        {"Diameter in cm", "Text5"},    {"Permeability in m^2", "Text6"},
    };
    // Each label must sit at x 8 (120/15) and end within 4 px of its field's first column. labelOf
    // must return it for the field, and that caption is the name the error messages use.
    for (const auto& [caption, field] : labels) {
        const QLabel* label = labelCaptioned(w, caption);
        ASSERT_NE(label, nullptr) << caption;
        const QRect fieldRect = w.findChild<QLineEdit*>(field)->geometry();
        EXPECT_EQ(label->x(), 8) << caption;
        // A label may step a pixel or two down, clear of the button above it.
        EXPECT_GE(label->y(), fieldRect.y()) << caption;
        EXPECT_LE(label->y(), fieldRect.y() + 2) << caption;
        EXPECT_LE(label->geometry().right(), fieldRect.left()) << caption;
        EXPECT_GE(label->geometry().right(), fieldRect.left() - 4) << caption;
        EXPECT_EQ(w.labelOf(field), caption);
    }
}

TEST_F(PermeabilityWindow, OpensWithTheWaterViscosityAndEmptyFields) {
    ui::ToolWindow& w = open("permeability");
    // The viscosity text is already typed in at load, while every other field starts empty, Text6
    // included.
    EXPECT_EQ(w.text("Text1"), "0.890e-3");
    for (const char* field : {"Text2", "Text3", "Text4", "Text5", "Text6"})
        EXPECT_EQ(w.text(field), "") << field;
}

struct Inputs {
    const char* viscosity;
    const char* flowRate;
    const char* dp;
    const char* dx;
    const char* diameter;
};

// Types the five inputs in field order and leaves Text6 alone.
void type(ui::ToolWindow& w, const Inputs& in) {
    w.setText("Text1", in.viscosity);
    w.setText("Text2", in.flowRate);
    w.setText("Text3", in.dp);
    w.setText("Text4", in.dx);
    w.setText("Text5", in.diameter);
}

// A successful press: the five input texts and the Text6 text that Calc! must write.
struct ExampleCase {
    const char* name;
    Inputs in;
    const char* permeability;
};

class PermeabilityExample : public WindowTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(PermeabilityExample, CalcWritesThePlainNumber) {
    const ExampleCase& c = GetParam();
    ui::ToolWindow& w = open("permeability");
    type(w, c.in);
    EXPECT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text6"), c.permeability);
    // No event follows the show, so a successful press reports nothing.
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show permeability"});
}

// Ten times the flow with twice dp and twice dx gives ten times k. Zero flow with nonzero divisors
// writes "0", not an error.
INSTANTIATE_TEST_SUITE_P(
    PermeabilityWindow, PermeabilityExample,
    testing::Values(
        ExampleCase{"DefaultViscosity", {"0.890e-3", "1", "1", "5", "5"}, "3.777277E-16"},
        ExampleCase{"TenTimesFlowTwiceDpAndDx", {"0.890e-3", "10", "2", "10", "5"}, "3.777277E-15"},
        ExampleCase{"NoFlow", {"0.890e-3", "0", "1", "5", "5"}, "0"}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.name; });

// A failing press: the inputs and the last desktop event expected.
struct FailureCase {
    const char* name;
    Inputs in;
    const char* event;
};

class PermeabilityFailure : public WindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PermeabilityFailure, IsReportedAndTheFieldsStay) {
    const FailureCase& c = GetParam();
    ui::ToolWindow& w = open("permeability");
    type(w, c.in);
    // A result from an earlier press sits in Text6, so the test can see that a failure keeps it.
    w.setText("Text6", "3.777277E-16"); // a result of an earlier press
    const auto before = fieldTexts(w);
    EXPECT_FALSE(w.click("Command1"));
    EXPECT_EQ(desktop.events().back(), c.event);
    EXPECT_EQ(fieldTexts(w), before);
    EXPECT_EQ(registry.loaded("permeability"), &w);
    EXPECT_EQ(programEnds, 0);
}

// Zero flow with a zero dp or diameter is 0/0, reported as an overflow; a zero divisor under a
// nonzero flow is a division by zero. Dp 1e33 MPa is 1e39 Pa, past the Single limit of about
// 3.4e38. An empty or non-numeric field is named by its label caption.
INSTANTIATE_TEST_SUITE_P(
    PermeabilityWindow, PermeabilityFailure,
    testing::Values(
        FailureCase{"ZeroDp",
                    {"0.890e-3", "1", "0", "5", "5"},
                    "!error division by zero: dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) "
                    "divides by zero"},
        FailureCase{"ZeroDiameter",
                    {"0.890e-3", "1", "1", "5", "0"},
                    "!error division by zero: the diameter in cm is 0, and Darcy's law k = "
                    "μ·q·L/(A·dp) divides by zero"},
        FailureCase{"ZeroFlowAndDp",
                    {"0.890e-3", "0", "0", "5", "5"},
                    "!error overflow: dp in MPa is 0, and Darcy's law k = μ·q·L/(A·dp) is 0/0"},
        FailureCase{
            "ZeroFlowAndDiameter",
            {"0.890e-3", "0", "1", "5", "0"},
            "!error overflow: the diameter in cm is 0, and Darcy's law k = μ·q·L/(A·dp) is 0/0"},
        FailureCase{"DpTooLargeInPascals",
                    {"0.890e-3", "1", "1e33", "5", "5"},
                    "!error overflow: dp in MPa, converted to Pa, does not fit a Single"},
        FailureCase{"EmptyViscosity",
                    {"", "1", "1", "5", "5"},
                    "!error type mismatch: the field Viscosity in Pa.s: the text is empty"},
        FailureCase{"EmptyFlowRate",
                    {"0.890e-3", "", "1", "5", "5"},
                    "!error type mismatch: the field Flow rate in ml/min: the text is empty"},
        FailureCase{"EmptyDp",
                    {"0.890e-3", "1", "", "5", "5"},
                    "!error type mismatch: the field dp in MPa: the text is empty"},
        FailureCase{"EmptyDx",
                    {"0.890e-3", "1", "1", "", "5"},
                    "!error type mismatch: the field dx in cm: the text is empty"},
        FailureCase{"EmptyDiameter",
                    {"0.890e-3", "1", "1", "5", ""},
                    "!error type mismatch: the field Diameter in cm: the text is empty"},
        FailureCase{"NotANumber",
                    {"0.890e-3", "1", "1", "five", "5"},
                    "!error type mismatch: the field dx in cm: \"five\" is not a number"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The failure cases above do not check the selection; this test does, for a Diameter that is not a
// number.
TEST_F(PermeabilityWindow, AnUnreadableFieldIsSelected) {
    ui::ToolWindow& w = open("permeability");
    type(w, {"0.890e-3", "1", "1", "5", "x"});
    EXPECT_FALSE(w.click("Command1"));
    EXPECT_EQ(w.findChild<QLineEdit*>("Text5")->selectedText(), QStringLiteral("x"));
}

} // namespace
} // namespace tobu::test
