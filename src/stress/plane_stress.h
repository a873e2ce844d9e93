#pragma once
// Plane (two-dimensional) stress: the principal stresses with the direction of the major
// axis, and the components on rotated axes. Angles are in degrees, measured from x towards y;
// π is the decimal 3.141593 as the tool has always used it, so results match its tables.

namespace tobu::stress {

struct PlaneStress {
    double sigx = 0.0;
    double sigy = 0.0;
    double tauxy = 0.0;
};

struct PlanePrincipal {
    double sig1 = 0.0; // the larger
    double sig2 = 0.0;
    double alpha = 0.0; // direction of sig1, in (−90, 90]
};

PlanePrincipal computePlaneStress(const PlaneStress& stress);

// The components on axes rotated by alpha degrees from x towards y.
PlaneStress rotatePlaneStress(const PlaneStress& stress, double alpha);

} // namespace tobu::stress
