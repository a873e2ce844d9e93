/*
 * Drives the plane-stress window sig2 through the window fixture: each test opens it, types into
 * named fields, clicks named buttons and reads back field texts, the desktop's event log and the
 * windows the registry holds. Command1 writes Text4 to Text6, Command3 writes Text8 to Text10,
 * Command4 empties the four inputs and Command2 closes; a click that returns false leaves an
 * "!error" event last.
 */
#include "support/window_fixture.h"

#include <QLineEdit>

namespace tobu::test {
namespace {

class Sig2Window : public WindowTest {};

TEST_F(Sig2Window, OpensWithEmptyInputsAndZeroResults) {
    ui::ToolWindow& w = open("sig2");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("sig2"));
    for (const char* input : {"Text1", "Text2", "Text3", "Text7"})
        EXPECT_EQ(w.text(input), "") << input;
    for (const char* result : {"Text4", "Text5", "Text6", "Text8", "Text9", "Text10"})
        EXPECT_EQ(w.text(result), "0") << result;
}

TEST_F(Sig2Window, PrincipalGoWritesTheThreeResults) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "0");
    w.setText("Text2", "10");
    w.setText("Text3", "5");
    EXPECT_TRUE(w.click("Command1"));
    // Worked: the centre is (0 + 10) / 2 = 5 and the radius √(5² + 5²) ≈ 7.071, giving 12.071 and
    // -2.071 to three decimals.
    EXPECT_EQ(w.text("Text4"), "12.071");
    EXPECT_EQ(w.text("Text5"), "-2.071");
    EXPECT_EQ(w.text("Text6"), "67.50");
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show sig2"});
}

TEST_F(Sig2Window, RotationGoWritesTheRotatedComponents) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "5");
    w.setText("Text2", "5");
    w.setText("Text3", "3");
    w.setText("Text7", "45");
    EXPECT_TRUE(w.click("Command3"));
    // Equal normal stresses of 5 with shear 3, turned by 45°, give 5 ± 3; the shear lands just
    // below zero and shows as "-0.00".
    EXPECT_EQ(w.text("Text8"), "8.000");
    EXPECT_EQ(w.text("Text9"), "2.000");
    EXPECT_EQ(w.text("Text10"), "-0.00");
}

TEST_F(Sig2Window, AnUnreadableFieldIsReportedAndNothingIsLost) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "10");
    w.setText("Text2", "0");
    w.setText("Text3", "0");
    ASSERT_TRUE(w.click("Command1"));
    w.setText("Text2", "abc");
    EXPECT_FALSE(w.click("Command1"));
    EXPECT_EQ(desktop.events().back(),
              "!error type mismatch: the field sigy: \"abc\" is not a number");
    // The earlier results stay, the window stays, and the failing field is selected.
    EXPECT_EQ(w.text("Text4"), "10.000");
    EXPECT_EQ(registry.loaded("sig2"), &w);
    EXPECT_EQ(w.findChild<QLineEdit*>("Text2")->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(programEnds, 0);
}

TEST_F(Sig2Window, GoRightAfterClearMeetsEmptyFields) {
    ui::ToolWindow& w = open("sig2");
    for (const char* field : {"Text1", "Text2", "Text3", "Text7"})
        w.setText(field, "1");
    w.setText("Text4", "7");
    ASSERT_TRUE(w.click("Command4"));
    for (const char* field : {"Text1", "Text2", "Text3", "Text7"})
        EXPECT_EQ(w.text(field), "") << field;
    EXPECT_EQ(w.text("Text4"), "7");
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back(), "!error type mismatch: the field sigx: the text is empty");
}

TEST_F(Sig2Window, CloseShowsTheLauncherAndReopeningStartsFresh) {
    ui::ToolWindow& w = open("sig2");
    w.setText("Text1", "3");
    w.setText("Text4", "9");
    ASSERT_TRUE(w.click("Command2"));
    // The registry checks come after the pending unloads are flushed.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("sig2"), nullptr);
    ASSERT_NE(registry.loaded("Main"), nullptr);
    EXPECT_EQ(desktop.events().back(), "!show Main");
    // A second open builds the window anew: back to "" and "0".
    ui::ToolWindow& again = open("sig2");
    EXPECT_EQ(again.text("Text1"), "");
    EXPECT_EQ(again.text("Text4"), "0");
}

} // namespace
} // namespace tobu::test
