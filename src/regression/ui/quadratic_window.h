#pragma once
// The quadratic equation solver `quadratic`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::regression::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildQuadratic(tobu::ui::WindowRegistry& registry);

} // namespace tobu::regression::ui
