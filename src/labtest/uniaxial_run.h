#pragma once
// The Instron window's "Go!" without the window, for the window and for batch reduction
// alike: the plot file's name checked, the raw file read and evaluated, the plot file
// written, and the message field's text.

#include "labtest/uniaxial_evaluation.h"
#include "labtest/uniaxial_records.h"

#include <functional>
#include <optional>
#include <string>

namespace tobu::labtest {

struct UniaxialSettings {
    float diameter = 30.0f; // mm
    float length = 60.0f;   // mm
    double loadFactor = kiloNewtonLoadFactor;
};

struct UniaxialRun {
    UniaxialRecordFile file;
    UniaxialEvaluation evaluation;
    bool plotWritten = false;
    // The message field's text after the run: the lines the load skipped, then the outcome
    // (the evaluation's message, noLoadingMessage, or the plot file's name and " was
    // created"); without a plot file to write and with results, the skipped lines alone.
    std::string message;
};

// Refuses a plot file that is the input (checkOutputIsNotInput), then takes the settings:
// a window reads its fields there, so a wrong name is told before a wrong field. Reads and
// evaluates the input; with results, calls shown (a window shows the figures before the
// plot file is written, so they stay when writing fails), then writes the plot file when one
// is named and the records have a start of loading.
// Errors (RunTimeError): those of the check, of settings, readUniaxialRecords,
// evaluateUniaxialTest and writeUniaxialPlotFile.
UniaxialRun runUniaxialTest(
    const std::string& input, const std::optional<std::string>& plot,
    const std::function<UniaxialSettings()>& settings,
    const std::function<void(const UniaxialRecords&, const UniaxialResults&)>& shown = {});

} // namespace tobu::labtest
