#pragma once
// The launcher `Main`: fourteen buttons that open the tools, the about window, and "Exit".

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace tobu::ui {

class ToolWindow;
class WindowRegistry;

std::unique_ptr<ToolWindow> buildLauncher(WindowRegistry& registry);
// The tool windows the launcher's buttons open (About aside).
std::vector<std::string> launcherTools();
std::unique_ptr<ToolWindow> buildAbout(WindowRegistry& registry);

// The program's version, as the build gives it ("0.1").
QString programVersion();

} // namespace tobu::ui
