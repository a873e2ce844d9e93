#pragma once
// The contour map plotter `fav`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::contour::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildFav(tobu::ui::WindowRegistry& registry);

} // namespace tobu::contour::ui
