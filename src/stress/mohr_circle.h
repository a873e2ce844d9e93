#pragma once
// Mohr circles of a stress state in the tools' own sign convention (compression positive, as
// the user types it): points are (normal stress, shear stress). Full-precision arithmetic;
// the rounded constants of the plane and 3D tools stay in those tools.

#include "stress/axis_frame.h"
#include "stress/plane_stress.h"

#include <array>

namespace tobu::stress {

struct MohrPoint {
    double normal = 0.0;
    double shear = 0.0;
};

struct MohrCircle {
    double centre = 0.0;
    double radius = 0.0; // never negative
};

// The plane state's circle with the points that build it: the x face at (σx, τxy), the y
// face at (σy, −τxy), the pole (σx, −τxy) where a line through any face's point, parallel to
// that face, meets the circle again, and the principal stresses where the circle meets the
// normal-stress axis.
struct PlaneMohr {
    MohrCircle circle;
    MohrPoint xFace;
    MohrPoint yFace;
    MohrPoint pole;
    double sig1 = 0.0; // centre + radius
    double sig2 = 0.0; // centre − radius
};

PlaneMohr planeMohr(const PlaneStress& stress);

// The three circles of principal stresses s1 ≥ s2 ≥ s3 (any order is sorted first): between
// s1 and s3 (the outer one), s1 and s2, s2 and s3.
std::array<MohrCircle, 3> principalMohrCircles(double s1, double s2, double s3);

// The normal and (magnitude of the) shear stress on the faces normal to the x, y and z axes
// of a tensor: each lies on or between the three circles of the same state.
std::array<MohrPoint, 3> facePoints(const StressTensorXYZ& tensor);

} // namespace tobu::stress
