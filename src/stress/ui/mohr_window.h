#pragma once
// The Mohr circle charts of the stress windows: `mohr2` for the plane state of `sig2` and
// `mohr3` for the principal stresses of `sig3main`. Each is a chart with "Save picture…" and
// "Copy"; the stress window draws into it and redraws it when its fields change.

#include "stress/axis_frame.h"
#include "stress/plane_stress.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::stress::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildMohr2(tobu::ui::WindowRegistry& registry);
std::unique_ptr<tobu::ui::ToolWindow> buildMohr3(tobu::ui::WindowRegistry& registry);

// The plane state's circle, with the faces of the rotated axes when given.
void drawPlaneMohr(tobu::ui::ToolWindow& mohr2, const PlaneStress& stress,
                   const std::optional<PlaneStress>& rotated);

// The three circles of s1 ≥ s2 ≥ s3, with the faces of the x-y-z frame when given.
void drawPrincipalMohr(tobu::ui::ToolWindow& mohr3, double s1, double s2, double s3,
                       const std::optional<StressTensorXYZ>& frame);

// Shows the chart window and draws it with draw, which reads the source window's fields (a
// field that cannot be read fails the click as usual, before the chart shows). From then on
// every change of a field of source redraws the chart while it is open; a state that cannot be
// read then leaves the chart as it was.
void showMohr(tobu::ui::ToolWindow& source, const std::string& chartWindow,
              const std::function<void(tobu::ui::ToolWindow& chart)>& draw);

} // namespace tobu::stress::ui
