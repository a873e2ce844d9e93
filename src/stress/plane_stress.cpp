/*
 * Implements the plane-stress functions with the tool's decimal π. computePlaneStress finds the
 * principal direction by the half-angle arctangent and evaluates both principal stresses on it.
 * rotatePlaneStress forms Rᵀ·S·R with explicit loops. Both compute every value first and only then
 * pass each result through checkedFinite before returning it.
 */
#include "stress/plane_stress.h"

#include "shell/checked_math.h"

#include <array>
#include <cmath>

namespace tobu::stress {

namespace {

constexpr double kPi = 3.141593;

} // namespace

PlanePrincipal computePlaneStress(const PlaneStress& stress) {
    const double d = stress.sigx - stress.sigy;
    double a = 0.0;
    // With σx equal to σy the arctangent has no divisor: a positive τxy takes 45°, a negative one
    // −45°, and no shear leaves 0°.
    if (d == 0.0) {
        if (stress.tauxy > 0.0)
            a = kPi / 4.0;
        else if (stress.tauxy < 0.0)
            a = -kPi / 4.0;
    } else {
        a = 0.5 * std::atan(2.0 * stress.tauxy / d);
        // atan stays within ±45° here, which points at the minor axis when σy exceeds σx; adding
        // 90° turns it to the major one, e.g. σx 4, σy 10, τxy 0 gives alpha 90, sig1 10 and sig2
        // 4.
        if (d < 0.0)
            a = a + kPi / 2.0;
    }
    const double c = std::cos(a);
    const double s = std::sin(a);
    PlanePrincipal result;
    result.sig1 = (stress.sigx * (c * c) + stress.sigy * (s * s)) + stress.tauxy * (c * (2.0 * s));
    result.sig2 = (stress.sigx * (s * s) + stress.sigy * (c * c)) - stress.tauxy * (c * (2.0 * s));
    result.alpha = (180.0 * a) / kPi;
    // Only values above 90 wrap, so 90 itself stays and alpha lands in (−90, 90].
    if (result.alpha > 90.0)
        result.alpha = result.alpha - 180.0;
    shell::checkedFinite(result.sig1, "sig1");
    shell::checkedFinite(result.sig2, "sig2");
    return result;
}

PlaneStress rotatePlaneStress(const PlaneStress& stress, double alpha) {
    const double t = (kPi * alpha) / 180.0;
    const double s = std::sin(t);
    const double c = std::cos(t);
    // Indexed from 0 here; the sums run in the order (j, k) = (1,1), (1,2), (2,1), (2,2).
    const std::array<std::array<double, 2>, 2> S{
        {{stress.sigx, stress.tauxy}, {stress.tauxy, stress.sigy}}};
    const std::array<std::array<double, 2>, 2> R{{{c, -s}, {s, c}}};
    std::array<std::array<double, 2>, 2> P{};
    // P = Rᵀ·S·R; P[1][0] is the shear on the rotated axes, and for alpha 90 the two normal
    // stresses trade places up to rounding of the decimal π.
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 2; ++k)
                    P[l][i] += R[k][l] * (S[k][j] * R[j][i]);
    PlaneStress rotated{P[0][0], P[1][1], P[1][0]};
    shell::checkedFinite(rotated.sigx, "sigx'");
    shell::checkedFinite(rotated.sigy, "sigy'");
    shell::checkedFinite(rotated.tauxy, "taux'y'");
    return rotated;
}

} // namespace tobu::stress
