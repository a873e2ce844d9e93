/*
 * Writes the rows of a triaxial test as a plot file. It writes the title and the headings first,
 * then one zoned line for each record from 1 to n, and commits the file last. Time, stress and
 * pressure are written with two decimals, and both strains with seven.
 */
#include "labtest/triaxial_plot_file.h"

#include "shell/number_text.h"
#include "shell/output_name.h"
#include "shell/run_time_error.h"
#include "shell/text_output.h"

#include <cstddef>

namespace tobu::labtest {

namespace {

constexpr double paPerMPa = 1000000.0;
// Four 14-column zones, a figure and CR LF: enough room for the rows of lab records, so the
// text grows in one piece.
constexpr std::size_t typicalRowBytes = 72;

} // namespace

void writeTriaxialPlotFile(const std::string& path, const TriaxialRecords& records,
                           std::span<const double> axialStrain, std::int32_t n) {
    shell::checkNotAPattern(path);
    // Record n must exist in the records, and index n must exist in the axial-strain span.
    if (n < 0 || n > records.count() || static_cast<std::size_t>(n) >= axialStrain.size())
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "the plot file has fewer records than rows to write");
    shell::OutputFile file(path);
    file.writeLine({triaxialPlotTitle});
    file.writeLine({triaxialPlotHeadings});
    const shell::DisplayPattern twoDecimals("####0.00");
    const shell::DisplayPattern sevenDecimals("####0.0000000");
    file.reserve(static_cast<std::size_t>(n) * typicalRowBytes);
    // Record 0 is not written; the reader puts its own zero record in front of the rows.
    for (std::int32_t k = 1; k <= n; ++k) {
        const TriaxialRecord& record = records[k];
        shell::ZonedLine line = file.line();
        line.item(record.time, twoDecimals);
        // The axial strain comes from the span passed in, not from the record.
        line.item(axialStrain[static_cast<std::size_t>(k)], sevenDecimals);
        line.item(record.radialStrain, sevenDecimals);
        // Pa are written as MPa to two decimals, so a reader sees the stresses only to 0.01 MPa.
        line.item(record.axialStress / paPerMPa, twoDecimals);
        line.item(record.confiningPressure / paPerMPa, twoDecimals);
        line.end();
    }
    file.commit();
}

} // namespace tobu::labtest
