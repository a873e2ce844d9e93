// Start-up of the launcher to its first shown frame, offscreen: the path of main() without
// `press`, ended right after the launcher's first paint.

#include "first_frame.h"

#include "app/tool_library.h"
#include "shell/ui/application_style.h"
#include "shell/ui/gui_desktop.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tobu::ui::applyApplicationStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    tobu::ui::GuiDesktop desktop;
    tobu::ui::WindowRegistry registry(desktop, tobu::app::launcherCatalog());
    registry.show("Main");
    QuitAfterFirstPaint quitter(argc, argv);
    application.installEventFilter(&quitter);
    return QApplication::exec();
}
