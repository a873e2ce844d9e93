#pragma once
// The triaxial tool `triaxial`: a data file of four raw channels per sample reduced to a plot
// file and five material properties.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::labtest::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildTriaxial(tobu::ui::WindowRegistry& registry);

} // namespace tobu::labtest::ui
