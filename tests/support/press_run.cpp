#include "support/press_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <sys/resource.h>

namespace tobu::test {

namespace {

PressOutcome run(const std::vector<std::string>& arguments, const std::string& workingFolder,
                 std::size_t memoryLimit) {
    QStringList list{QStringLiteral("press")};
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(workingFolder));
    if (memoryLimit != 0) {
        process.setChildProcessModifier([memoryLimit] {
            const rlimit limit{memoryLimit, memoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    process.start(QStringLiteral(TOBU_EXECUTABLE), list);
    process.closeWriteChannel();
    PressOutcome outcome;
    if (!process.waitForFinished(120000))
        return outcome;
    outcome.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    for (const auto& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        outcome.lines.push_back(line.toStdString());
    outcome.errorText = QString::fromUtf8(process.readAllStandardError()).toStdString();
    return outcome;
}

} // namespace

PressOutcome runPress(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    return run(arguments, workingFolder, 0);
}

PressOutcome runPressWithMemoryLimit(const std::vector<std::string>& arguments, std::size_t bytes) {
    return run(arguments, {}, bytes);
}

} // namespace tobu::test
