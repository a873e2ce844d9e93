#pragma once
// The triaxial window's "Go!" without the window, for the window and for batch reduction
// alike: the plot file's name checked, the data file read and evaluated, the plot file
// written, and the message field's text.

#include "labtest/triaxial_evaluation.h"
#include "labtest/triaxial_records.h"
#include "labtest/triaxial_settings.h"

#include <functional>
#include <optional>
#include <string>

namespace tobu::labtest {

struct TriaxialRun {
    TriaxialRecordFile file;
    TriaxialEvaluation evaluation;
    bool plotWritten = false;
    // The message field's text after the run: the lines the load skipped, then the outcome
    // (the evaluation's message or "Plot file was created"); without a plot file to write
    // and with results, the skipped lines alone.
    std::string message;
};

// Refuses a plot file that is the input (checkOutputIsNotInput), then takes the settings:
// a window reads its fields there, so a wrong name is told before a wrong field. Reads and
// evaluates the input; when the evaluation completes, calls shown (a window shows the
// figures before the plot file is written, so they stay when writing fails), then writes the
// plot file when one is named.
// Errors (RunTimeError): those of the check, of settings, readTriaxialRecords,
// evaluateTriaxialTest and writeTriaxialPlotFile.
TriaxialRun runTriaxialTest(
    const std::string& input, const std::optional<std::string>& plot,
    const std::function<TriaxialSettings()>& settings,
    const std::function<void(const TriaxialRecords&, const TriaxialEvaluation&)>& shown = {});

} // namespace tobu::labtest
