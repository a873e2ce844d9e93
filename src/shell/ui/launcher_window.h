#pragma once
// The launcher `Main`: fourteen buttons that open the tools, the about window, and "Exit".

#include <QString>
#include <memory>

namespace tobu::ui {

class ToolWindow;
class WindowRegistry;

std::unique_ptr<ToolWindow> buildLauncher(WindowRegistry& registry);
std::unique_ptr<ToolWindow> buildAbout(WindowRegistry& registry);

// The program's version, as the build gives it ("0.1").
QString programVersion();

} // namespace tobu::ui
