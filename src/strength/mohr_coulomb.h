#pragma once
// The Mohr–Coulomb envelope of a series of tests: the straight line σ1 = σc + k·σ3 by
// ordinary least squares, and from it the cohesion c = σc/(2√k) and the friction angle
// φ = arcsin((k − 1)/(k + 1)). Standard errors of σc and k come from the line's covariance,
// those of c and φ by the delta method; intervals use Student's t at n − 2 degrees of
// freedom.

#include "strength/estimate.h"
#include "strength/line_fit.h"
#include "strength/strength_test.h"

#include <optional>
#include <vector>

namespace tobu::strength {

struct MohrCoulombFit {
    Estimate sigmaC; // MPa, the line's intercept
    Estimate k;      // the line's slope
    // Only for k > 1: a slope of 1 or less means no friction, and is reported, not fitted.
    std::optional<Estimate> cohesion;        // MPa
    std::optional<Estimate> frictionDegrees; // degrees
    std::optional<double> r2;
    LineFit line;
};

// tests must pass checkTests and checkSeries.
MohrCoulombFit fitMohrCoulomb(const std::vector<StrengthTest>& tests);

// The envelope in the Mohr plane, τ = c + σn·tan φ; only for k > 1.
double mohrCoulombShear(const MohrCoulombFit& fit, double sigmaN);

} // namespace tobu::strength
