#pragma once
// The plane stress calculator `sig2`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::stress::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildSig2(tobu::ui::WindowRegistry& registry);

} // namespace tobu::stress::ui
