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

// One column of the table read row after row, numbered from 0, as NumericTable::cell reads
// it but with the column checked once: a column the table does not have, and a row past its
// lines, read 0. Inline: a map reads a million rows.
class ColumnReader {
public:
    ColumnReader(const shell::NumericTable& table, std::size_t column) : rows_(table.lineCount()) {
        if (column >= 1 && column <= table.columns()) {
            first_ = table.items().data() + column - 1;
            stride_ = table.columns();
        }
    }
    // A column the table does not have reads its one zero over and over: no test per row.
    float at(std::size_t row) const { return row < rows_ ? inTable(row) : 0.0f; }
    // A row below the table's line count.
    float inTable(std::size_t row) const { return first_[row * stride_]; }

private:
    static constexpr float kZero = 0.0f;
    const float* first_ = &kZero;
    std::size_t stride_ = 0;
    std::size_t rows_;
};

// A column number the table can be asked for: 0 to 50. Anything else raises subscript out
// of range, naming `what` ("the z column") and the number.
std::size_t checkedColumn(std::int32_t column, std::string_view what);

} // namespace tobu::contour
