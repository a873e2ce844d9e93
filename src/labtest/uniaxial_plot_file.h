#pragma once
// The plot ("plt") file of a uniaxial compression test: three header lines, then one row
// per record of time, axial strain, circumferential strain (both fractions), axial stress
// in MPa and stroke in mm, each field in a 14-column print zone, lines ended by CR LF.
// Other programs read these files: the header texts stay as they are, misspelling included.

#include "labtest/uniaxial_records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tobu::labtest {

// The first header line; the chart window knows an Instron plot file by it.
inline constexpr const char* uniaxialPlotTitle = "This plt file was converted from raw file.";

// The plot-file name that goes with a raw file: the name without its last three characters,
// followed by "plt" (s1.raw gives s1.plt, data gives dplt). Characters are counted in
// UTF-8, not in bytes. A name of fewer than three characters has no plot-file name.
std::optional<std::string> deriveOutputName(const std::string& inputName);

// Writes rows firstRow..lastRow (firstRow may be 0: record 0 writes zeros in every field).
// diameter and length are the window's Singles, area in mm², axialStrainPercent one value
// per record index (as records), in %, positive in compression.
// The file is written beside the target and renamed over it when complete.
// Errors (RunTimeError): firstRow or lastRow outside the records or the strains, subscript
// out of range; a path that cannot be written or a pattern such as "*.plt", bad file name (an
// older file stays);
// area 0, division by zero; a value that is not finite, overflow.
void writeUniaxialPlotFile(const std::string& path, float diameter, float length, double area,
                           const UniaxialRecords& records,
                           std::span<const double> axialStrainPercent, std::int32_t firstRow,
                           std::int32_t lastRow);

} // namespace tobu::labtest
