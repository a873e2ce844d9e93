/*
 * Dispatches the program's arguments: program help and version first, then the named command,
 * which runs either directly or inside a QApplication forced onto the offscreen platform.
 */
#include "app/command_line.h"

#include "app/command.h"
#include "shell/ui/application_style.h"
#include "shell/ui/launcher_window.h"
#include "shell/visible_text.h"

#include <QApplication>
#include <cstdio>
#include <string_view>

namespace tobu::app {

namespace {

// Headless runs keep standard error for their own messages: the offscreen platform's
// notices (no raise(), no runtime folder) say nothing about the user's steps.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only critical and fatal messages get through; warnings and notices are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int runCommandLine(int argc, char** argv) {
    // Reads argv[1] with no check, relying on the caller's argc >= 2.
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        std::fputs(programHelp().c_str(), stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("tobu %s\n", ui::programVersion().toUtf8().constData());
        return 0;
    }
    const Command* command = findCommand(first);
    if (!command) {
        std::fprintf(stderr, "tobu: unknown command or option %s\n\n%s",
                     shell::visibleText(first).c_str(), programHelp().c_str());
        return 2;
    }
    // Everything after the command name; argv[0] and the name itself are left out.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    if (!command->buildsWindows)
        return command->run(arguments);
    // The platform variable and the handler are set before the QApplication is built, because the
    // platform is chosen when the application is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformNotices);
    QApplication application(argc, argv);
    ui::applyApplicationStyle();
    return command->run(arguments);
}

} // namespace tobu::app
