#pragma once
// The least-squares tool `least1`.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::regression::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildLeast1(tobu::ui::WindowRegistry& registry);

// What the launcher's "Least" does before showing the window, at every press: writes the
// help text into Text11, which builds the window invisibly when it is not loaded.
void writeLeast1Help(tobu::ui::WindowRegistry& registry);

} // namespace tobu::regression::ui
