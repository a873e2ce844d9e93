// Starts the launcher, or runs the command its first argument names (see command.h).

#include "app/command.h"
#include "app/window_catalog.h"
#include "shell/ui/gui_desktop.h"
#include "shell/ui/launcher_window.h"
#include "shell/ui/window_registry.h"
#include "shell/visible_text.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Headless runs keep standard error for their own messages: the offscreen platform's
// notices (no raise(), no runtime folder) say nothing about the user's steps.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// While the launcher's application starts: a fatal message there means no platform could be
// opened, which for a desktop program means no display.
void tellMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return; // the plugin notices that come before it explain nothing to a user
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "tobu: no display could be opened (DISPLAY is %s); start tobu in a desktop "
                 "session, or use a command such as `tobu press` (see tobu --help)\n",
                 display && *display ? display : "not set");
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    // A write past the user's file-size limit (ulimit -f) would otherwise end the program
    // with SIGXFSZ, every window and a temporary file with it; ignored, the write fails
    // with EFBIG and the plot file's writer reports it like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Likewise a plot file sent to a pipe whose reader has gone: the write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const tobu::app::Command* command = nullptr;
    if (argc >= 2) {
        const std::string_view first = argv[1];
        if (first == "--help" || first == "-h") {
            std::fputs(tobu::app::programHelp().c_str(), stdout);
            return 0;
        }
        if (first == "--version") {
            std::printf("tobu %s\n", tobu::ui::programVersion().toUtf8().constData());
            return 0;
        }
        command = tobu::app::findCommand(first);
        if (!command) {
            std::fprintf(stderr, "tobu: unknown command or option %s\n\n%s",
                         tobu::shell::visibleText(first).c_str(), tobu::app::programHelp().c_str());
            return 2;
        }
    }
    if (command && !command->buildsWindows)
        return command->run(std::vector<std::string>(argv + 2, argv + argc));
    if (command) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(dropPlatformNotices);
    }
    if (command) {
        QApplication application(argc, argv);
        tobu::app::applyApplicationStyle();
        return command->run(std::vector<std::string>(argv + 2, argv + argc));
    }

    // Where no display can be opened Qt would end the program with an abort and a page of
    // plugin notices; the user gets one line and exit status 1 instead.
    qInstallMessageHandler(tellMissingDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    tobu::app::applyApplicationStyle();

    // The program ends when its last window is unloaded, not when the last visible one
    // closes: a window written to before it is shown is loaded too.
    QApplication::setQuitOnLastWindowClosed(false);
    tobu::ui::GuiDesktop desktop;
    tobu::ui::WindowRegistry registry(desktop, tobu::app::windowCatalog());
    registry.setOnLastUnloaded([] { QCoreApplication::quit(); });
    registry.show("Main");
    return QApplication::exec();
}
