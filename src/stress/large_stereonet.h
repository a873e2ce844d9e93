#pragma once
// The stereonet window's picture of three principal stress axes: the small plot's units,
// markers and compass labels (stereonet.h), in either projection, with a polar net every 10° and
// the three principal planes as great circles on request, and the projection written under
// it so that a saved picture says how it was drawn. Drawing adds to what the surface shows.

#include "shell/surface.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereonet.h"

namespace tobu::stress {

struct LargeStereonetOptions {
    Projection projection = Projection::EqualAngle;
    bool net = false;
    bool greatCircles = false;
};

// The net's lines and the great circles are drawn in these colours; the rest in black.
inline constexpr shell::Rgb kNetColour{200, 200, 200};
inline constexpr shell::Rgb kGreatCircleColour{0, 90, 200};

// In order: the net (light lines), the primitive circle and the cross, the great circles of
// the planes normal to s1, s2 and s3, the axes with a caption right of each ("S1 10.00"),
// the compass labels, and "Equal angle, lower hemisphere" or "Equal area, lower hemisphere".
void drawLargeStereonet(shell::Surface& surface, const PrincipalSet& principal,
                        const LargeStereonetOptions& options);

} // namespace tobu::stress
