/*
 * Carries one triaxial reduction through the name check, reading, evaluation, display and plot
 * writing, leaving in TriaxialRun everything a caller reports afterwards.
 */
#include "labtest/triaxial_run.h"

#include "labtest/triaxial_plot_file.h"
#include "shell/output_name.h"
#include "shell/record_file.h"

namespace tobu::labtest {

TriaxialRun runTriaxialTest(
    const std::string& input, const std::optional<std::string>& plot,
    const std::function<TriaxialSettings()>& settings,
    const std::function<void(const TriaxialRecords&, const TriaxialEvaluation&)>& shown) {
    if (plot)
        shell::checkOutputIsNotInput(input, *plot);
    const TriaxialSettings s = settings();
    TriaxialRun run;
    // Stored before evaluation so that the returned run still holds the records and the skipped
    // lines when evaluation stops short.
    run.file = readTriaxialRecords(input, s);
    const TriaxialRecords& records = run.file.records;
    run.evaluation = evaluateTriaxialTest(records, deriveTriaxialConstants(s).epslPa);
    if (!run.evaluation.completed()) {
        run.message = shell::withSkippedLines(run.file.skipped, run.evaluation.message);
        return run;
    }
    if (shown)
        shown(records, run.evaluation);
    if (!plot) {
        run.message = shell::describeSkippedLines(run.file.skipped);
        return run;
    }
    // Writes one row per record, with the evaluation's axial strain indexed by record number;
    // plotWritten is set only once this returns.
    writeTriaxialPlotFile(*plot, records, run.evaluation.axialStrain, records.count());
    run.plotWritten = true;
    run.message = shell::withSkippedLines(run.file.skipped, "Plot file was created");
    return run;
}

} // namespace tobu::labtest
