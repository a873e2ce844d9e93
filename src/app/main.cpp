// Starts the launcher, or runs what the arguments ask for from the tools' library
// (tool_library.h, command_line.h).

#include "app/tool_library.h"
#include "shell/ui/application_style.h"
#include "shell/ui/gui_desktop.h"
#include "shell/ui/window_registry.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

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
    if (argc >= 2)
        return tobu::app::runToolCommandLine(argc, argv);

    // Where no display can be opened Qt would end the program with an abort and a page of
    // plugin notices; the user gets one line and exit status 1 instead.
    qInstallMessageHandler(tellMissingDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    tobu::ui::applyApplicationStyle();

    // The program ends when its last window is unloaded, not when the last visible one
    // closes: a window written to before it is shown is loaded too.
    QApplication::setQuitOnLastWindowClosed(false);
    tobu::ui::GuiDesktop desktop;
    tobu::ui::WindowRegistry registry(desktop, tobu::app::launcherCatalog());
    registry.setOnLastUnloaded([] { QCoreApplication::quit(); });
    registry.show("Main");
    return QApplication::exec();
}
