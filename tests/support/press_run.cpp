/*
 * Starts the built program as a child process and collects its exit status, its standard output as
 * lines and its standard error. runPress and runPressWithMemoryLimit put press before the
 * arguments and run on the offscreen platform. runCommand passes the arguments as given, with the
 * display variables removed, and feeds input on standard input. All three go through run, which
 * sets the environment, an optional working folder and an optional address-space limit, then waits
 * up to two minutes.
 */
#include "support/press_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <sys/resource.h>

namespace tobu::test {

namespace {

// How the program is started: `tobu press` on the offscreen platform, or a command where no
// display is at all (Qt's xcb platform without DISPLAY aborts any program that starts the GUI).
enum class Display { Offscreen, None };

PressOutcome run(QStringList list, const std::string& workingFolder, std::size_t memoryLimit,
                 Display display, const std::string& input = {}) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    if (display == Display::Offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // With both display variables gone and xcb forced, any start of the GUI fails instead of
        // finding a display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    process.setProcessEnvironment(environment);
    if (!workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(workingFolder));
    if (memoryLimit != 0) {
        // The modifier runs in the child before the program is executed, so only the program is
        // limited and not the test process; the soft and hard limits are set to the same value.
        process.setChildProcessModifier([memoryLimit] {
            const rlimit limit{memoryLimit, memoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    process.start(QStringLiteral(TOBU_EXECUTABLE), list);
    if (!input.empty())
        process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the write channel gives the child end-of-file, so a program reading standard input
    // does not wait forever, even when there is no input.
    process.closeWriteChannel();
    PressOutcome outcome;
    // On a timeout or a failed start the outcome keeps exitStatus -1 and empty output.
    if (!process.waitForFinished(120000))
        return outcome;
    // A crash or abort is reported as -1 instead of an exit code.
    outcome.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Empty lines are dropped, so blank output lines do not appear in lines.
    for (const auto& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        outcome.lines.push_back(line.toStdString());
    outcome.errorText = QString::fromUtf8(process.readAllStandardError()).toStdString();
    return outcome;
}

QStringList argumentList(const char* first, const std::vector<std::string>& arguments) {
    QStringList list;
    if (first)
        list << QString::fromUtf8(first);
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

} // namespace

PressOutcome runPress(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    return run(argumentList("press", arguments), workingFolder, 0, Display::Offscreen);
}

PressOutcome runPressWithMemoryLimit(const std::vector<std::string>& arguments, std::size_t bytes) {
    return run(argumentList("press", arguments), {}, bytes, Display::Offscreen);
}

PressOutcome runCommand(const std::vector<std::string>& arguments, const std::string& input) {
    return run(argumentList(nullptr, arguments), {}, 0, Display::None, input);
}

} // namespace tobu::test
