#pragma once
// Contour tables built in memory, row by row, for the core tests.

#include "shell/numeric_table.h"

#include <initializer_list>

namespace tobu::contour::test {

inline shell::NumericTable tableOf(std::initializer_list<std::initializer_list<float>> rows) {
    shell::LargeArray<float> items;
    for (const auto& row : rows)
        items.insert(items.end(), row.begin(), row.end());
    return shell::NumericTable(std::move(items), rows.size());
}

// The three-row example: (0, 0, 0), (1, 0, 5), (0, 1, 10).
inline shell::NumericTable threeRows() {
    return tableOf({{0, 0, 0}, {1, 0, 5}, {0, 1, 10}});
}

} // namespace tobu::contour::test
