#pragma once
// The reduction of one uniaxial compression test: the peak, the start of loading, three
// straight-line fits between 40 % and 60 % of the peak load, the five properties and the
// composite axial strain (the gauge strain up to the 60 % point, then the stroke strain
// corrected for the machine's own deformation, joined so that the curve is continuous).

#include "labtest/uniaxial_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tobu::labtest {

// The cross-section of a specimen of diameter D mm: D²·3.141593/4 mm², D squared in Double.
double crossSectionArea(float diameter);

struct UniaxialResults {
    double ucs = 0.0;           // MPa
    double youngsModulus = 0.0; // GPa
    double poissonsRatio = 0.0;
    double criticalCompressiveStrain = 0.0; // %
    double criticalTensileStrain = 0.0;     // %, the circumferential strain at the peak
    // One value per record index 0..n, in %, positive in compression; record 0 is 0.
    std::vector<double> compositeAxialStrain;
    // The first record of the plot file: the one before the start of loading. Empty when no
    // record has a load below −99 N: there is then no valid first row.
    std::optional<std::int32_t> firstRow;

    double area = 0.0;               // mm²
    std::int32_t peakRecord = 0;     // kp: the first record with the smallest load; 0 if none
    std::int32_t fitFirstRecord = 0; // k40
    std::int32_t fitLastRecord = 0;  // k60
};

struct UniaxialEvaluation {
    // Empty when a fit stopped the evaluation; message then says why, in the least-squares
    // texts: the too-few-observations message, "Can't calculate errors!" (two records in the
    // fit range) or "ill2" (a fit whose x values do not vary, or vary too little for its
    // slope to be trusted).
    std::optional<UniaxialResults> results;
    std::string message;
};

// Shown in place of the plot file's name when the results came but no record has a load
// below −99 N: the plot rows would have no first row.
inline constexpr const char* noLoadingMessage =
    "No start of loading found: no record has a load below -99 N, so no plot file was written.";

// records[0] is record 0 (all zero), records[1..n] the test; D and L in mm as Singles.
// Errors (RunTimeError): no record 0, subscript out of range; D = 0, division by zero at
// the UCS; L = 0, division by zero (or overflow for 0/0) at the stroke fit; a slope of
// zero where it divides, division by zero; a value that is not finite, overflow.
UniaxialEvaluation evaluateUniaxialTest(const UniaxialRecords& records, float diameter,
                                        float length);

} // namespace tobu::labtest
