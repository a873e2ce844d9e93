#pragma once
// Every window of the program, by name, with what its launcher button does first.

#include "shell/ui/window_registry.h"

#include <vector>

namespace tobu::app {

std::vector<ui::WindowEntry> windowCatalog();

} // namespace tobu::app
