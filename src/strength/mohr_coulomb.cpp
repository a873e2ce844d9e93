/*
 * Fits the line σ1 = σc + k·σ3 through the tests. When k > 1 it then derives cohesion and friction
 * angle from σc and k, each with a standard error carried from the line's covariance by the delta
 * method. mohrCoulombShear reads these fitted figures.
 */
#include "strength/mohr_coulomb.h"

#include <cmath>
#include <numbers>

namespace tobu::strength {

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

MohrCoulombFit fitMohrCoulomb(const std::vector<StrengthTest>& tests) {
    std::vector<double> sigma3;
    std::vector<double> sigma1;
    for (const StrengthTest& test : tests) {
        sigma3.push_back(test.sigma3);
        sigma1.push_back(test.sigma1);
    }
    MohrCoulombFit fit;
    fit.line = fitLine(sigma3, sigma1);
    fit.r2 = fit.line.r2;
    const double sigmaC = fit.line.intercept;
    const double k = fit.line.slope;

    std::optional<double> t;
    std::optional<LineCovariance> covariance = fit.line.covariance;
    if (covariance)
        t = covariance->t95;
    const auto variance = [&](double a, double b) -> std::optional<double> {
        // Var(a·σc + b·k) for the linearised figure: the delta method.
        if (!covariance)
            return std::nullopt;
        return a * a * covariance->c00 + 2.0 * a * b * covariance->c01 + b * b * covariance->c11;
    };
    fit.sigmaC = makeEstimate(sigmaC, variance(1.0, 0.0), t);
    fit.k = makeEstimate(k, variance(0.0, 1.0), t);
    // With σc = 20 and k = 3, c = 20/(2·√3) ≈ 5.77 and φ = asin(2/4) = 30°.
    if (k > 1.0) {
        const double rootK = std::sqrt(k);
        const double cohesion = sigmaC / (2.0 * rootK);
        const double dcdSigmaC = 1.0 / (2.0 * rootK);
        const double dcdk = -sigmaC / (4.0 * k * rootK);
        fit.cohesion = makeEstimate(cohesion, variance(dcdSigmaC, dcdk), t);

        const double phi = std::asin((k - 1.0) / (k + 1.0));
        // The derivative of asin((k − 1)/(k + 1)) is 1/((k + 1)·√k) in radians, scaled here to
        // degrees.
        const double dphidk = degreesPerRadian / ((k + 1.0) * rootK);
        fit.frictionDegrees = makeEstimate(phi * degreesPerRadian, variance(0.0, dphidk), t);
    }
    return fit;
}

double mohrCoulombShear(const MohrCoulombFit& fit, double sigmaN) {
    // tan φ = sin φ / cos φ with sin φ = (k − 1)/(k + 1) and cos φ = 2√k/(k + 1).
    const double k = fit.k.value;
    // Only for a fit that has a cohesion, that is k > 1. With k = 3 the slope is 2/(2√3) ≈ 0.577,
    // which is tan 30°.
    return fit.cohesion->value + sigmaN * (k - 1.0) / (2.0 * std::sqrt(k));
}

} // namespace tobu::strength
