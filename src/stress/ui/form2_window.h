#pragma once
// `Form2`, the warning of the 3D stress window that the x and y axes it was given are not
// perpendicular. It has no buttons; the user closes it from its title bar.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::stress::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildForm2(tobu::ui::WindowRegistry& registry);

} // namespace tobu::stress::ui
