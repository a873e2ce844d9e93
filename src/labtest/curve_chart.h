#pragma once
// What the chart of a test shows, in MPa and %, ready to be drawn: stress against the axial,
// the lateral and the volumetric strain, the marked records, the average-modulus range as a
// band of stress with its fitted line, and the tangent and secant lines at 50 %. The lateral
// strain is compression-positive like the others, so it lies on the negative side; the
// volumetric strain is the axial plus twice the lateral.

#include "labtest/charted_test.h"
#include "labtest/moduli.h"

#include <optional>
#include <vector>

namespace tobu::labtest {

struct ChartLine {
    std::vector<double> strain; // %
    std::vector<double> stress; // MPa
};

struct ChartPoint {
    double strain = 0.0;
    double stress = 0.0;
};

struct CurveChart {
    ChartLine axial;
    ChartLine lateral;
    ChartLine volumetric;
    // Triaxial: the axial curve over the hydrostatic stretch and over the bridge (each with the
    // record after it, so that the pieces join); empty otherwise.
    ChartLine hydrostatic;
    ChartLine bridge;
    std::optional<ChartPoint> peak;
    std::optional<ChartPoint> strokeFrom; // Instron: where the stroke takes over
    // The average-modulus range as stresses, when the curve has a peak.
    std::optional<double> rangeLow;
    std::optional<double> rangeHigh;
    // Each modulus as a line, empty when the modulus is: the tangent from zero stress to the
    // peak, the secant from its origin to the record it was read at, the average across the
    // range.
    ChartLine tangentLine;
    ChartLine secantLine;
    ChartLine averageLine;
};

CurveChart buildCurveChart(const ChartedTest& test, const Moduli& moduli, ModulusRange range);

} // namespace tobu::labtest
