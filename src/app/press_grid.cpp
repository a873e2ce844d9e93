/*
 * Parses, checks and runs the table steps of `tobu press`, and lists every table's cells for its
 * before-and-after comparison. parseGridStep reads only the step's shape, gridStepProblem checks
 * it against the window, and runGridStep assumes that check passed.
 */
#include "app/press_grid.h"

#include "shell/ui/data_grid.h"
#include "shell/ui/tool_window.h"

#include <algorithm>
#include <charconv>

namespace tobu::app {

namespace {

// A whole number from 1 up, written in plain digits.
std::optional<int> ordinal(std::string_view text) {
    int value = 0;
    // from_chars takes plain decimal digits: "3" and "03" give 3, while "+3", "3a", "0", "-3" and
    // a number too large for int are refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

ui::DataGrid* gridOf(const ui::ToolWindow& window, const std::string& name) {
    return window.findChild<ui::DataGrid*>(QString::fromStdString(name));
}

std::string cellName(const std::string& grid, int row, int column) {
    return grid + "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

} // namespace

// "Grid1(2,3)=x" gives grid Grid1, row 2, column 3, text x; "Grid1(2)" gives row 2 with column 0
// and no text; "Grid1(2)=x" and "Grid1(2,3)" are refused.
std::optional<GridStep> parseGridStep(const std::string& step) {
    const std::size_t open = step.find('(');
    const std::size_t close = step.find(')');
    // An '=' before '(' makes it a field step such as Text1=f(2), not a table step.
    if (open == std::string::npos || open == 0 || close == std::string::npos || close < open ||
        step.find('=') < open)
        return std::nullopt;
    // Only the first ')' closes the index, so the text may itself hold parentheses: "G(1,1)=a)b"
    // sets a)b.
    const std::string rest = step.substr(close + 1);
    if (!rest.empty() && rest.front() != '=')
        return std::nullopt;
    GridStep parsed;
    parsed.grid = step.substr(0, open);
    const std::string_view inside = std::string_view(step).substr(open + 1, close - open - 1);
    const std::size_t comma = inside.find(',');
    const auto row = ordinal(inside.substr(0, comma));
    if (!row)
        return std::nullopt;
    parsed.row = *row;
    if (comma != std::string_view::npos) {
        const auto column = ordinal(inside.substr(comma + 1));
        if (!column)
            return std::nullopt;
        parsed.column = *column;
    }
    if (!rest.empty())
        parsed.text = rest.substr(1);
    if (parsed.text.has_value() != (parsed.column != 0))
        return std::nullopt; // a cell needs a text, a row takes none
    return parsed;
}

std::optional<std::string> gridStepProblem(const ui::ToolWindow& window, const GridStep& step) {
    const ui::DataGrid* grid = gridOf(window, step.grid);
    if (!grid)
        return "window " + window.name() + " has no table " + step.grid;
    // Row numbers are not checked, since a cell step may add rows; a row step (column 0) always
    // passes this test.
    if (step.column > grid->columns())
        return "table " + step.grid + " has " + std::to_string(grid->columns()) + " columns";
    if (step.column != 0 && grid->isCheckColumn(step.column - 1) && *step.text != "0" &&
        *step.text != "1")
        return "column " + std::to_string(step.column) + " of table " + step.grid +
               " holds check boxes and takes 1 or 0";
    return std::nullopt;
}

void runGridStep(ui::ToolWindow& window, const GridStep& step) {
    ui::DataGrid* grid = gridOf(window, step.grid);
    if (step.column == 0) {
        // A row step past the last row is ignored; rows and columns are 1-based in steps and
        // 0-based in the grid.
        if (step.row <= grid->rows())
            grid->setCurrentCell(step.row - 1, 0);
        return;
    }
    // A cell step grows the table to reach its row: with 2 rows, T(5,1)=x first sets 5 rows.
    grid->setRows(std::max(grid->rows(), step.row));
    grid->setCell(step.row - 1, step.column - 1, *step.text);
}

std::vector<std::pair<std::string, std::string>> gridTexts(const ui::ToolWindow& window) {
    auto grids = window.findChildren<ui::DataGrid*>();
    // Tables are sorted by name so the texts come in a fixed order; each gives NAME.rows, then its
    // cells row by row, named NAME(ROW,COLUMN) from 1.
    std::sort(grids.begin(), grids.end(), [](const ui::DataGrid* a, const ui::DataGrid* b) {
        return a->objectName() < b->objectName();
    });
    std::vector<std::pair<std::string, std::string>> texts;
    for (const ui::DataGrid* grid : grids) {
        const std::string name = grid->objectName().toStdString();
        texts.emplace_back(name + ".rows", std::to_string(grid->rows()));
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->columns(); ++c)
                texts.emplace_back(cellName(name, r + 1, c + 1), grid->cell(r, c));
    }
    return texts;
}

} // namespace tobu::app
