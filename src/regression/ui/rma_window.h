#pragma once
// The reduced major axis window `rma`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::regression::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildRma(tobu::ui::WindowRegistry& registry);

} // namespace tobu::regression::ui
