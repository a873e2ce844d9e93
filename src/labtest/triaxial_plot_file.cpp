#include "labtest/triaxial_plot_file.h"

#include "shell/number_text.h"
#include "shell/output_name.h"
#include "shell/run_time_error.h"
#include "shell/text_output.h"

#include <cstddef>

namespace tobu::labtest {

using shell::formatNumber;

namespace {

constexpr double paPerMPa = 1000000.0;

} // namespace

void writeTriaxialPlotFile(const std::string& path, const TriaxialRecords& records,
                           std::span<const double> axialStrain, std::int32_t n) {
    shell::checkNotAPattern(path);
    if (n < 0 || n > records.count() || static_cast<std::size_t>(n) >= axialStrain.size())
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "the plot file has fewer records than rows to write");
    shell::OutputFile file(path);
    file.writeLine({triaxialPlotTitle});
    file.writeLine({triaxialPlotHeadings});
    const shell::DisplayPattern twoDecimals("####0.00");
    const shell::DisplayPattern sevenDecimals("####0.0000000");
    for (std::int32_t k = 1; k <= n; ++k) {
        const TriaxialRecord& record = records[k];
        const std::string time = formatNumber(record.time, twoDecimals);
        const std::string ea =
            formatNumber(axialStrain[static_cast<std::size_t>(k)], sevenDecimals);
        const std::string er = formatNumber(record.radialStrain, sevenDecimals);
        const std::string sa = formatNumber(record.axialStress / paPerMPa, twoDecimals);
        const std::string pc = formatNumber(record.confiningPressure / paPerMPa, twoDecimals);
        file.writeLine({time, ea, er, sa, pc});
    }
    file.commit();
}

} // namespace tobu::labtest
