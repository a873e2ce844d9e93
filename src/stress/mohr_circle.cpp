/*
 * Computes Mohr circles from plain stress values, without the rounded π of the plane and 3D tools.
 * planeMohr builds one plane circle with its face points and pole, principalMohrCircles sorts
 * three principal stresses and pairs them, and facePoints reduces each face's two shear components
 * of a 3D tensor to one magnitude; none keeps state.
 */
#include "stress/mohr_circle.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tobu::stress {

namespace {

// Halves before adding, as planeMohr does; e.g. a 10 and b 4 give centre 7 and radius 3, the same
// in either order.
MohrCircle between(double a, double b) {
    return {a / 2 + b / 2, std::abs(a / 2 - b / 2)};
}

} // namespace

PlaneMohr planeMohr(const PlaneStress& s) {
    PlaneMohr mohr;
    // Halves first, so stresses near the largest double do not overflow.
    mohr.circle.centre = s.sigx / 2 + s.sigy / 2;
    // hypot avoids squaring the terms; e.g. σx 10, σy 4, τxy 4 give centre 7 and radius hypot(3,
    // 4) = 5, so sig1 is 12 and sig2 is 2.
    mohr.circle.radius = std::hypot(s.sigx / 2 - s.sigy / 2, s.tauxy);
    mohr.xFace = {s.sigx, s.tauxy};
    mohr.yFace = {s.sigy, -s.tauxy};
    mohr.pole = {s.sigx, -s.tauxy};
    mohr.sig1 = mohr.circle.centre + mohr.circle.radius;
    mohr.sig2 = mohr.circle.centre - mohr.circle.radius;
    return mohr;
}

std::array<MohrCircle, 3> principalMohrCircles(double s1, double s2, double s3) {
    std::array<double, 3> s{s1, s2, s3};
    std::sort(s.begin(), s.end(), std::greater<>());
    return {between(s[0], s[2]), between(s[0], s[1]), between(s[1], s[2])};
}

// Each face's shear magnitude combines the two shear components acting on that face, e.g. τxy and
// τzx on the x face.
std::array<MohrPoint, 3> facePoints(const StressTensorXYZ& t) {
    return {MohrPoint{t.sigx, std::hypot(t.tauxy, t.tauzx)},
            MohrPoint{t.sigy, std::hypot(t.tauxy, t.tauyz)},
            MohrPoint{t.sigz, std::hypot(t.tauyz, t.tauzx)}};
}

} // namespace tobu::stress
