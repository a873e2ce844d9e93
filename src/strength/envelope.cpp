/*
 * Fits a series of tests three ways: Mohr–Coulomb, the Hoek–Brown regression and the Hoek–Brown
 * least-squares fit. It then gathers warnings about the series and the fits into the result. The
 * least-squares fit needs start values, which startValues takes from the two earlier fits, so
 * fitMohrCoulomb and regressHoekBrown must run first.
 */
#include "strength/envelope.h"

#include "shell/number_text.h"

#include <algorithm>

namespace tobu::strength {

namespace {

// Fewer tests than this leave the envelope and its intervals poorly constrained.
constexpr std::size_t fewTests = 5;

std::string mpa(double value) {
    return shell::formatNumber(value, "####0.00") + " MPa";
}

// Start values inside σci > 0, mi > 0 for the least-squares fit.
std::pair<double, double> startValues(const std::vector<StrengthTest>& tests,
                                      const EnvelopeFit& fit) {
    // fitHoekBrown takes the logarithm of both start values. The regression is used only when its
    // mi is positive, and its σci is the root of a positive intercept.
    if (fit.regression && fit.regression->mi > 0.0)
        return {fit.regression->sigmaCi, fit.regression->mi};
    const double sigmaC = fit.mohrCoulomb.sigmaC.value;
    const double k = fit.mohrCoulomb.k.value;
    double largest = 0.0;
    for (const StrengthTest& t : tests)
        largest = std::max(largest, t.sigma1 - t.sigma3);
    // In the Mohr–Coulomb fallback, k = 3 gives mi = 2·(3 − 1) = 4 and k ≤ 1 gives mi = 1. A σc of
    // 0 or less is replaced by the largest σ1 − σ3 of the series.
    return {sigmaC > 0.0 ? sigmaC : largest, k > 1.0 ? 2.0 * (k - 1.0) : 1.0};
}

void warnAboutSigma3Range(const std::vector<StrengthTest>& tests, EnvelopeFit& fit) {
    std::optional<double> sigmaCi;
    // The least-squares σci is preferred over the regression's. With neither fit there is no limit
    // and no warning.
    if (fit.hoekBrown)
        sigmaCi = fit.hoekBrown->sigmaCi.value;
    else if (fit.regression)
        sigmaCi = fit.regression->sigmaCi;
    if (!sigmaCi)
        return;
    const double limit = 0.5 * *sigmaCi;
    std::size_t above = 0;
    double largest = 0.0;
    for (const StrengthTest& t : tests) {
        if (t.sigma3 > limit) {
            ++above;
            largest = std::max(largest, t.sigma3);
        }
    }
    if (above == 0)
        return;
    // With σci = 100 MPa the limit is 50 MPa, so tests at σ3 = 60 and 80 MPa give "2 tests have",
    // with 80 MPa as the largest.
    fit.warnings.push_back(std::to_string(above) + (above == 1 ? " test has" : " tests have") +
                           " σ3 above 0.5·σci = " + mpa(limit) + " (up to " + mpa(largest) +
                           "): the Hoek–Brown criterion is fitted for 0 ≤ σ3 ≤ 0.5·σci");
}

} // namespace

EnvelopeFit fitEnvelope(const std::vector<StrengthTest>& tests) {
    checkTests(tests);
    checkSeries(tests);
    EnvelopeFit fit;
    fit.n = tests.size();
    fit.mohrCoulomb = fitMohrCoulomb(tests);
    fit.regression = regressHoekBrown(tests);
    const auto [sigmaCi, mi] = startValues(tests, fit);
    fit.hoekBrown = fitHoekBrown(tests, sigmaCi, mi);

    // Warnings are appended in this order. Two tests give both this warning and the next.
    if (tests.size() < fewTests)
        fit.warnings.push_back("only " + std::to_string(tests.size()) +
                               " tests: fewer than 5 leave the envelope poorly constrained");
    if (tests.size() == 2)
        fit.warnings.push_back(
            "2 tests leave no degrees of freedom: no standard errors or intervals");
    if (!fit.mohrCoulomb.cohesion)
        fit.warnings.push_back("k = " + shell::formatNumber(fit.mohrCoulomb.k.value, "####0.000") +
                               " is not above 1: no friction, so c and φ are not given");
    if (!fit.regression)
        fit.warnings.push_back("the Hoek–Brown regression has no answer: its intercept σci² "
                               "is not positive, as nearly linear series give");
    if (!fit.hoekBrown)
        fit.warnings.push_back(
            "no Hoek–Brown least-squares fit: the sum of squares has no minimum with σci > 0 "
            "and mi > 0, so the Hoek–Brown criterion does not describe these tests");
    else if (!fit.hoekBrown->converged)
        fit.warnings.push_back("the Hoek–Brown least-squares fit did not converge: its "
                               "figures are the solver's last step");
    // Runs last because it reads the Hoek–Brown figures set above.
    warnAboutSigma3Range(tests, fit);
    return fit;
}

} // namespace tobu::strength
