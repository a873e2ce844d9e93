#include "support/press_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tobu::test {

PressOutcome runPress(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    QStringList list{QStringLiteral("press")};
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingFolder.empty())
        process.setWorkingDirectory(QString::fromStdString(workingFolder));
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

} // namespace tobu::test
