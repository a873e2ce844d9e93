#include "labtest/triaxial_evaluation.h"

#include "regression/fit_slope.h"
#include "shell/checked_math.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace tobu::labtest {

using regression::LeastSquaresStatus;
using regression::SlopeFit;
using shell::checkedDivide;
using shell::checkedFinite;

namespace {

constexpr double peakSearchStart = -10000.0; // Pa
constexpr double lowerFitBound = 0.4;
constexpr double upperFitBound = 0.6;
constexpr double paPerMPa = 1000000.0;
constexpr double paPerGPa = 1000000000.0;
constexpr double percent = 100.0;
constexpr double lateralFactor = 2.0; // 2ν: the two lateral stresses of Hooke's law

std::size_t at(std::int32_t k) {
    return static_cast<std::size_t>(k);
}

// The text a fit that cannot give a slope leaves in place of the results, or nothing.
std::optional<std::string> fitMessage(const SlopeFit& fit) {
    switch (fit.status) {
    case LeastSquaresStatus::Solved:
        return std::nullopt;
    case LeastSquaresStatus::NoErrorEstimate:
        return std::string(regression::cannotCalculateErrorsMessage);
    case LeastSquaresStatus::TooFewObservations:
        return regression::tooFewObservationsMessage();
    case LeastSquaresStatus::Singular:
        return std::string(regression::illConditionedMessage);
    }
    return std::nullopt;
}

} // namespace

TriaxialEvaluation evaluateTriaxialTest(const TriaxialRecords& records, double epslPa) {
    const std::int32_t n = records.count();
    auto sigma1 = [&records](std::int32_t k) { return records[k].axialStress; };
    auto p = [&records](std::int32_t k) { return records[k].confiningPressure; };
    auto er = [&records](std::int32_t k) { return records[k].radialStrain; };

    TriaxialEvaluation outcome;
    TriaxialMarks& mark = outcome.marks;
    std::vector<double>& ea = outcome.axialStrain;
    ea.resize(at(n) + 1);
    for (std::int32_t k = 1; k <= n; ++k)
        ea[at(k)] = records[k].axialStrain;

    // Start of deviatoric loading: the differential stress first passes EPSL.
    double p1 = 0.0;
    double sigma1k1 = 0.0;
    double dif = 0.0;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (sigma1(k) - p(k) > epslPa) {
            mark.k1 = k;
            p1 = p(k);
            sigma1k1 = sigma1(k);
            dif = ea[at(k)] - er(k);
            break;
        }
    }

    // End of the last hydrostatic stretch: back from k1 to the first axial stress below the
    // pressure at k1 less EPSL.
    double p0 = 0.0;
    const double q = p1 - epslPa;
    for (std::int32_t k = mark.k1; k >= 1; --k) {
        if (sigma1(k) < q) {
            mark.k0 = k;
            p0 = p(k);
            break;
        }
    }

    // Up to k0 the deformation is isotropic; from k1 on the stroke strain starts at the
    // radial strain.
    for (std::int32_t k = 1; k <= mark.k0; ++k)
        ea[at(k)] = er(k);
    for (std::int32_t k = std::max(mark.k1, 1); k <= n; ++k)
        ea[at(k)] = ea[at(k)] - dif;

    // Peak: the first of equal maxima.
    double sigmaMax = peakSearchStart;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (sigma1(k) > sigmaMax) {
            sigmaMax = sigma1(k);
            mark.kp = k;
        }
    }

    // Fit range, both bounds measured from the pressure at k1; the upper search starts at
    // the lower bound's record (record 0 reads zero).
    const double lower = lowerFitBound * (sigmaMax - p1);
    const double upper = upperFitBound * (sigmaMax - p1);
    for (std::int32_t k = 1; k <= n; ++k) {
        if (sigma1(k) - p1 > lower) {
            mark.k40 = k;
            break;
        }
    }
    for (std::int32_t k = mark.k40; k <= n; ++k) {
        if (sigma1(k) - p1 > upper) {
            mark.k60 = k;
            break;
        }
    }
    const std::int32_t m = mark.k60 - mark.k40 + 1;
    std::vector<double> axialX;
    std::vector<double> radialX;
    std::vector<double> y;
    for (std::int32_t k = mark.k40; k <= mark.k60; ++k) {
        axialX.push_back(ea[at(k)]);
        radialX.push_back(er(k));
        y.push_back(sigma1(k));
    }

    const SlopeFit axialFit = regression::fitSlope(axialX, y, m);
    if (auto message = fitMessage(axialFit)) {
        outcome.message = *message;
        return outcome;
    }
    if (axialFit.slope == 0.0) {
        outcome.message = zeroAxialSlopeMessage;
        return outcome;
    }
    const SlopeFit radialFit = regression::fitSlope(radialX, y, m);
    if (auto message = fitMessage(radialFit)) {
        outcome.message = *message;
        return outcome;
    }
    if (radialFit.slope == 0.0) {
        outcome.message = zeroRadialSlopeMessage;
        return outcome;
    }
    const double E = axialFit.slope;
    const double nu = checkedDivide(-E, radialFit.slope, "Poisson's ratio -E/Er");
    mark.E = E;
    mark.nu = nu;

    // Hooke's law with σ2 = σ3 = p at both ends of the bridge.
    const double e0 = checkedFinite(p0 / E - lateralFactor * nu * p0 / E, "the strain at k0");
    const double e1 = checkedFinite(sigma1k1 / E - lateralFactor * nu * p1 / E, "the strain at k1");
    const double de = e1 - e0;
    const double dr = ea[at(mark.k1)] - ea[at(mark.k0)];
    const double shift = checkedFinite(de - dr, "the shift of the deviatoric part");
    mark.de = de;
    mark.shift = shift;

    // The bridge stands on the strain at k1 as left by the start shift, read before the
    // deviatoric part moves.
    const double base = ea[at(mark.k1)];
    for (std::int32_t k = mark.k0 + 1; k <= mark.k1 - 1; ++k)
        ea[at(k)] = checkedFinite(sigma1(k) / E + base - lateralFactor * nu * p(k) / E - e0,
                                  "the bridged axial strain");
    for (std::int32_t k = std::max(mark.k1, 1); k <= n; ++k)
        ea[at(k)] = checkedFinite(ea[at(k)] + shift, "the shifted axial strain");

    TriaxialResults& results = outcome.results;
    results.peakStrength = sigmaMax / paPerMPa;
    results.youngsModulus = E / paPerGPa;
    results.poissonsRatio = nu;
    results.criticalCompressiveStrain =
        checkedFinite(percent * ea[at(mark.kp)], "the critical compressive strain");
    results.criticalExtensileStrain =
        checkedFinite(percent * er(mark.kp), "the critical extensile strain");
    return outcome;
}

} // namespace tobu::labtest
