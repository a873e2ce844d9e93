#pragma once
// The lower-hemisphere stereographic (equal-angle, Wulff) plot of three principal stress
// axes, N up and E to the right, drawn on a Surface in user units: the net's centre is
// (0, 0), the primitive circle has radius 200 and everything lies within ±300, y down.
// The owner of the surface sets the scale (top-left (-300, -300), 4.925588 twips a unit).
// Drawing adds to what the surface shows; it never clears it.

#include "shell/surface.h"
#include "stress/principal_stress_3d.h"

#include <array>

namespace tobu::stress {

enum class CaptionMode { WriteAll, OmitStressValues, OmitAllCaptions };
enum class AxisLabels { ENWS, XY };

struct PlotOptions {
    CaptionMode captionMode = CaptionMode::WriteAll;
    AxisLabels axisLabels = AxisLabels::ENWS;
};

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};

// The two projections of the lower hemisphere onto the net.
enum class Projection {
    EqualAngle, // stereographic (Wulff): distance 200·tan(theta/2)
    EqualArea,  // Lambert azimuthal (Schmidt): distance 200·√2·sin(theta/2)
};

// Where the axis (phai, theta in degrees) lands: the downward end of the axis, at distance
// 200·tan(theta/2) from the centre, in direction phai + 180°. A coordinate too large for the
// surface raises RunTimeError (overflow); no result of the principal stresses comes near.
PlotPoint stereonetPoint(double phai, double theta);

// The same axis in the equal-area projection: distance 200·√2·sin(theta/2), so a horizontal
// axis lands on the same primitive circle. Finite angles always give a point, within 200·√2
// of the centre.
PlotPoint equalAreaPoint(double phai, double theta);

// stereonetPoint or equalAreaPoint, as projection says.
PlotPoint projectAxis(Projection projection, double phai, double theta);

// Labels, net (circles of radius 54, 115, 200 and a cross), the s1 circle, s2 triangle and
// s3 square, then the captions the options ask for ("S1" and the value as "###0.00").
void drawStereonet(shell::Surface& surface, const PrincipalSet& principal,
                   const PlotOptions& options);

// Pieces of that plot, for larger nets drawn on the same units: the compass labels, and the
// s1 circle, s2 triangle and s3 square at the given points.
void drawCompassLabels(shell::Surface& surface, AxisLabels labels);
void drawAxisMarkers(shell::Surface& surface, const std::array<PlotPoint, 3>& points);

} // namespace tobu::stress
