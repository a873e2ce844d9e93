#pragma once
// The permeability calculator `permeability`: Darcy's law for a steady-flow test.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::calculators::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildPermeability(tobu::ui::WindowRegistry& registry);

} // namespace tobu::calculators::ui
