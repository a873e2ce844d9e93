// The launcher without the tools' library: its stand-ins for the tools, and what a user meets
// when the library cannot be loaded (here it is not beside the test program, nor installed
// relative to it).
#include "app/tool_library.h"
#include "app/window_catalog.h"
#include "shell/ui/scripted_desktop.h"
#include "shell/ui/tool_window.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tobu::test {
namespace {

bool hasWindow(const std::vector<ui::WindowEntry>& catalog, const std::string& name) {
    return std::any_of(catalog.begin(), catalog.end(),
                       [&](const ui::WindowEntry& e) { return e.name == name; });
}

// A stand-in left in place by the library would build itself again and again.
TEST(ToolLibrary, EveryWindowOfTheLauncherIsAWindowOfTheLibrary) {
    const auto launcher = app::launcherCatalog();
    const auto tools = app::windowCatalog();
    EXPECT_EQ(launcher.size(), 14u);
    for (const auto& entry : launcher)
        EXPECT_TRUE(hasWindow(tools, entry.name)) << entry.name;
}

TEST(ToolLibrary, AToolThatCannotBeLoadedFailsItsButtonAndTheLauncherStays) {
    ui::ScriptedDesktop desktop;
    ui::WindowRegistry registry(desktop, app::launcherCatalog());
    registry.show("Main");
    ui::ToolWindow& launcher = *registry.loaded("Main");
    for (const char* button : {"Command3", "Command1"}) { // Sig2, Instron
        EXPECT_FALSE(launcher.click(button)) << button;
        ASSERT_FALSE(desktop.events().empty());
        const std::string& error = desktop.events().back();
        EXPECT_EQ(error.rfind("!error file not found: the tools' library: libtobu_tools.so is "
                              "neither beside the program nor in ",
                              0),
                  0u)
            << error;
    }
    EXPECT_EQ(registry.loaded("sig2"), nullptr);
    EXPECT_EQ(registry.loaded("tobumain"), nullptr);
    EXPECT_TRUE(launcher.isVisible());
    // The About window is the launcher's own.
    EXPECT_TRUE(launcher.click("Command4"));
    EXPECT_NE(registry.loaded("about"), nullptr);
}

// A program installed without its library says so in one line, whatever it was asked; so
// does one beside which the library's name cannot even be looked at (a link to itself, whose
// status the system refuses), rather than ending with an exception.
class ProgramWithoutLibrary : public ::testing::TestWithParam<bool> {};

TEST_P(ProgramWithoutLibrary, RunsNoCommandAndSaysWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = QDir(folder.path()).filePath(QStringLiteral("tobu"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOBU_EXECUTABLE), program));
    if (GetParam()) {
        const QString looped = QDir(folder.path()).filePath(QStringLiteral("libtobu_tools.so"));
        ASSERT_TRUE(QFile::link(looped, looped));
    }
    for (const char* argument : {"--version", "press"}) {
        QProcess process;
        process.start(program, {QString::fromLatin1(argument)});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << argument;
        const QString error = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(error.startsWith(QStringLiteral(
            "tobu: File not found: the tools' library: libtobu_tools.so is neither beside the "
            "program nor in ")))
            << error.toStdString();
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(ToolLibrary, ProgramWithoutLibrary, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "LinkToItselfBesideIt"
                                                           : "NoneBesideIt");
                         });

} // namespace
} // namespace tobu::test
