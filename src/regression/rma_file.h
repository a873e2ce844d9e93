#pragma once
// Loading a data file into the reduced major axis window's table.

#include "regression/rma_table.h"
#include "shell/record_file.h"

#include <cstddef>
#include <string>

namespace tobu::regression {

struct RmaCounts {
    std::size_t lines = 0;        // rows of the table that the load filled
    std::size_t itemsPerLine = 0; // the items of every line of numbers
    shell::SkippedLines skipped;  // header lines and a dropped last line, for the user
};

// Reads the file as record files are read (record_file.h) under the tool's rules (200,000
// items, a 16-bit item counter, 10000 rows, 200 columns) and folds its lines into the
// table, which keeps every cell the fold does not reach. Errors (RunTimeError, naming the
// path): those of loadNumericTable, raised before the table changes, so a failed load
// leaves it as it was.
RmaCounts loadRmaTable(RmaTable& table, const std::string& path);

} // namespace tobu::regression
