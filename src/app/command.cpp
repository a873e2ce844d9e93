/*
 * Holds the table of commands and answers two questions from it: which command a name picks, and
 * what the program's help lists.
 */
#include "app/command.h"

#include "app/chart_command.h"
#include "app/envelope_command.h"
#include "app/press_driver.h"
#include "app/reduce_command.h"

#include <algorithm>

namespace tobu::app {

namespace {

// The table's order is the order of the help lines; only press and chart are marked as building
// windows.
constexpr Command commands[] = {
    {"press", true, runPress,
     "drive one window headless: set fields, click buttons, print results"},
    {"envelope", false, runEnvelopeCommand,
     "fit Mohr-Coulomb and Hoek-Brown strength envelopes to sigma3-sigma1 pairs"},
    {"chart", true, runChartCommand,
     "draw the stress-strain chart of a lab tool's plot file as PNG, SVG or PDF"},
    {"reduce", false, runReduceCommand,
     "reduce uniaxial or triaxial record files to plot files and one CSV table"},
};

} // namespace

// An exact, case-sensitive match on the whole name; nullptr when no entry matches.
const Command* findCommand(std::string_view name) {
    for (const Command& command : commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

std::string programHelp() {
    std::string help = "usage: tobu                 start the launcher of the tool windows\n"
                       "       tobu COMMAND ...     run a command without a display\n"
                       "       tobu --help | --version\n"
                       "\n"
                       "commands (each has --help):\n";
    for (const Command& command : commands) {
        std::string line = "  " + std::string(command.name);
        // Pads to column 12 with at least two spaces: "  press" (7 characters) and "  envelope"
        // (10) both become 12, and a longer name gets its length plus 2.
        line.resize(std::max<std::size_t>(line.size() + 2, 12), ' ');
        help += line + std::string(command.summary) + "\n";
    }
    return help;
}

} // namespace tobu::app
