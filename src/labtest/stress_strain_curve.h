#pragma once
// A reduced test as a curve: the stress and the two strains of every record, after the
// evaluation's corrections, with the records where loading starts and where the peak is.
// For a uniaxial test the stress is the axial stress in MPa and the axial strain the
// composite strain in %; for a triaxial test the stress is the differential stress σ1 − p in
// Pa and the axial strain the adjusted εa, a fraction. Moduli read in the curve's own units
// become GPa through gpaPerUnit.

#include "labtest/triaxial_evaluation.h"
#include "labtest/uniaxial_evaluation.h"

#include <cstdint>
#include <vector>

namespace tobu::labtest {

struct StressStrainCurve {
    // Indexed by record number 0..n, compression positive for stress and axial strain.
    std::vector<double> stress;
    std::vector<double> axialStrain;
    std::vector<double> lateralStrain; // circumferential or radial, as the evaluation reads it
    std::int32_t start = 0;            // the record loading is measured from
    std::int32_t peak = 0;             // the peak record as the evaluation found it
    double gpaPerUnit = 1.0;           // slope of stress over strain → GPa
};

// The records of a completed uniaxial evaluation. Loading is measured from the record before
// the first load below −99 N (the plot file's first row and the stroke's origin), or from
// record 0 when no load is below it.
StressStrainCurve uniaxialCurve(const UniaxialRecords& records, const UniaxialResults& results);

// The records of a completed triaxial evaluation. Loading is measured from k1, where the
// deviatoric loading starts (record 0 when the differential stress never passed EPSL): the
// records before it belong to the hydrostatic stretch and its bridge.
StressStrainCurve triaxialCurve(const TriaxialRecords& records,
                                const TriaxialEvaluation& evaluation);

} // namespace tobu::labtest
