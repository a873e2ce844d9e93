// What the program calls in the tools' library (tool_library.h) once it has loaded it.

#include "app/command_line.h"
#include "app/window_catalog.h"

extern "C" {

__attribute__((visibility("default"))) void tobuAddToolWindows(tobu::ui::WindowRegistry& registry) {
    registry.addWindows(tobu::app::windowCatalog());
}

__attribute__((visibility("default"))) int tobuRunCommandLine(int argc, char** argv) {
    return tobu::app::runCommandLine(argc, argv);
}
}
