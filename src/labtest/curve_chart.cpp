/*
 * Turns a ChartedTest and its moduli into the lines of a chart in MPa and %. These are the axial,
 * lateral and volumetric curves, the triaxial stretches, the peak with its modulus range, and the
 * tangent, average and secant lines. Record 0 is never drawn, and each point is a curve value
 * times the test's unit factors.
 */
#include "labtest/curve_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tobu::labtest {

namespace {

std::size_t at(std::int32_t k) {
    return static_cast<std::size_t>(k);
}

ChartPoint pointAt(const ChartedTest& test, std::int32_t k) {
    return {test.curve.axialStrain[at(k)] * test.percentPerStrain,
            test.curve.stress[at(k)] * test.mpaPerStress};
}

// The axial curve over records first..last.
ChartLine stretch(const ChartedTest& test, std::int32_t first, std::int32_t last) {
    ChartLine line;
    for (std::int32_t k = std::max(first, 1); k <= last; ++k) {
        const ChartPoint p = pointAt(test, k);
        line.strain.push_back(p.strain);
        line.stress.push_back(p.stress);
    }
    return line;
}

// The line of the modulus through its point, from one stress to another (the curve's units),
// in MPa and %.
ChartLine modulusLine(const ChartedTest& test, const Modulus& modulus, double fromStress,
                      double toStress) {
    if (!modulus.youngsModulus || *modulus.youngsModulus == 0.0)
        return {};
    // Example: slope 2000 stress units per strain through (0.001, 5); stress 9 lies at strain
    // 0.001 + 4/2000 = 0.003, which is 0.3 with a factor of 100.
    const double slope = *modulus.youngsModulus / test.curve.gpaPerUnit; // stress per strain
    const double throughStress = modulus.throughStress;
    const auto strainAt = [&](double stress) {
        return (modulus.throughStrain + (stress - throughStress) / slope) * test.percentPerStrain;
    };
    ChartLine line{{strainAt(fromStress), strainAt(toStress)},
                   {fromStress * test.mpaPerStress, toStress * test.mpaPerStress}};
    // A slope near zero sends the line out of any chart: it is not drawn.
    for (const double v : {line.strain[0], line.strain[1]})
        if (!std::isfinite(v))
            return {};
    return line;
}

} // namespace

CurveChart buildCurveChart(const ChartedTest& test, const Moduli& moduli, ModulusRange range) {
    CurveChart chart;
    const StressStrainCurve& curve = test.curve;
    // n is the last record; an empty curve gives −1 and no loop runs.
    const auto n = static_cast<std::int32_t>(curve.stress.size()) - 1;
    const std::int32_t first = std::max(curve.start, 1);
    for (std::int32_t k = 1; k <= n; ++k) {
        const double stress = curve.stress[at(k)] * test.mpaPerStress;
        const double axial = curve.axialStrain[at(k)] * test.percentPerStrain;
        const double lateral = curve.lateralStrain[at(k)] * test.percentPerStrain;
        // Only the axial curve waits for the curve's start; lateral and volumetric run from record
        // 1, volumetric strain being axial plus twice lateral.
        if (k >= first) {
            chart.axial.strain.push_back(axial);
            chart.axial.stress.push_back(stress);
        }
        chart.lateral.strain.push_back(lateral);
        chart.lateral.stress.push_back(stress);
        chart.volumetric.strain.push_back(axial + 2.0 * lateral);
        chart.volumetric.stress.push_back(stress);
    }
    if (test.tool == TestTool::Triaxial && test.deviatoricStart > 0) {
        // The stretch runs one record past k0, up to n. The bridge, from k0 to k1 inclusive, is
        // drawn only when at least one record lies between them.
        chart.hydrostatic = stretch(test, 1, std::min(test.hydrostaticEnd + 1, n));
        if (test.hydrostaticEnd + 1 < test.deviatoricStart)
            chart.bridge = stretch(test, test.hydrostaticEnd, test.deviatoricStart);
    }
    if (curve.peak >= 1 && curve.peak <= n) {
        chart.peak = pointAt(test, curve.peak);
        const double peakStress = curve.stress[at(curve.peak)];
        // The range limits are fractions of the peak stress; a peak at or below 0 leaves out the
        // range and the tangent and average lines.
        if (peakStress > 0.0) {
            chart.rangeLow = range.lower * peakStress * test.mpaPerStress;
            chart.rangeHigh = range.upper * peakStress * test.mpaPerStress;
            chart.tangentLine = modulusLine(test, moduli.tangent, 0.0, peakStress);
            chart.averageLine = modulusLine(test, moduli.average, range.lower * peakStress,
                                            range.upper * peakStress);
        }
    }
    if (test.tool == TestTool::Instron && test.strokeFrom >= 1 && test.strokeFrom <= n)
        chart.strokeFrom = pointAt(test, test.strokeFrom);
    // The secant line runs from its own through point to its last stress whether or not a peak was
    // found.
    chart.secantLine =
        modulusLine(test, moduli.secant, moduli.secant.throughStress, moduli.secant.lastStress);
    return chart;
}

} // namespace tobu::labtest
