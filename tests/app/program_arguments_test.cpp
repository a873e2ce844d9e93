// The program's own arguments: help, a usage error for anything it does not know,
// and one clear line where the launcher finds no display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace tobu::test {
namespace {

struct ProgramRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOBU_EXECUTABLE), arguments);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).toStdString();
    run.err = QString::fromUtf8(process.readAllStandardError()).toStdString();
    return run;
}

// No display of any kind: what a launcher started over ssh or in a service meets.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(ProgramArguments, HelpListsEveryCommandWithALine) {
    const ProgramRun run = runProgram({QStringLiteral("--help")}, withoutDisplay());
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    for (const char* command : {"\n  press ", "\n  envelope "})
        EXPECT_NE(run.out.find(command), std::string::npos) << run.out;
}

// Today's mistakes must not start the launcher (and, without a display, abort).
TEST(ProgramArguments, AnythingUnknownIsAUsageError) {
    for (const char* argument : {"--bogus", "reduce-all", "-x", "Press"}) {
        const ProgramRun run = runProgram({QString::fromLatin1(argument)}, withoutDisplay());
        EXPECT_EQ(run.exitStatus, 2) << argument << run.err;
        EXPECT_EQ(run.err.rfind(std::string("tobu: unknown command or option ") + argument, 0), 0u)
            << run.err;
        EXPECT_NE(run.err.find("usage: tobu"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(ProgramArguments, TheLauncherWithoutADisplaySaysSoInOneLine) {
    const ProgramRun run = runProgram({}, withoutDisplay());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.rfind("tobu: no display could be opened (DISPLAY is not set)", 0), 0u)
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

} // namespace
} // namespace tobu::test
