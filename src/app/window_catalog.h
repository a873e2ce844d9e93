#pragma once
// Every window of the program, by name, with what its launcher button does first.

#include "shell/ui/window_registry.h"

#include <vector>

namespace tobu::app {

std::vector<ui::WindowEntry> windowCatalog();

// The look every window shares: the small default font the twip layouts were made for.
void applyApplicationStyle();

} // namespace tobu::app
