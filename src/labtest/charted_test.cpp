/*
 * Packs a finished run of either tool into a ChartedTest. A uniaxial run already holds MPa and %,
 * so its factors stay 1. A triaxial one scales Pa by 1e-6 and fractions by 100, and carries its k0
 * and k1 marks.
 */
#include "labtest/charted_test.h"

namespace tobu::labtest {

namespace {

constexpr double mpaPerPa = 1e-6;
constexpr double percentPerFraction = 100.0;

} // namespace

ChartedTest chartedUniaxialRun(const UniaxialRecords& records, const UniaxialResults& results) {
    ChartedTest test;
    test.tool = TestTool::Instron;
    test.curve = uniaxialCurve(records, results);
    test.strokeFrom = results.fitLastRecord;
    return test;
}

ChartedTest chartedTriaxialRun(const TriaxialRecords& records,
                               const TriaxialEvaluation& evaluation) {
    ChartedTest test;
    test.tool = TestTool::Triaxial;
    test.curve = triaxialCurve(records, evaluation);
    test.mpaPerStress = mpaPerPa;
    test.percentPerStrain = percentPerFraction;
    test.hydrostaticEnd = evaluation.marks.k0;
    test.deviatoricStart = evaluation.marks.k1;
    return test;
}

} // namespace tobu::labtest
