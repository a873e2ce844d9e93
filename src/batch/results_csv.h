#pragma once
// The results of a batch as comma-separated values (RFC 4180): a header row, then one row
// per file with the columns file, status, message, the tool's figures (figureColumns) and
// plot_file. A cell holding a comma, a double quote or a line break is quoted, its quotes
// doubled; lines end with CR LF. Figures are the shortest text that reads back as the same
// double; an unknown figure is an empty cell.

#include "batch/reduced_test.h"

#include <string>
#include <vector>

namespace tobu::batch {

std::string csvHeader(Tool tool);
std::string csvRow(Tool tool, const ReducedTest& row);
// The header and every row.
std::string resultsCsv(Tool tool, const std::vector<ReducedTest>& rows);

} // namespace tobu::batch
