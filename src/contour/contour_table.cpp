/*
 * Binds the generic table loader and parser to the contour rules, and checks a column number
 * before any column is read.
 */
#include "contour/contour_table.h"

#include "shell/run_time_error.h"

namespace tobu::contour {

shell::NumericTable loadContourTable(const std::string& path) {
    return shell::loadNumericTable(path, shell::contourTableRules());
}

shell::NumericTable parseContourTable(std::string_view bytes, const std::string& path) {
    return shell::parseNumericTable(bytes, path, shell::contourTableRules());
}

// Column 0 passes, because it reads zeros; 51 or −1 raise subscript out of range, naming `what`
// and the number.
std::size_t checkedColumn(std::int32_t column, std::string_view what) {
    if (column < 0 || column > kTableColumns)
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  std::string(what) + " " + std::to_string(column) +
                                      " is not a column of the table (0 to 50)");
    return static_cast<std::size_t>(column);
}

} // namespace tobu::contour
