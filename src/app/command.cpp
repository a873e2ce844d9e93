#include "app/command.h"

#include "app/envelope_command.h"
#include "app/press_driver.h"

namespace tobu::app {

namespace {

constexpr Command commands[] = {
    {"press", true, runPress},
    {"envelope", false, runEnvelopeCommand},
};

} // namespace

const Command* findCommand(std::string_view name) {
    for (const Command& command : commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace tobu::app
