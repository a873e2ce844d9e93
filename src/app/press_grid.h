#pragma once
// The steps of `tobu press` that reach a table (a DataGrid) of the window:
//   NAME(ROW,COLUMN)=TEXT  sets a cell, rows and columns counted from 1; a row past the end
//                          adds empty rows up to it; a check-box column takes 1 or 0
//   NAME(ROW)              makes ROW the current row (what "Remove row" removes)
// and what a click changed in the tables, as lines: "NAME(ROW,COLUMN)<TAB>TEXT" for each
// changed or new cell, and "NAME.rows<TAB>COUNT" when the number of rows changed.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tobu::ui {
class DataGrid;
class ToolWindow;
} // namespace tobu::ui

namespace tobu::app {

struct GridStep {
    std::string grid;
    int row = 0;    // from 1
    int column = 0; // from 1; 0 for a step that only makes the row current
    std::optional<std::string> text;
};

// The step read as a table step, or nullopt when it has no table step's form.
std::optional<GridStep> parseGridStep(const std::string& step);

// What is wrong with the step on this window, or nullopt when it can run.
std::optional<std::string> gridStepProblem(const ui::ToolWindow& window, const GridStep& step);

void runGridStep(ui::ToolWindow& window, const GridStep& step);

// Every cell of every table of the window, as "NAME(ROW,COLUMN)" or "NAME.rows" and the text,
// tables in the order of their names, cells row by row.
std::vector<std::pair<std::string, std::string>> gridTexts(const ui::ToolWindow& window);

} // namespace tobu::app
