#pragma once
// The tools' windows and the commands live in a library of their own, with the chart, SVG and
// printing libraries they need; the program holds only the window framework, the core and
// the launcher, so that it shows the launcher without loading them. The library is loaded
// when the first tool window opens or a command runs: from beside the program in a build
// folder, else from the installed library folder (lib/tobu beside bin).

#include "shell/ui/window_registry.h"

#include <vector>

namespace tobu::app {

// The windows as the launcher starts: itself and its About window, and for every tool a
// launcher button opens a stand-in that loads the tools' library and builds the tool's
// window from it (the library then gives the registry every window of the program). When the
// library cannot be loaded, the button fails with a message naming it and the program goes on.
std::vector<ui::WindowEntry> launcherCatalog();

// Runs the command line (argc >= 2, see command_line.h) from the tools' library; when the
// library cannot be loaded, says so in one line and returns 1.
int runToolCommandLine(int argc, char** argv);

} // namespace tobu::app
