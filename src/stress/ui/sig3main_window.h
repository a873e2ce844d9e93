#pragma once
// The 3D stress window `sig3main`: a stress tensor in E-N-V, its principal stresses with
// their directions and a stereonet of them, and the same tensor in a user-defined x-y-z
// frame with the principal stresses of the horizontal E-N plane.

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::stress::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildSig3main(tobu::ui::WindowRegistry& registry);

// What the launcher's "Sig3" does before showing the window, at every press: puts the help
// text back into Text16 (building the window invisibly when it is not loaded).
void writeSig3mainHelp(tobu::ui::WindowRegistry& registry);

} // namespace tobu::stress::ui
