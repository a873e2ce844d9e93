#pragma once
// The Mohr circle charts of the stress windows: `mohr2` for the plane state of `sig2` and
// `mohr3` for the principal stresses of `sig3main`. Each is a chart with "Save picture…" and
// "Copy"; the stress window draws into it and redraws it when its fields change
// (follow_source.h).

#include "stress/axis_frame.h"
#include "stress/plane_stress.h"

#include <memory>
#include <optional>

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

} // namespace tobu::stress::ui
