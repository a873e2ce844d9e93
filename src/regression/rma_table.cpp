/*
 * Keeps the reduced major axis table as a row-major float vector that grows only as far as writes
 * reach, and folds a file's flat item list into it. Every access first checks its indices against
 * the fixed capacity; reads outside the grown storage give 0, and writes grow it. The fold checks
 * its counts, grows the storage once, fills it cell by cell, and records the counts last.
 */
#include "regression/rma_table.h"

#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <string>

namespace tobu::regression {

using shell::ErrorKind;
using shell::RunTimeError;

namespace {

// Checks only against the capacity, so row or column 0 passes here and each caller decides what 0
// means.
void requireWithin(std::size_t row, std::size_t column) {
    if (row > RmaTable::maxRow || column > RmaTable::maxColumn)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the table holds rows 0 to 10000 and columns 0 to 200");
}

std::string countText(std::size_t count) {
    return shell::numberToText(static_cast<double>(count));
}

} // namespace

float RmaTable::cell(std::size_t row, std::size_t column) const {
    requireWithin(row, column);
    // Index 0, or any index within capacity but beyond the grown storage, reads 0, so a cell never
    // written needs no storage.
    if (row == 0 || column == 0 || row > rows_ || column > columns_)
        return 0.0f;
    // Row-major with stride columns_: with 3 columns, row 2 column 1 is element (2 − 1)·3 + 0 = 3.
    return cells_[(row - 1) * columns_ + (column - 1)];
}

void RmaTable::setCell(std::size_t row, std::size_t column, float value) {
    requireWithin(row, column);
    if (row == 0 || column == 0)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "row 0 and column 0 of the table are never filled");
    // Growing before the write keeps every cell already held when a write lands past the storage.
    growTo(row, column);
    cells_[(row - 1) * columns_ + (column - 1)] = value;
}

void RmaTable::setCounts(std::size_t lines, std::size_t itemsPerLine) {
    requireWithin(lines, itemsPerLine);
    lines_ = lines;
    itemsPerLine_ = itemsPerLine;
}

void RmaTable::growTo(std::size_t rows, std::size_t columns) {
    requireWithin(rows, columns);
    // Growth is needed only when either count rises; a call within the storage changes nothing.
    if (rows <= rows_ && columns <= columns_)
        return;
    const std::size_t newRows = std::max(rows, rows_);
    const std::size_t newColumns = std::max(columns, columns_);
    std::vector<float> grown(newRows * newColumns, 0.0f);
    // The stride changes with the column count, so each old row is copied to its new offset.
    // Growing 2 × 3 to 2 × 5 moves row 2 from elements 3..5 to 5..7, and the new cells stay 0.
    for (std::size_t r = 0; r < rows_; ++r)
        std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(r * columns_), columns_,
                    grown.begin() + static_cast<std::ptrdiff_t>(r * newColumns));
    // rows_ and columns_ change only after the copy, which still needs the old stride.
    cells_ = std::move(grown);
    rows_ = newRows;
    columns_ = newColumns;
}

void foldItemsIntoRmaTable(RmaTable& table, std::span<const float> items, std::size_t lines,
                           std::size_t itemsPerLine) {
    // Both counts are checked before growTo, so the table is untouched when either is too large.
    if (lines > RmaTable::maxRow)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file has " + countText(lines) + " lines; the table holds 10000");
    if (itemsPerLine > RmaTable::maxColumn)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file has " + countText(itemsPerLine) +
                               " items per line; the table holds 200");
    // The storage grows once to the full size, so the setCell calls below never reallocate.
    table.growTo(lines, itemsPerLine);
    for (std::size_t j = 1; j <= lines; ++j) {
        for (std::size_t k = 1; k <= itemsPerLine; ++k) {
            // Items are numbered from 1 in the rule but indexed from 0 in the span: with 3 items
            // per line, row 2 column 1 takes item 4, at index 3.
            const std::size_t index = k + (j - 1) * itemsPerLine - 1;
            // When the list is shorter than lines × itemsPerLine, the rest of the folded cells
            // become 0 instead of keeping older values.
            table.setCell(j, k, index < items.size() ? items[index] : 0.0f);
        }
    }
    // Cells outside rows 1..lines or columns 1..itemsPerLine are not touched and keep the values
    // of an earlier, larger load.
    table.setCounts(lines, itemsPerLine);
}

} // namespace tobu::regression
