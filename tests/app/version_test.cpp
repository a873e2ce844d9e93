// The program tells its version on the command line and in the About window alike.
#include "shell/ui/launcher_window.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QProcess>

namespace tobu::test {
namespace {

class Version : public WindowTest {};

TEST_F(Version, CommandLineAndAboutShowTheProjectVersion) {
    EXPECT_EQ(ui::programVersion(), QStringLiteral(TOBU_PROJECT_VERSION));
    QProcess process;
    process.start(QStringLiteral(TOBU_EXECUTABLE), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("tobu " TOBU_PROJECT_VERSION "\n"));
    const auto* credit = open("about").findChild<QLabel*>("Label1");
    ASSERT_NE(credit, nullptr);
    EXPECT_TRUE(credit->text().startsWith(QStringLiteral("tobu " TOBU_PROJECT_VERSION "\n")));
}

} // namespace
} // namespace tobu::test
