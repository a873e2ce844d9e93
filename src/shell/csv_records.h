#pragma once
// Splitting comma-separated text (RFC 4180) into records of cells: cells separated by
// commas, records by CR LF, LF or CR; a cell in double quotes may hold commas, line ends
// and doubled quotes (""), which stand for one. Characters after a closing quote up to
// the next comma are kept, as most readers do. A line with nothing on it is no record.
// A quote that is never closed raises type mismatch naming the path and the line where
// its cell starts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::shell {

struct CsvRecord {
    std::vector<std::string> cells;
    std::size_t line = 0; // where the record starts, counted from 1
};

std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& path);

} // namespace tobu::shell
