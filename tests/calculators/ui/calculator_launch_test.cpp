/*
 * Drives the launcher window. Each button in kButtons must open its calculator window, and a
 * second press must bring back the loaded window with its text. Closing a calculator through its
 * title bar must unload it without showing anything or ending the program, so the next press
 * builds a fresh one.
 */
#include "support/window_fixture.h"

namespace tobu::test {
namespace {

class CalculatorLaunch : public WindowTest {};

// Pairs each launcher button's name with the name its window is loaded under in the registry.
const std::pair<const char*, const char*> kButtons[] = {
    {"Command12", "permeability"},
    {"Command11", "cfai"},
};

TEST_F(CalculatorLaunch, LauncherButtonsOpenTheirWindows) {
    ui::ToolWindow& launcher = open("Main");
    for (const auto& [button, window] : kButtons) {
        EXPECT_TRUE(launcher.isControlEnabled(button)) << button;
        ASSERT_TRUE(launcher.click(button)) << button;
        ui::ToolWindow* opened = registry.loaded(window);
        ASSERT_NE(opened, nullptr) << window;
        EXPECT_TRUE(opened->isVisible()) << window;
        // Each opening is announced on the desktop as "!show " followed by the window name.
        EXPECT_EQ(desktop.events().back(), std::string("!show ") + window);
    }
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(CalculatorLaunch, PressingAgainKeepsWhatTheFieldsShow) {
    ui::ToolWindow& launcher = open("Main");
    for (const auto& [button, window] : kButtons) {
        ASSERT_TRUE(launcher.click(button));
        ui::ToolWindow* first = registry.loaded(window);
        first->setText("Text2", "4");
        ASSERT_TRUE(launcher.click(button));
        // The pointer is the same, so the second press reused the loaded window instead of
        // building another.
        EXPECT_EQ(registry.loaded(window), first) << window;
        EXPECT_EQ(first->text("Text2"), "4") << window;
    }
}

TEST_F(CalculatorLaunch, TitleBarCloseOnlyUnloadsAndReopeningStartsFresh) {
    ui::ToolWindow& launcher = open("Main");
    for (const auto& [button, window] : kButtons) {
        ASSERT_TRUE(launcher.click(button));
        registry.loaded(window)->setText("Text2", "4");
        const std::size_t eventsBefore = desktop.events().size();
        registry.loaded(window)->close();
        // The registry is checked only after flushUnloaded has run, so the close has taken effect
        // by then.
        flushUnloaded();
        EXPECT_EQ(registry.loaded(window), nullptr) << window;
        EXPECT_EQ(desktop.events().size(), eventsBefore) << window; // no launcher shown
        ASSERT_TRUE(launcher.click(button));
        EXPECT_EQ(registry.loaded(window)->text("Text2"), "") << window;
    }
    // Closing calculators never ends the program, however many are opened and closed.
    EXPECT_EQ(programEnds, 0);
}

} // namespace
} // namespace tobu::test
