/*
 * Reads the tangent, secant and average moduli off a StressStrainCurve. peakStress checks the
 * curve and gives the peak stress. Each public function then picks its records from that stress.
 * The two fitted moduli pass their records to fittedModulus, which collects the three columns and
 * calls slopeOf once for the axial strain and once for the lateral strain. The secant is computed
 * directly from two records. A curve without a usable peak gives an empty Modulus at every entry
 * point.
 */
#include "labtest/moduli.h"

#include "regression/fit_slope.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tobu::labtest {

namespace {

// The tangent band is 0.45 to 0.55 of the peak, so a 100 MPa peak takes the records from 45 to 55
// MPa.
constexpr double tangentLevel = 0.5;
constexpr double tangentHalfWidth = 0.05;
constexpr double secantLevel = 0.5;

using regression::LeastSquaresStatus;

std::size_t at(std::int32_t k) {
    return static_cast<std::size_t>(k);
}

// This is −1 for an empty curve, which the check in peakStress then rejects.
std::int32_t lastRecord(const StressStrainCurve& curve) {
    return static_cast<std::int32_t>(curve.stress.size()) - 1;
}

// The stress at the peak, when the curve has a peak that is a load at all.
std::optional<double> peakStress(const StressStrainCurve& curve) {
    // Record 0 is the zero record, so the peak must lie from 1 to the last record. Equal column
    // lengths let every index up to the peak be read from all three columns.
    if (curve.peak < 1 || curve.peak > lastRecord(curve) ||
        curve.axialStrain.size() != curve.stress.size() ||
        curve.lateralStrain.size() != curve.stress.size())
        return std::nullopt;
    const double peak = curve.stress[at(curve.peak)];
    // The negated test also rejects NaN.
    if (!(peak > 0.0) || !std::isfinite(peak))
        return std::nullopt;
    return peak;
}

std::optional<double> finite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A slope that the fit gives, even without error estimate (two records).
std::optional<double> slopeOf(const std::vector<double>& x, const std::vector<double>& y) {
    const auto m = static_cast<std::int32_t>(y.size());
    const regression::SlopeFit fit = regression::fitSlope(x, y, m);
    // NoErrorEstimate is accepted, so a window of only two records still gives a slope.
    if (fit.status != LeastSquaresStatus::Solved &&
        fit.status != LeastSquaresStatus::NoErrorEstimate)
        return std::nullopt;
    return finite(fit.slope);
}

// Both fits of the stress over the given records.
Modulus fittedModulus(const StressStrainCurve& curve, const std::vector<std::int32_t>& records) {
    std::vector<double> stress;
    std::vector<double> axial;
    std::vector<double> lateral;
    for (const std::int32_t k : records) {
        stress.push_back(curve.stress[at(k)]);
        axial.push_back(curve.axialStrain[at(k)]);
        lateral.push_back(curve.lateralStrain[at(k)]);
    }
    Modulus modulus;
    // Without an axial slope, Poisson's ratio is left empty as well, and the line point stays at
    // zero.
    const auto axialSlope = slopeOf(axial, stress);
    if (!axialSlope)
        return modulus;
    modulus.youngsModulus = finite(*axialSlope * curve.gpaPerUnit);
    // A least-squares line passes through the mean of its points.
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0.0;
        for (const double v : values)
            sum += v;
        return sum / static_cast<double>(values.size());
    };
    modulus.throughStrain = mean(axial);
    modulus.throughStress = mean(stress);
    // This is the stress of the highest record index, which is the last record pushed.
    modulus.lastStress = stress.back();
    const auto lateralSlope = slopeOf(lateral, stress);
    // The ratio is taken as a quotient of the two slopes. An axial slope of 300 and a lateral
    // slope of −1200 give ν = 0.25. A zero lateral slope leaves the ratio empty.
    if (lateralSlope && *lateralSlope != 0.0)
        modulus.poissonsRatio = finite(-*axialSlope / *lateralSlope);
    return modulus;
}

} // namespace

Modulus tangentModulus(const StressStrainCurve& curve) {
    const auto peak = peakStress(curve);
    if (!peak)
        return {};
    const double low = (tangentLevel - tangentHalfWidth) * *peak;
    const double high = (tangentLevel + tangentHalfWidth) * *peak;
    std::vector<std::int32_t> records;
    // The scan starts no lower than record 1, so the zero record never enters the fit. Stresses
    // that dip may leave gaps in the chosen records.
    for (std::int32_t k = std::max(curve.start, 1); k <= curve.peak; ++k) {
        const double stress = curve.stress[at(k)];
        if (stress >= low && stress <= high)
            records.push_back(k);
    }
    return fittedModulus(curve, records);
}

Modulus secantModulus(const StressStrainCurve& curve) {
    const auto peak = peakStress(curve);
    // A start of 0 is allowed; the origin is then the zero record.
    if (!peak || curve.start < 0 || curve.start > curve.peak)
        return {};
    const std::size_t origin = at(curve.start);
    for (std::int32_t k = curve.start; k <= curve.peak; ++k) {
        if (curve.stress[at(k)] < secantLevel * *peak)
            continue;
        const double axialRise = curve.axialStrain[at(k)] - curve.axialStrain[origin];
        // Only the first record at or above 50 % is tried. If its strain equals the origin's, the
        // result is empty and no later record is tried.
        if (axialRise == 0.0)
            return {};
        Modulus modulus;
        // For a uniaxial origin at (0 %, 0 MPa) and a record at (0.2 %, 52 MPa), this gives 260
        // MPa per %, and with gpaPerUnit 0.1 that is 26 GPa.
        modulus.youngsModulus =
            finite((curve.stress[at(k)] - curve.stress[origin]) / axialRise * curve.gpaPerUnit);
        modulus.poissonsRatio =
            finite(-(curve.lateralStrain[at(k)] - curve.lateralStrain[origin]) / axialRise);
        modulus.throughStrain = curve.axialStrain[origin];
        modulus.throughStress = curve.stress[origin];
        modulus.lastStress = curve.stress[at(k)];
        return modulus;
    }
    return {};
}

Modulus averageModulus(const StressStrainCurve& curve, ModulusRange range) {
    // The negated form also rejects a NaN bound.
    if (!(range.lower >= 0.0 && range.lower < range.upper && range.upper <= 1.0))
        throw shell::RunTimeError(shell::ErrorKind::InvalidCall,
                                  "the modulus range must run from a lower to a higher "
                                  "fraction of the peak, within 0 to 1");
    const auto peak = peakStress(curve);
    if (!peak)
        return {};
    const std::int32_t n = lastRecord(curve);
    std::int32_t first = 1;
    while (first <= n && !(curve.stress[at(first)] > range.lower * *peak))
        ++first;
    // The upper search starts at the lower record, so the window holds at least that one record.
    // If the lower search ran past n, the upper one does too and the result is empty.
    std::int32_t last = first;
    while (last <= n && !(curve.stress[at(last)] > range.upper * *peak))
        ++last;
    if (last > n)
        return {};
    std::vector<std::int32_t> records;
    // The records run contiguously from first to last, both included, even where the stress dips.
    for (std::int32_t k = first; k <= last; ++k)
        records.push_back(k);
    return fittedModulus(curve, records);
}

Moduli computeModuli(const StressStrainCurve& curve, ModulusRange range) {
    // These are tangent, secant and average, in the order of the Moduli fields.
    return {tangentModulus(curve), secantModulus(curve), averageModulus(curve, range)};
}

} // namespace tobu::labtest
