/*
 * Builds the batch results as CSV text. csvHeader and csvRow walk the same figureColumns order,
 * and resultsCsv joins the header and one line per row.
 */
#include "batch/results_csv.h"

#include "shell/round_trip_text.h"

namespace tobu::batch {

namespace {

constexpr const char* lineEnd = "\r\n";

// Quotes only when needed: a"b becomes "a""b", and text with none of the four characters passes
// unchanged.
std::string cell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string csvHeader(Tool tool) {
    std::string header = "file,status,message";
    for (const std::string_view column : figureColumns(tool))
        header += "," + std::string(column);
    return header + ",plot_file" + lineEnd;
}

std::string csvRow(Tool tool, const ReducedTest& row) {
    std::string line =
        cell(row.file) + ',' + std::string(statusText(row.status)) + ',' + cell(row.message);
    // Loops over the tool's columns rather than the row's figures, so a row with no figures still
    // gets one empty cell per column and every line matches the header.
    for (std::size_t i = 0; i < figureColumns(tool).size(); ++i) {
        line += ',';
        if (i < row.figures.size() && row.figures[i])
            line += shell::roundTripText(*row.figures[i]);
    }
    return line + ',' + cell(row.plotFile) + lineEnd;
}

std::string resultsCsv(Tool tool, const std::vector<ReducedTest>& rows) {
    std::string text = csvHeader(tool);
    for (const ReducedTest& row : rows)
        text += csvRow(tool, row);
    return text;
}

} // namespace tobu::batch
