#pragma once
// The triaxial plot file: two header lines, then one row of five fields per record in
// 14-column print zones, lines ended by CR LF. It is written to a temporary file and renamed
// over the target when complete.

#include "labtest/triaxial_records.h"

#include <cstdint>
#include <span>
#include <string>

namespace tobu::labtest {

inline constexpr const char* triaxialPlotTitle = "Triaxial plt file created by tobu.";
inline constexpr const char* triaxialPlotHeadings = "Time (s), eA, eR, sA(MPa), pC(MPa)";

// Rows for records 1..n: time, the adjusted axial strain (axialStrain[k], indexed by record
// number), the radial strain, the axial stress and the confining pressure in MPa.
// Errors (RunTimeError): a path holding a wildcard (* or ?) names no file, bad file name; the
// errors of OutputFile::commit; n past the records or the strains, subscript out of range.
void writeTriaxialPlotFile(const std::string& path, const TriaxialRecords& records,
                           std::span<const double> axialStrain, std::int32_t n);

} // namespace tobu::labtest
