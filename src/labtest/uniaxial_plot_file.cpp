/*
 * Derives a plot-file name from a raw-file name and writes the plot file. deriveOutputName steps
 * back three UTF-8 characters by skipping continuation bytes. writeUniaxialPlotFile checks the
 * path and the row range, then writes three header lines and one zoned row per record through
 * shell::OutputFile, committing only after the last row.
 */
#include "labtest/uniaxial_plot_file.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/output_name.h"
#include "shell/run_time_error.h"
#include "shell/text_output.h"

#include <algorithm>
#include <cstddef>

namespace tobu::labtest {

namespace {

constexpr double percent = 100.0;
// Four 14-column zones, a figure and CR LF: enough room for the rows of lab records, so the
// text grows in one piece.
constexpr std::size_t typicalRowBytes = 72;

bool isContinuationByte(char c) {
    // A UTF-8 continuation byte has the bit pattern 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

} // namespace

std::optional<std::string> deriveOutputName(const std::string& inputName) {
    std::size_t end = inputName.size();
    // Trace: "s1.raw" starts with end at 6, and three steps leave 3, giving "s1." + "plt". For
    // "ab", end reaches 0 before the third step, so there is no name.
    for (int dropped = 0; dropped < 3; ++dropped) {
        if (end == 0)
            return std::nullopt;
        --end;
        while (end > 0 && isContinuationByte(inputName[end]))
            --end;
    }
    return inputName.substr(0, end) + "plt";
}

void writeUniaxialPlotFile(const std::string& path, float diameter, float length, double area,
                           const UniaxialRecords& records,
                           std::span<const double> axialStrainPercent, std::int32_t firstRow,
                           std::int32_t lastRow) {
    shell::checkNotAPattern(path);
    const std::size_t available = std::min(records.size(), axialStrainPercent.size());
    // firstRow is checked only for its sign; lastRow must index both the records and the strains.
    if (firstRow < 0 || lastRow < 0 || static_cast<std::size_t>(lastRow) >= available)
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "plot rows " + shell::numberToText(firstRow) + " to " +
                                      shell::numberToText(lastRow) + " of " + path +
                                      " are not all records");

    shell::OutputFile file(path);
    file.writeLine({uniaxialPlotTitle});
    file.writeLine({"Diamater and length are", shell::formatNumber(diameter, "###0.00"),
                    shell::formatNumber(length, "###0.00")});
    file.writeLine({"Time (s), eA, eC, sA (MPa), Stroke (mm)"});
    const shell::DisplayPattern twoDecimals("####0.00");
    const shell::DisplayPattern sevenDecimals("####0.0000000");
    const shell::DisplayPattern eightDecimals("####0.00000000");
    file.reserve(static_cast<std::size_t>(lastRow - firstRow + 1) * typicalRowBytes);
    for (std::int32_t k = firstRow; k <= lastRow; ++k) {
        const UniaxialRecord& record = records[static_cast<std::size_t>(k)];
        const double stress = shell::checkedDivide(-static_cast<double>(record.load), area,
                                                   "the axial stress -load/area");
        // The stroke is negated so that compression comes out positive, like the stress.
        const float stroke = -record.stroke;
        shell::ZonedLine line = file.line();
        line.item(record.time, twoDecimals);
        // Strains are held in % and written as fractions.
        line.item(axialStrainPercent[static_cast<std::size_t>(k)] / percent, sevenDecimals);
        line.item(static_cast<double>(record.circumferentialStrain) / percent, sevenDecimals);
        line.item(stress, twoDecimals);
        line.item(stroke, eightDecimals);
        line.end();
    }
    // A throw inside the loop never reaches commit.
    file.commit();
}

} // namespace tobu::labtest
