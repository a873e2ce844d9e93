/*
 * Turns the text of a plot file into a ChartedTest. The first line selects the tool and its header
 * length. Each non-blank line after the header becomes a Row from its last four fields. curveOf
 * lays the rows out behind a zero record. instronTest or triaxialTest then finds the marked
 * records again from the figures alone.
 */
#include "labtest/plot_file_reader.h"

#include "labtest/triaxial_plot_file.h"
#include "labtest/uniaxial_plot_file.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tobu::labtest {

namespace {

// Both header counts include the title line.
constexpr std::size_t instronHeaderLines = 3;
constexpr std::size_t triaxialHeaderLines = 2;
constexpr double strokeLevel = 0.6;
constexpr double percentPerFraction = 100.0;
constexpr double mpaPerGpa = 1000.0;
// No strain or stress of a test comes near it; below it every sum and product of two figures
// the chart makes stays finite.
constexpr double largestFigure = 1e150;

struct Row {
    double axialStrain;
    double lateralStrain;
    double axialStress;
    // Holds the fourth-to-last field as the stroke or the pressure; only triaxialTest reads it as
    // a pressure.
    double last; // stroke (Instron) or confining pressure (triaxial)
};

// Text ending in a newline adds no empty last line, because the loop stops once the text is used
// up. Every trailing CR is stripped before the line is kept.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

// Only spaces and tabs separate fields. A blank or whitespace-only line gives no words, and
// parsePlotFile skips such lines.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            result.push_back(line.substr(start, i - start));
    }
    return result;
}

Row parseRow(std::string_view line, std::size_t lineNumber, const std::string& name) {
    const auto fields = words(line);
    const std::string where = name + ", line " + std::to_string(lineNumber);
    if (fields.size() < 4)
        throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                  where + ": a row holds at least four numbers");
    std::array<double, 4> values{};
    for (std::size_t j = 0; j < 4; ++j) {
        try {
            // Fields are counted from the end, so the leading time, or any extra leading field, is
            // ignored.
            values[j] = shell::textToDouble(fields[fields.size() - 4 + j]);
        } catch (const shell::RunTimeError& error) {
            // The parse error keeps its kind and gains the file name and line as a prefix.
            throw shell::RunTimeError(error.kind(), where + ": " + error.detail());
        }
        // The negated test also rejects NaN and infinities.
        if (!(std::fabs(values[j]) < largestFigure))
            throw shell::RunTimeError(shell::ErrorKind::Overflow,
                                      where + ": " + std::string(fields[fields.size() - 4 + j]) +
                                          " is too large for a strain or a stress");
    }
    return {values[0], values[1], values[2], values[3]};
}

// The search skips the zero record. Its first candidate is index 1 even when that stress is
// negative, and the strict comparison keeps the first of equal maxima: {0, 5, 7, 7} gives 2.
std::int32_t firstOfGreatest(const std::vector<double>& values) {
    std::int32_t best = 0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (best == 0 || values[k] > values[static_cast<std::size_t>(best)])
            best = static_cast<std::int32_t>(k);
    return best;
}

// Index 0 is the zero record the moduli expect before the first row.
StressStrainCurve curveOf(const std::vector<Row>& rows, bool differential) {
    StressStrainCurve curve;
    curve.stress.push_back(0.0);
    curve.axialStrain.push_back(0.0);
    curve.lateralStrain.push_back(0.0);
    for (const Row& row : rows) {
        // Triaxial stress becomes differential by subtracting the confining pressure of the same
        // row.
        curve.stress.push_back(differential ? row.axialStress - row.last : row.axialStress);
        curve.axialStrain.push_back(row.axialStrain);
        curve.lateralStrain.push_back(row.lateralStrain);
    }
    // MPa per unit strain → GPa.
    curve.gpaPerUnit = 1.0 / mpaPerGpa;
    return curve;
}

ChartedTest instronTest(const std::vector<Row>& rows) {
    ChartedTest test;
    test.tool = TestTool::Instron;
    test.curve = curveOf(rows, false);
    test.percentPerStrain = percentPerFraction;
    // Loading is measured from record 1, because the Instron file begins at that record.
    test.curve.start = 1;
    test.curve.peak = firstOfGreatest(test.curve.stress);
    const double peak = test.curve.stress[static_cast<std::size_t>(test.curve.peak)];
    // The loop runs only while strokeFrom is still 0, so the first stress strictly above 60 % of
    // the peak sets it. With an 80 MPa peak, that is the first row above 48 MPa.
    for (std::size_t k = 1; k < test.curve.stress.size() && test.strokeFrom == 0; ++k)
        if (test.curve.stress[k] > strokeLevel * peak)
            test.strokeFrom = static_cast<std::int32_t>(k);
    return test;
}

ChartedTest triaxialTest(const std::vector<Row>& rows) {
    ChartedTest test;
    test.tool = TestTool::Triaxial;
    test.curve = curveOf(rows, true);
    test.percentPerStrain = percentPerFraction;
    std::vector<double> axialStress{0.0};
    for (const Row& row : rows)
        axialStress.push_back(row.axialStress);
    // The triaxial peak is taken on the axial stress, not on the differential stress stored in the
    // curve.
    test.curve.peak = firstOfGreatest(axialStress);
    const auto n = static_cast<std::int32_t>(rows.size());
    std::int32_t k1 = 1;
    while (k1 <= n && !(test.curve.stress[static_cast<std::size_t>(k1)] > deviatoricThresholdMpa))
        ++k1;
    // If no differential stress passes the threshold, k1 ends at n + 1 and none of the marks or
    // the start are set.
    if (k1 <= n) {
        // Curve record k is row k − 1, so the pressure is read at the row where deviatoric loading
        // starts.
        const double pressure = rows[static_cast<std::size_t>(k1 - 1)].last;
        std::int32_t k0 = k1;
        // The backward search includes k1 itself. If no row qualifies, k0 ends at 0.
        while (k0 >= 1 && !(rows[static_cast<std::size_t>(k0 - 1)].axialStress <
                            pressure - deviatoricThresholdMpa))
            --k0;
        test.deviatoricStart = k1;
        test.hydrostaticEnd = k0;
        test.curve.start = k1;
    }
    return test;
}

} // namespace

ChartedTest parsePlotFile(std::string_view text, const std::string& name) {
    const auto all = lines(text);
    const std::string_view title = all.empty() ? std::string_view() : all.front();
    bool instron = false;
    std::size_t header = 0;
    // The title must match exactly once trailing CRs are stripped; leading or trailing spaces make
    // it fail.
    if (title == uniaxialPlotTitle) {
        instron = true;
        header = instronHeaderLines;
    } else if (title == triaxialPlotTitle) {
        header = triaxialHeaderLines;
    } else {
        throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                  name + ": the first line is the title of neither lab tool's "
                                         "plot file");
    }
    std::vector<Row> rows;
    // Header lines are skipped by position, even when blank. Error line numbers count every line
    // from 1.
    for (std::size_t i = header; i < all.size(); ++i)
        if (!words(all[i]).empty())
            rows.push_back(parseRow(all[i], i + 1, name));
    if (rows.empty())
        throw shell::RunTimeError(shell::ErrorKind::InputPastEnd,
                                  name + ": no rows after the header");
    return instron ? instronTest(rows) : triaxialTest(rows);
}

ChartedTest readPlotFile(const std::string& path) {
    // The path doubles as the name in every error message.
    return parsePlotFile(shell::readWholeFile(path, maxPlotFileBytes), path);
}

} // namespace tobu::labtest
