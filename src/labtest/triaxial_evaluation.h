#pragma once
// The reduction of one triaxial test: the start of deviatoric loading and the end of the last
// hydrostatic stretch, two straight-line fits between 40 % and 60 % of the peak differential
// stress, and the axial-strain curve rebuilt from three pieces: the radial strain up to the
// end of the hydrostatic stretch (isotropic deformation), Hooke's law with the fitted E and ν
// in the stretch between, and the shifted stroke strain from the start of deviatoric loading.

#include "labtest/triaxial_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tobu::labtest {

struct TriaxialResults {
    double peakStrength = 0.0;  // MPa
    double youngsModulus = 0.0; // GPa
    double poissonsRatio = 0.0;
    double criticalCompressiveStrain = 0.0; // %
    double criticalExtensileStrain = 0.0;   // %
};

// What the searches found; a search that finds nothing leaves 0.
struct TriaxialMarks {
    std::int32_t k1 = 0;  // start of deviatoric loading
    std::int32_t k0 = 0;  // last record of the hydrostatic stretch
    std::int32_t kp = 0;  // peak record
    std::int32_t k40 = 0; // first record of the fit range
    std::int32_t k60 = 0; // last record of the fit range
    double E = 0.0;       // Young's modulus, Pa
    double nu = 0.0;      // Poisson's ratio
    double de = 0.0;      // elastic axial strain from the end of the hydrostatic stretch to k1
    double shift = 0.0;   // added to the axial strain from k1 on
};

struct TriaxialEvaluation {
    // Empty when the evaluation completed; otherwise the text to show in place of results
    // (the least-squares messages, "ill2", or a zero slope), and nothing else is valid.
    std::string message;
    TriaxialResults results;
    // The adjusted axial strain of records 0..n (record 0 stays 0).
    std::vector<double> axialStrain;
    TriaxialMarks marks;

    bool completed() const { return message.empty(); }
};

// Shown when a fit's slope is exactly zero, so E, ν and the bridge are undefined.
inline constexpr const char* zeroAxialSlopeMessage =
    "The axial fit gave a zero slope (Young's modulus 0): no results.";
inline constexpr const char* zeroRadialSlopeMessage =
    "The radial fit gave a zero slope: Poisson's ratio is undefined, no results.";

// epslPa: the start-of-loading threshold in Pa.
// Errors (RunTimeError): a result that does not fit a Double, overflow.
TriaxialEvaluation evaluateTriaxialTest(const TriaxialRecords& records, double epslPa);

} // namespace tobu::labtest
