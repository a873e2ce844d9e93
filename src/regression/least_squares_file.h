#pragma once
// The least-squares tool's data file: nline and ncol, then for every observation its ncol
// coefficients and its observed value. Items are delimited as in every numeric file
// (blanks, one comma or a line end; line structure carries no meaning), but each keeps its
// full Double value instead of being rounded to a Single. Items after the last one needed
// are never read.

#include <cstdint>
#include <string>
#include <vector>

namespace tobu::regression {

// Capacities of the tool, as its help text announces them.
inline constexpr std::int32_t maxObservations = 10000; // nline
inline constexpr std::int32_t maxUnknowns = 6;         // ncol

struct LeastSquaresFile {
    std::int32_t nline = 0;
    std::int32_t ncol = 0;
    std::vector<double> A; // nline rows of ncol coefficients, row-major
    std::vector<double> B; // nline observed values
};

// Reads the items the counts call for and no more, keeping the values only, then checks
// them, in this order, each detail naming the path:
// - the file errors of InputFile (numeric_file.h); an item longer than a line may be,
//   subscript out of range;
// - a count that is not a number, type mismatch; one too large for a Long, overflow;
//   a count is rounded to a whole number, halves to the even one;
// - fewer items than the counts call for, input past end of file;
// - nline outside 0..10000 or ncol outside 0..6, subscript out of range;
// - a coefficient or observed value that is not a number, type mismatch, or one that does
//   not fit a Double, overflow; the detail gives its line, its place in the line and its
//   text, and names nline and ncol. A file that ends early is told by its last line and the
//   items the counts call for.
// So a file that fails never yields part of a result.
LeastSquaresFile readLeastSquaresFile(const std::string& path);

} // namespace tobu::regression
