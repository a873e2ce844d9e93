#pragma once
// The contour data table: one grid point per line of numbers, read as record files are read
// (record_file.h) with the plotter's capacities (10,000,000 items, 1,000,000 rows, 50
// columns). Cells are Singles; column 0 and columns past the items per line read 0.

#include "shell/numeric_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tobu::contour {

inline constexpr std::int32_t kTableColumns = 50;

shell::NumericTable loadContourTable(const std::string& path);
// The same from a file already opened: its items are read in blocks, never held whole.
shell::NumericTable loadContourTable(shell::InputFile& file, const std::string& path);

// A column number the table can be asked for: 0 to 50. Anything else raises subscript out
// of range, naming `what` ("the z column") and the number.
std::size_t checkedColumn(std::int32_t column, std::string_view what);

} // namespace tobu::contour
