#pragma once
// The cohesion and friction-angle calculator `cfai`: Mohr–Coulomb parameters from the
// straight σ1–σ3 strength envelope.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::calculators::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildCfai(tobu::ui::WindowRegistry& registry);

} // namespace tobu::calculators::ui
