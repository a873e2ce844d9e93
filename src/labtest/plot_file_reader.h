#pragma once
// Reading a plot file of either lab tool back as a test to chart. The first line tells the
// tool: "This plt file was converted from raw file." for the Instron tool (three header
// lines), "Triaxial plt file created by tobu." for the triaxial tool (two). Every row after
// the header holds the axial strain, the lateral strain (fractions), the axial stress (MPa)
// and the stroke (mm) or the confining pressure (MPa) as its last four fields; the time
// before them is not needed. Lines may end in CR LF or LF; blank lines are skipped.
//
// The file keeps only the figures, so the records the evaluation marked are found again from
// them by the evaluation's own rules:
// - Instron: the file starts at the record loading is measured from; the peak is the first
//   row of the greatest stress and the stroke takes over at the first row above 60 % of it.
// - triaxial: the peak is the first row of the greatest axial stress; deviatoric loading
//   starts at the first row whose differential stress passes deviatoricThresholdMpa, and the
//   hydrostatic stretch ends, searching back from there, at the first row whose axial stress
//   is below the pressure there less the threshold. The threshold is the window's default,
//   since the file does not record the one the run used.
// The stresses are the file's two-decimal figures, so moduli read back agree with the run's
// to the rounding of the file.

#include "labtest/charted_test.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tobu::labtest {

inline constexpr double deviatoricThresholdMpa = 1.0;

// The largest plot file read: the Instron tool's 99,999 rows take under 10 MB, so anything
// far beyond is no plot file and is refused before it takes the memory.
inline constexpr std::size_t maxPlotFileBytes = 64 * 1024 * 1024;

// Errors (RunTimeError): a file that cannot be read or is larger than maxPlotFileBytes, as
// readWholeFile; a first line that is neither title, or a row without four numbers at its
// end, type mismatch naming the line; a figure of 1e150 or more, overflow naming the line; no
// row at all, input past end.
ChartedTest parsePlotFile(std::string_view text, const std::string& name);
ChartedTest readPlotFile(const std::string& path);

} // namespace tobu::labtest
