#pragma once
// The program's commands, `tobu NAME ARGUMENT...`. Each lives in a file of its own, parses
// its options, calls the core and prints; each has --help and exits 0 on success, 1 when
// the work failed (the message on standard error) and 2 on a usage error. Without
// arguments the program starts the launcher; an argument that names no command or option of
// the program is a usage error.

#include <string>
#include <string_view>
#include <vector>

namespace tobu::app {

struct Command {
    std::string_view name;
    // A command that builds windows runs inside an application on Qt's offscreen platform;
    // the others never start Qt's GUI, so they run where no display is.
    bool buildsWindows = false;
    int (*run)(const std::vector<std::string>& arguments) = nullptr; // the words after NAME
    std::string_view summary;                                        // one line for --help
};

// The command of that name, or nullptr.
const Command* findCommand(std::string_view name);

// What `tobu --help` prints: how to start the program and one line per command.
std::string programHelp();

} // namespace tobu::app
