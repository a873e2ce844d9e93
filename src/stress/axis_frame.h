#pragma once
// A user-defined x-y-z frame given by the directions of its x and y axes in E-N-V, the
// transformation of a stress tensor between the two frames, and the principal stresses of
// the horizontal E-N plane.
//
// Angles are degrees with the conventions of principal_stress_3d.h. The frame is used as
// given even when x and y are not perpendicular (z = x × y is then shorter than one and the
// two transformations are not inverse to each other); the caller warns. A result too large
// for a Double raises RunTimeError (overflow).

#include "stress/principal_stress_3d.h"

namespace tobu::stress {

struct StressTensorXYZ {
    double sigx = 0.0;
    double sigy = 0.0;
    double sigz = 0.0;
    double tauxy = 0.0;
    double tauyz = 0.0;
    double tauzx = 0.0;
};

// x and y are unit vectors in (E, N, V) components, z = x × y is not normalised.
// perpendicular is false when |x·y| > 0.01 (about 0.57° away from a right angle).
struct AxisFrame {
    Vector3 x{};
    Vector3 y{};
    Vector3 z{};
    bool perpendicular = true;
};

// s1 >= s2; alpha in degrees, [-90, 90), the direction of s1 from E towards N.
struct PlanePrincipalEN {
    double s1 = 0.0;
    double s2 = 0.0;
    double alpha = 0.0;
};

AxisFrame buildAxisFrame(double phaiX, double thetaX, double phaiY, double thetaY);

// S' = Tᵀ·S·T with the columns of T the axes x, y, z.
StressTensorXYZ transformToXYZ(const StressTensorENV& tensor, const AxisFrame& frame);

// S = T·S'·Tᵀ.
StressTensorENV transformToENV(const StressTensorXYZ& tensor, const AxisFrame& frame);

PlanePrincipalEN computePlanePrincipalEN(double sigE, double sigN, double tauEN);

} // namespace tobu::stress
