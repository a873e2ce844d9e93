#pragma once
// The curves of a large stereonet, in the units of the small one (centre (0, 0), primitive
// circle of radius 200, N up, y down) and in either projection of the lower hemisphere:
// where an axis given as a vector lands, the great circle of a plane, and a polar net.
// Curves are polylines through points 2° apart along great circles and 5° apart around small
// circles, smooth at any size the pictures are drawn at.

#include "stress/principal_stress_3d.h"
#include "stress/stereonet.h"

#include <vector>

namespace tobu::stress {

using Polyline = std::vector<PlotPoint>;

// Where the axis through direction (E, N, V; any nonzero length) lands: its lower end, or for
// a horizontal axis the end direction points to. A zero vector raises overflow. For the axis
// of (phai, theta) this is projectAxis(projection, phai, theta).
PlotPoint projectDirection(Projection projection, const Vector3& direction);

// The lower half of the great circle of the plane with the given normal (any nonzero length),
// from one end on the primitive circle through the plane's dip line to the other end; for a
// horizontal plane, the whole primitive circle. A zero normal raises overflow.
Polyline greatCircle(Projection projection, const Vector3& normal);

// A polar net every 10°: the small circles of theta 10°, 20°, ... 80° (closed, first point
// repeated last), then the great circles through the vertical at phai 10°, 20°, ... 350°,
// without those of the four compass directions (the plot's cross draws them), each a segment
// from the 10° circle out to the primitive circle.
std::vector<Polyline> polarNet(Projection projection);

} // namespace tobu::stress
