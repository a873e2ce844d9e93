#pragma once
// Loading a data file into the reduced major axis window's table.

#include "regression/rma_table.h"

#include <cstddef>
#include <string>

namespace tobu::regression {

struct RmaCounts {
    std::size_t lines = 0;        // rows of the table that the load filled
    std::size_t itemsPerLine = 0; // item count ÷ line count, rounded half to even
};

// Reads the file under the tool's rules (200,000 items, 16-bit item and line counters,
// 10000 rows, 200 columns) and folds its items into the table, which keeps every cell the
// fold does not reach. Errors (RunTimeError, naming the path): those of loadNumericTable,
// raised before the table changes, so a failed load leaves it as it was.
RmaCounts loadRmaTable(RmaTable& table, const std::string& path);

} // namespace tobu::regression
