#pragma once
// The window `stereonet` ("Stereonet"): a large lower-hemisphere stereonet of the principal
// axes of `sig3main`, equal angle (as the small plot) or equal area, with a 10° net and the
// three principal planes as great circles on request. "Save picture…" and "Copy" hand the
// picture on as the small plot's do; choosing a projection or ticking a box redraws it.

#include "stress/principal_stress_3d.h"

#include <memory>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::stress::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildStereonet(tobu::ui::WindowRegistry& registry);

// Draws the axes on the window (built by buildStereonet) as its choices ask; they redraw
// these axes when they change.
void drawStereonetAxes(tobu::ui::ToolWindow& stereonet, const PrincipalSet& principal);

} // namespace tobu::stress::ui
