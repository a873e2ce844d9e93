#pragma once
// One record file reduced as the tool window's "Go!" reduces it, with the same reader,
// evaluation and plot-file writer, into one row of a results table.
// The plot file goes where the window's "..." would name it: for the uniaxial tool the input
// name with its last three characters replaced by "plt", for the triaxial tool the input
// name with its extension replaced by ".plt".
// Nothing throws: every failure of the file becomes a failed row with its message.

#include "batch/reduce_settings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::batch {

enum class RowStatus { NotRun, Ok, Failed };

// "ok", "failed", "not run".
std::string_view statusText(RowStatus status);

struct ReducedTest {
    std::string file;
    RowStatus status = RowStatus::NotRun;
    // What the window's message field would say after the run: the header lines and an
    // incomplete last line the reader skipped, each on a line of its own, then " was
    // created" after the plot file's name, "Plot file was created", the evaluation's message
    // ("Can't calculate errors!") or the error ("Type mismatch: ..."); without a plot file
    // only the skipped lines, if any.
    std::string message;
    // The figures of figureColumns(tool), in order; empty cells where a figure is not known.
    // All empty unless the status is Ok.
    std::vector<std::optional<double>> figures;
    std::string plotFile; // the plot file written, empty when none
};

// The names of the figure columns of the tool, in order; σ3 and σ1 in MPa come first, so
// that uniaxial (σ3 = 0, σ1 the UCS) and triaxial rows feed a strength envelope alike.
std::span<const std::string_view> figureColumns(Tool tool);
inline constexpr std::size_t sigma3Figure = 0;
inline constexpr std::size_t sigma1Figure = 1;

// The plot file the tool's window would write for this input, or nullopt when the window
// could not name one (a uniaxial name of fewer than three characters).
std::optional<std::string> plotFileFor(Tool tool, const std::string& input);

ReducedTest reduceTestFile(const ToolSettings& settings, const std::string& file, bool writePlot);

} // namespace tobu::batch
