/*
 * Runs a uniaxial test from start to end. It checks the plot name, takes the settings, then reads
 * and evaluates the records. It hands the results to shown, and writes the plot file only when one
 * is named and loading has a start. Every return sets run.message.
 */
#include "labtest/uniaxial_run.h"

#include "labtest/uniaxial_plot_file.h"
#include "shell/output_name.h"
#include "shell/record_file.h"

namespace tobu::labtest {

UniaxialRun
runUniaxialTest(const std::string& input, const std::optional<std::string>& plot,
                const std::function<UniaxialSettings()>& settings,
                const std::function<void(const UniaxialRecords&, const UniaxialResults&)>& shown) {
    if (plot)
        shell::checkOutputIsNotInput(input, *plot);
    const UniaxialSettings s = settings();
    UniaxialRun run;
    run.file = readUniaxialRecords(input, s.loadFactor);
    const UniaxialRecords& records = run.file.records;
    // told puts the skipped lines ahead of each outcome, so every early return still reports them.
    const auto told = [&](std::string_view outcome) {
        run.message = shell::withSkippedLines(run.file.skipped, outcome);
    };
    run.evaluation = evaluateUniaxialTest(records, s.diameter, s.length);
    if (!run.evaluation.results) {
        told(run.evaluation.message);
        return run;
    }
    const UniaxialResults& results = *run.evaluation.results;
    if (shown)
        shown(records, results);
    if (!results.firstRow) {
        told(noLoadingMessage);
        return run;
    }
    if (!plot) {
        run.message = shell::describeSkippedLines(run.file.skipped);
        return run;
    }
    // records holds record 0 before the n records, so size minus one is the last record's number:
    // 101 elements give lastRow 100.
    const auto lastRow = static_cast<std::int32_t>(records.size() - 1);
    writeUniaxialPlotFile(*plot, s.diameter, s.length, results.area, records,
                          results.compositeAxialStrain, *results.firstRow, lastRow);
    run.plotWritten = true;
    told(*plot + " was created");
    return run;
}

} // namespace tobu::labtest
