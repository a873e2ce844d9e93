#pragma once
// What the program does with arguments: --help, --version, or the command its first argument
// names (command.h); anything else is a usage error.

namespace tobu::app {

// argc >= 2. Returns the program's exit status.
int runCommandLine(int argc, char** argv);

} // namespace tobu::app
