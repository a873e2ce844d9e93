#pragma once
// A test as its chart shows it: the stress–strain curve the moduli are read from, the
// factors that bring its units to MPa and %, and the records where the evaluation changed how
// the axial strain is measured. Built from a run of either tool or read back from a plot file
// (plot_file_reader.h).

#include "labtest/stress_strain_curve.h"
#include "labtest/triaxial_evaluation.h"
#include "labtest/uniaxial_evaluation.h"

#include <cstdint>

namespace tobu::labtest {

enum class TestTool { Instron, Triaxial };

struct ChartedTest {
    TestTool tool = TestTool::Instron;
    StressStrainCurve curve;
    double mpaPerStress = 1.0;     // the curve's stress unit in MPa
    double percentPerStrain = 1.0; // the curve's strain unit in %
    // Instron: the record from which the composite axial strain follows the corrected stroke
    // instead of the gauge (k60); 0 when unknown.
    std::int32_t strokeFrom = 0;
    // Triaxial: the last record of the hydrostatic stretch (k0) and the first of deviatoric
    // loading (k1); records 1..k0 are the stretch, k0 + 1..k1 − 1 the bridge. 0 when none.
    std::int32_t hydrostaticEnd = 0;
    std::int32_t deviatoricStart = 0;
};

// A completed uniaxial run: stress in MPa, strains in %.
ChartedTest chartedUniaxialRun(const UniaxialRecords& records, const UniaxialResults& results);

// A completed triaxial run: the differential stress in Pa, strains as fractions.
ChartedTest chartedTriaxialRun(const TriaxialRecords& records,
                               const TriaxialEvaluation& evaluation);

} // namespace tobu::labtest
