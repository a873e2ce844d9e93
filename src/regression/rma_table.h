#pragma once
// The reduced major axis window's table: 32-bit cells at rows 0..10000 and columns 0..200,
// kept from one load to the next. A load overwrites only the cells it folds into; every
// other cell keeps what an earlier load left, and a cell never loaded reads 0. Storage
// grows to the rows and columns actually loaded, not to the capacity.

#include "shell/numeric_table.h"

#include <cstddef>
#include <span>
#include <vector>

namespace tobu::regression {

class RmaTable {
public:
    static constexpr std::size_t maxRow = 10000;
    static constexpr std::size_t maxColumn = 200;

    // Row 0..maxRow, column 0..maxColumn; any other index is subscript out of range.
    float cell(std::size_t row, std::size_t column) const;
    // Row 1..maxRow, column 1..maxColumn; any other index is subscript out of range.
    void setCell(std::size_t row, std::size_t column, float value);

    // The counts of the last load.
    std::size_t lines() const { return lines_; }
    std::size_t itemsPerLine() const { return itemsPerLine_; }
    void setCounts(std::size_t lines, std::size_t itemsPerLine);

    // Makes room for rows 1..rows and columns 1..columns at once, keeping every cell.
    void growTo(std::size_t rows, std::size_t columns);

private:
    std::vector<float> cells_; // rows 1..rows_, columns 1..columns_, row by row
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::size_t lines_ = 0;
    std::size_t itemsPerLine_ = 0;
};

// Folds items into rows 1..lines and columns 1..itemsPerLine: row j, column k takes item
// k + (j − 1)·itemsPerLine (counted from 1), and 0 past the last item. Then records the
// two counts. More than 10000 lines or 200 items per line is subscript out of range,
// raised before any cell changes, so a failed load leaves the table as it was.
void foldItemsIntoRmaTable(RmaTable& table, std::span<const float> items, std::size_t lines,
                           std::size_t itemsPerLine);

// A loaded file, folded by its own line count and items per line.
inline void foldIntoRmaTable(RmaTable& table, const shell::NumericTable& loaded) {
    foldItemsIntoRmaTable(table, loaded.items(), loaded.lineCount(), loaded.columns());
}

} // namespace tobu::regression
