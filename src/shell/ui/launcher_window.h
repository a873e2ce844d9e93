#pragma once
// The launcher `Main`: twelve buttons that open the tools, the about window, and "Exit".

#include <memory>

namespace tobu::ui {

class ToolWindow;
class WindowRegistry;

std::unique_ptr<ToolWindow> buildLauncher(WindowRegistry& registry);
std::unique_ptr<ToolWindow> buildAbout(WindowRegistry& registry);

} // namespace tobu::ui
