#include "batch/reduced_test.h"

#include "labtest/moduli.h"
#include "labtest/triaxial_evaluation.h"
#include "labtest/triaxial_plot_file.h"
#include "labtest/uniaxial_evaluation.h"
#include "labtest/uniaxial_plot_file.h"
#include "shell/output_name.h"
#include "shell/record_file.h"
#include "shell/run_time_error.h"

#include <filesystem>
#include <new>

namespace tobu::batch {

namespace {

constexpr double paPerMPa = 1000000.0;

constexpr std::string_view uniaxialColumns[] = {
    "sigma3_mpa",
    "sigma1_mpa",
    "ucs_mpa",
    "youngs_modulus_gpa",
    "poissons_ratio",
    "critical_compressive_strain_pct",
    "critical_tensile_strain_pct",
    "e_tangent50_gpa",
    "e_secant50_gpa",
    "e_average_gpa",
};

constexpr std::string_view triaxialColumns[] = {
    "sigma3_mpa",
    "sigma1_mpa",
    "youngs_modulus_gpa",
    "poissons_ratio",
    "critical_compressive_strain_pct",
    "critical_extensile_strain_pct",
    "e_tangent50_gpa",
    "e_secant50_gpa",
    "e_average_gpa",
};

void addModuli(std::vector<std::optional<double>>& figures, const labtest::Moduli& moduli) {
    figures.push_back(moduli.tangent.youngsModulus);
    figures.push_back(moduli.secant.youngsModulus);
    figures.push_back(moduli.average.youngsModulus);
}

// The message as the window's message field tells it: the header lines and an incomplete
// last line the reader skipped, then the outcome (if any).
std::string told(const shell::SkippedLines& skipped, std::string_view outcome) {
    return outcome.empty() ? shell::describeSkippedLines(skipped)
                           : shell::withSkippedLines(skipped, outcome);
}

// The plot file's name, checked before anything is read when it is to be written.
std::string plotFileOrFail(Tool tool, const std::string& file, bool writePlot) {
    const auto plot = plotFileFor(tool, file);
    if (!plot)
        throw shell::RunTimeError(shell::ErrorKind::BadFileName,
                                  "no plot-file name can be made from " + file);
    if (writePlot)
        shell::checkOutputIsNotInput(file, *plot);
    return *plot;
}

// As the Instron window's "Go!".
void reduceUniaxial(const UniaxialSettings& settings, ReducedTest& row, bool writePlot) {
    using namespace labtest;
    const std::string plot = plotFileOrFail(Tool::Uniaxial, row.file, writePlot);
    const UniaxialRecordFile file = readUniaxialRecords(row.file, settings.loadFactor);
    const UniaxialRecords& records = file.records;
    const UniaxialEvaluation evaluation =
        evaluateUniaxialTest(records, settings.diameter, settings.length);
    if (!evaluation.results) {
        row.message = told(file.skipped, evaluation.message);
        return;
    }
    const UniaxialResults& r = *evaluation.results;
    if (!r.firstRow) {
        row.message = told(file.skipped, noLoadingMessage);
        return;
    }
    const Moduli moduli = computeModuli(uniaxialCurve(records, r));
    if (writePlot) {
        const auto lastRow = static_cast<std::int32_t>(records.size() - 1);
        writeUniaxialPlotFile(plot, settings.diameter, settings.length, r.area, records,
                              r.compositeAxialStrain, *r.firstRow, lastRow);
        row.plotFile = plot;
    }
    row.message = told(file.skipped, writePlot ? plot + " was created" : "");
    row.figures = {0.0,
                   r.ucs,
                   r.ucs,
                   r.youngsModulus,
                   r.poissonsRatio,
                   r.criticalCompressiveStrain,
                   r.criticalTensileStrain};
    addModuli(row.figures, moduli);
    row.status = RowStatus::Ok;
}

// As the triaxial window's "Go!".
void reduceTriaxial(const labtest::TriaxialSettings& settings, ReducedTest& row, bool writePlot) {
    using namespace labtest;
    const std::string plot = plotFileOrFail(Tool::Triaxial, row.file, writePlot);
    const TriaxialRecordFile file = readTriaxialRecords(row.file, settings);
    const TriaxialRecords& records = file.records;
    const TriaxialEvaluation evaluation =
        evaluateTriaxialTest(records, deriveTriaxialConstants(settings).epslPa);
    if (!evaluation.completed()) {
        row.message = told(file.skipped, evaluation.message);
        return;
    }
    const Moduli moduli = computeModuli(triaxialCurve(records, evaluation));
    if (writePlot) {
        writeTriaxialPlotFile(plot, records, evaluation.axialStrain, records.count());
        row.plotFile = plot;
    }
    row.message = told(file.skipped, writePlot ? "Plot file was created" : "");
    const TriaxialResults& r = evaluation.results;
    row.figures = {records[evaluation.marks.kp].confiningPressure / paPerMPa,
                   r.peakStrength,
                   r.youngsModulus,
                   r.poissonsRatio,
                   r.criticalCompressiveStrain,
                   r.criticalExtensileStrain};
    addModuli(row.figures, moduli);
    row.status = RowStatus::Ok;
}

} // namespace

std::string_view statusText(RowStatus status) {
    switch (status) {
    case RowStatus::Ok:
        return "ok";
    case RowStatus::Failed:
        return "failed";
    case RowStatus::NotRun:
        break;
    }
    return "not run";
}

std::span<const std::string_view> figureColumns(Tool tool) {
    if (tool == Tool::Uniaxial)
        return uniaxialColumns;
    return triaxialColumns;
}

std::optional<std::string> plotFileFor(Tool tool, const std::string& input) {
    if (tool == Tool::Uniaxial)
        return labtest::deriveOutputName(input);
    return std::filesystem::path(input).replace_extension(".plt").string();
}

ReducedTest reduceTestFile(const ToolSettings& settings, const std::string& file, bool writePlot) {
    ReducedTest row;
    row.file = file;
    try {
        if (settings.tool == Tool::Uniaxial)
            reduceUniaxial(settings.uniaxial, row, writePlot);
        else
            reduceTriaxial(settings.triaxial, row, writePlot);
    } catch (const shell::RunTimeError& error) {
        row.message = error.sentence();
    } catch (const std::bad_alloc&) {
        row.message =
            shell::RunTimeError(shell::ErrorKind::OutOfMemory, file + " is too large to reduce")
                .sentence();
    }
    if (row.status != RowStatus::Ok) {
        row.status = RowStatus::Failed;
        row.figures.clear();
        row.plotFile.clear();
    }
    return row;
}

} // namespace tobu::batch
