// Starts the launcher, or runs the command its first argument names (see command.h).

#include "app/command.h"
#include "app/window_catalog.h"
#include "shell/ui/gui_desktop.h"
#include "shell/ui/launcher_window.h"
#include "shell/ui/window_registry.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <string_view>

namespace {

// Headless runs keep standard error for their own messages: the offscreen platform's
// notices (no raise(), no runtime folder) say nothing about the user's steps.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    // A write past the user's file-size limit (ulimit -f) would otherwise end the program
    // with SIGXFSZ, every window and a temporary file with it; ignored, the write fails
    // with EFBIG and the plot file's writer reports it like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Likewise a plot file sent to a pipe whose reader has gone: the write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("tobu %s\n", tobu::ui::programVersion().toUtf8().constData());
        return 0;
    }
    const tobu::app::Command* command = argc >= 2 ? tobu::app::findCommand(argv[1]) : nullptr;
    if (command && !command->buildsWindows)
        return command->run(std::vector<std::string>(argv + 2, argv + argc));
    if (command) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(dropPlatformNotices);
    }
    QApplication application(argc, argv);
    tobu::app::applyApplicationStyle();
    if (command)
        return command->run(std::vector<std::string>(argv + 2, argv + argc));

    // The program ends when its last window is unloaded, not when the last visible one
    // closes: a window written to before it is shown is loaded too.
    QApplication::setQuitOnLastWindowClosed(false);
    tobu::ui::GuiDesktop desktop;
    tobu::ui::WindowRegistry registry(desktop, tobu::app::windowCatalog());
    registry.setOnLastUnloaded([] { QCoreApplication::quit(); });
    registry.show("Main");
    return QApplication::exec();
}
