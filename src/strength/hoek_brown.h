#pragma once
// The Hoek–Brown criterion for intact rock, σ1 = σ3 + σci·√(mi·σ3/σci + 1), fitted to a
// series of tests two ways:
// - the 1997 regression: the straight line (σ1 − σ3)² = mi·σci·σ3 + σci² by least squares,
//   so σci = √intercept and mi = slope/σci;
// - least squares on σ1 itself over σci > 0, mi > 0, with standard errors from the
//   Jacobian at the solution.

#include "strength/estimate.h"
#include "strength/strength_test.h"

#include <optional>
#include <vector>

namespace tobu::strength {

struct HoekBrownRegression {
    double sigmaCi = 0.0; // MPa
    double mi = 0.0;
    std::optional<double> r2; // of the straight line in σ3 and (σ1 − σ3)²
};

// tests must pass checkTests and checkSeries. No answer (nullopt) when the line's intercept
// is 0 or less: σci² cannot be negative. Nearly linear series give such intercepts. Figures
// past a double's range raise overflow.
std::optional<HoekBrownRegression> regressHoekBrown(const std::vector<StrengthTest>& tests);

struct HoekBrownFit {
    Estimate sigmaCi; // MPa
    Estimate mi;
    double rms = 0.0; // √(RSS/n), MPa
    // false when the solver stopped at its iteration limit; the figures are its last iterate.
    bool converged = true;
};

// Minimises Σ(σ1 − σ3 − σci·√(mi·σ3/σci + 1))² from the start values (σci, mi > 0).
// Standard errors s²·(JᵀJ)⁻¹ with s² = RSS/(n − 2), intervals with Student's t at n − 2
// degrees of freedom (none with 2 tests). No answer (nullopt) when the sum has no minimum
// inside σci > 0, mi > 0: when no point found inside does better than the edges of that
// region, where σci → 0 with mi·σci fixed (σ1 = σ3 + √(a·σ3)) or mi → 0 (σ1 = σ3 + σci).
// Nearly straight series end there: the criterion does not describe them.
std::optional<HoekBrownFit> fitHoekBrown(const std::vector<StrengthTest>& tests,
                                         double startSigmaCi, double startMi);

// σ1 on the criterion at σ3 ≥ 0.
double hoekBrownSigma1(double sigmaCi, double mi, double sigma3);

} // namespace tobu::strength
