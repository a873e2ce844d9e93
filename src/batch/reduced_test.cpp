/*
 * Reduces one record file into a results row by running the uniaxial or triaxial reader and
 * evaluation with a callback that computes the moduli from the test's curve. reduceTestFile picks
 * the tool and lets the tool's function fill the row's message, figures and plot-file name. It
 * turns a thrown RunTimeError or bad_alloc into the row's message. Any row that did not reach Ok
 * ends as Failed with no figures and no plot file, so a caller never sees partial figures. The
 * column tables name, in order, the figures each tool's function writes.
 */
#include "batch/reduced_test.h"

#include "labtest/moduli.h"
#include "labtest/stress_strain_curve.h"
#include "labtest/triaxial_run.h"
#include "labtest/uniaxial_plot_file.h"
#include "labtest/uniaxial_run.h"
#include "shell/run_time_error.h"

#include <filesystem>
#include <new>

namespace tobu::batch {

namespace {

// Turns the records' confining pressure into MPa for the sigma3 column: 5000000 gives 5.
constexpr double paPerMPa = 1000000.0;

// Ten names, matching reduceUniaxial's figures in order: seven figures, then the three moduli from
// addModuli.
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

// Nine names: the triaxial row has no ucs column, so six figures come before the three moduli.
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

// Appends the moduli in the order of the e_tangent50, e_secant50 and e_average columns, so it must
// run after every other figure is in place.
void addModuli(std::vector<std::optional<double>>& figures, const labtest::Moduli& moduli) {
    figures.push_back(moduli.tangent.youngsModulus);
    figures.push_back(moduli.secant.youngsModulus);
    figures.push_back(moduli.average.youngsModulus);
}

// The plot file to write, named as the window's "..." would name it, or none; a file that
// gives no name fails even when no plot file is written, as the window could not run it.
std::optional<std::string> plotToWrite(Tool tool, const std::string& file, bool writePlot) {
    std::optional<std::string> plot = plotFileFor(tool, file);
    if (!plot)
        throw shell::RunTimeError(shell::ErrorKind::BadFileName,
                                  "no plot-file name can be made from " + file);
    if (!writePlot)
        return std::nullopt;
    return plot;
}

// As the Instron window's "Go!"; a run without a start of loading fails, as it writes no
// plot file and its figures are not to be trusted.
void reduceUniaxial(const UniaxialSettings& settings, ReducedTest& row, bool writePlot) {
    using namespace labtest;
    // Naming fails before the run starts, so a file that cannot be named is never read.
    const std::optional<std::string> plot = plotToWrite(Tool::Uniaxial, row.file, writePlot);
    // Before the plot file is written: a file whose moduli fail gets none.
    std::optional<Moduli> moduli;
    const UniaxialRun run = runUniaxialTest(
        row.file, plot, [&] { return settings; },
        [&](const UniaxialRecords& records, const UniaxialResults& results) {
            // Moduli are computed only when the evaluation found a first row; otherwise moduli
            // stays empty, the row is left short of Ok, and reduceTestFile marks it Failed.
            if (results.firstRow)
                moduli = computeModuli(uniaxialCurve(records, results));
        });
    // Copied before the early return, so a failed row still carries the window's message.
    row.message = run.message;
    if (!moduli)
        return;
    const UniaxialResults& r = *run.evaluation.results;
    // A plot requested but not written leaves plotFile empty.
    if (run.plotWritten)
        row.plotFile = *plot;
    // σ3 is 0 for an unconfined test, and the UCS fills both the sigma1 and ucs columns.
    row.figures = {0.0,
                   r.ucs,
                   r.ucs,
                   r.youngsModulus,
                   r.poissonsRatio,
                   r.criticalCompressiveStrain,
                   r.criticalTensileStrain};
    addModuli(row.figures, *moduli);
    row.status = RowStatus::Ok;
}

// As the triaxial window's "Go!".
void reduceTriaxial(const labtest::TriaxialSettings& settings, ReducedTest& row, bool writePlot) {
    using namespace labtest;
    const std::optional<std::string> plot = plotToWrite(Tool::Triaxial, row.file, writePlot);
    // Before the plot file is written: a file whose moduli fail gets none.
    std::optional<Moduli> moduli;
    const TriaxialRun run = runTriaxialTest(
        row.file, plot, [&] { return settings; },
        [&](const TriaxialRecords& records, const TriaxialEvaluation& evaluation) {
            // Unlike the uniaxial run, the moduli are computed for every evaluation the callback
            // receives.
            moduli = computeModuli(triaxialCurve(records, evaluation));
        });
    row.message = run.message;
    if (!moduli)
        return;
    const TriaxialEvaluation& evaluation = run.evaluation;
    const TriaxialRecords& records = run.file.records;
    if (run.plotWritten)
        row.plotFile = *plot;
    const TriaxialResults& r = evaluation.results;
    // σ3 is the confining pressure at the record marked kp, in MPa; σ1 is the peak strength. The
    // rest follow triaxialColumns.
    row.figures = {records[evaluation.marks.kp].confiningPressure / paPerMPa,
                   r.peakStrength,
                   r.youngsModulus,
                   r.poissonsRatio,
                   r.criticalCompressiveStrain,
                   r.criticalExtensileStrain};
    addModuli(row.figures, *moduli);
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
        // NotRun leaves the switch and shares the final return with any value the cases do not
        // name.
        break;
    }
    return "not run";
}

std::span<const std::string_view> figureColumns(Tool tool) {
    if (tool == Tool::Uniaxial)
        return uniaxialColumns;
    return triaxialColumns;
}

// The uniaxial tool can get nullopt from deriveOutputName; the triaxial tool always gets a name.
// "data/t1.dat" gives "data/t1.plt", and a name with no extension gets ".plt" appended.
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
        // Running out of memory on a large file fails only that row, with an OutOfMemory sentence
        // that names the file.
        row.message =
            shell::RunTimeError(shell::ErrorKind::OutOfMemory, file + " is too large to reduce")
                .sentence();
    }
    // Both an early return without moduli and a caught error end here. Clearing drops any figures
    // or plot name set before the failure.
    if (row.status != RowStatus::Ok) {
        row.status = RowStatus::Failed;
        row.figures.clear();
        row.plotFile.clear();
    }
    return row;
}

} // namespace tobu::batch
