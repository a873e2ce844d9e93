/*
 * Checks how the window registry loads, shows and unloads tool windows. Opening a window twice
 * gives the same object with its fields kept, and writing to one not loaded builds it hidden until
 * shown. Unloads take effect only after flushUnloaded, and programEnds counts how often the
 * program ended.
 */
#include "support/window_fixture.h"

#include <QPushButton>

namespace tobu::test {
namespace {

class Registry : public WindowTest {};

TEST_F(Registry, ShowingAnOpenWindowKeepsItsFields) {
    ui::ToolWindow& first = open("sig2");
    first.setText("Text1", "42");
    ui::ToolWindow& second = open("sig2");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.text("Text1"), "42");
    EXPECT_TRUE(second.isVisible());
}

TEST_F(Registry, WritingToAWindowNotLoadedBuildsItInvisibly) {
    ui::ToolWindow& w = registry.window("sig2");
    w.setText("Text1", "1");
    EXPECT_FALSE(w.isVisible());
    registry.show("sig2");
    EXPECT_EQ(registry.loaded("sig2"), &w);
    EXPECT_EQ(w.text("Text1"), "1");
}

TEST_F(Registry, TitleBarCloseOnlyUnloads) {
    open("sig2");
    ASSERT_TRUE(registry.loaded("sig2")->close());
    // Unloading is deferred; flushUnloaded carries it out before the checks.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("sig2"), nullptr);
    // No launcher was open, and a title-bar close brings none back, unlike the Close button below,
    // so the program ends.
    EXPECT_EQ(registry.loaded("Main"), nullptr);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Registry, ExitRemovesOnlyTheLauncherAndTheProgramEndsWithTheLastWindow) {
    ui::ToolWindow& launcher = open("Main");
    open("sig2");
    ASSERT_TRUE(launcher.click("Command7"));
    // Exit unloads the launcher, but sig2 is still loaded, so the program goes on.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("Main"), nullptr);
    ASSERT_NE(registry.loaded("sig2"), nullptr);
    EXPECT_EQ(programEnds, 0);
    // Closing sig2 with its Close brings a fresh launcher back.
    ASSERT_TRUE(registry.loaded("sig2")->click("Command2"));
    flushUnloaded();
    EXPECT_NE(registry.loaded("Main"), nullptr);
    EXPECT_EQ(programEnds, 0);
    ASSERT_TRUE(registry.loaded("Main")->click("Command7"));
    flushUnloaded();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Registry, AboutOkUnloadsAboutOnly) {
    open("Main");
    ui::ToolWindow& about = open("about");
    EXPECT_EQ(about.windowTitle(), QStringLiteral("about"));
    ASSERT_TRUE(about.click("Command1"));
    flushUnloaded();
    EXPECT_EQ(registry.loaded("about"), nullptr);
    EXPECT_NE(registry.loaded("Main"), nullptr);
}

} // namespace
} // namespace tobu::test
