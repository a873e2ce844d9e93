/*
 * Lays a completed uniaxial or triaxial evaluation out as a StressStrainCurve. It copies the
 * per-record stress and lateral strain, takes the corrected axial strain and the marked records
 * from the evaluation, and sets the factor that turns slopes into GPa.
 */
#include "labtest/stress_strain_curve.h"

#include <cstddef>

namespace tobu::labtest {

namespace {

constexpr double percentPerFraction = 100.0;
constexpr double mpaPerGpa = 1000.0;
constexpr double paPerGpa = 1e9;

} // namespace

StressStrainCurve uniaxialCurve(const UniaxialRecords& records, const UniaxialResults& results) {
    StressStrainCurve curve;
    curve.stress.reserve(records.size());
    curve.lateralStrain.reserve(records.size());
    for (const UniaxialRecord& r : records) {
        // The load is negated so that a compressive, negative load gives a positive stress.
        curve.stress.push_back(-static_cast<double>(r.load) / results.area);
        curve.lateralStrain.push_back(static_cast<double>(r.circumferentialStrain));
    }
    curve.axialStrain = results.compositeAxialStrain;
    // A missing first row measures loading from record 0.
    curve.start = results.firstRow.value_or(0);
    curve.peak = results.peakRecord;
    // MPa per % of strain: ×100 gives MPa per unit strain, ÷1000 GPa.
    curve.gpaPerUnit = percentPerFraction / mpaPerGpa;
    return curve;
}

StressStrainCurve triaxialCurve(const TriaxialRecords& records,
                                const TriaxialEvaluation& evaluation) {
    StressStrainCurve curve;
    // The count excludes record 0, so one is added to take records 0 through n.
    const auto size = static_cast<std::size_t>(records.count()) + 1;
    curve.stress.reserve(size);
    curve.lateralStrain.reserve(size);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(size); ++k) {
        curve.stress.push_back(records[k].axialStress - records[k].confiningPressure);
        curve.lateralStrain.push_back(records[k].radialStrain);
    }
    curve.axialStrain = evaluation.axialStrain;
    curve.start = evaluation.marks.k1;
    curve.peak = evaluation.marks.kp;
    // Stress in Pa over strain as a fraction gives Pa per unit strain, and dividing by 10⁹ gives
    // GPa.
    curve.gpaPerUnit = 1.0 / paPerGpa;
    return curve;
}

} // namespace tobu::labtest
