/*
 * Builds the uniaxial compression tool window and wires its buttons by control name. "Go!" checks
 * that both file names are given, then hands them to runUniaxialTest with a settings reader and a
 * results callback. The callback fills the result fields, stores a charted test and enables
 * "Chart". That test sits in one shared optional held by both the "Go!" and "Chart" handlers.
 * "Chart" starts disabled, so it can only be clicked after the callback has filled the optional.
 * "Close" closes all files, unloads this window and shows "Main".
 */
#include "labtest/ui/tobumain_window.h"

#include "labtest/charted_test.h"
#include "labtest/ui/curve_window.h"
#include "labtest/uniaxial_plot_file.h"
#include "labtest/uniaxial_run.h"
#include "shell/number_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tobu::labtest::ui {

using namespace tobu::ui;

namespace {

// The message field's starting text; it stays until a run or a reported failure writes over it.
constexpr const char* initialMessage = "Remove all comments from raw file first!\r\n";
constexpr const char* noInputMessage =
    "No input file: choose the raw file with \"...\" or type its name into input.";
constexpr const char* noOutputMessage =
    "No output file: type the name of the plot file to write into output.";

// A label that passes a field name as its last argument is tied to that field. Option1 and Option2
// choose the load unit, and Option1 starts selected, so a run uses the kN factor unless N is
// picked.
WindowLayout tobumainLayout() {
    WindowLayout layout{"tobumain", QStringLiteral("Instron"), 4815, 5955};
    layout.controls = {
        label({}, QStringLiteral("input"), 120, 120, 612, 372, "Text1"),
        textField("Text1", QStringLiteral("*.raw"), 840, 120, 3372, 264),
        button("Command1", QStringLiteral("..."), 4320, 120, 372, 252),
        label({}, QStringLiteral("output"), 120, 480, 972, 252, "Text2"),
        textField("Text2", {}, 840, 480, 3372, 264),
        label({}, QStringLiteral("Diameter (mm)"), 120, 840, 1212, 372, "Text3"),
        textField("Text3", QStringLiteral("30"), 1320, 840, 732, 264),
        label({}, QStringLiteral("Length (mm)"), 2280, 840, 1212, 372, "Text4"),
        textField("Text4", QStringLiteral("60"), 3480, 840, 732, 264),
        label({}, QStringLiteral("Load"), 240, 1680, 492, 372),
        option("Option1", QStringLiteral("kN"), 840, 1560, 252, 180).on().besideItsLabel(),
        label({}, QStringLiteral("kN (Bluehill)"), 1080, 1560, 972, 252),
        option("Option2", QStringLiteral("N"), 840, 1800, 252, 252).besideItsLabel(),
        label({}, QStringLiteral("N (Merlin)"), 1080, 1800, 972, 252),
        button("Command3", QStringLiteral("Go!"), 2280, 1440, 1092, 372),
        button("Command4", QStringLiteral("Close"), 3600, 1440, 1092, 372),
        // Under "Go!", in the gap above the results.
        button("Command5", QStringLiteral("Chart"), 2280, 1836, 1092, 300),
        label({}, QStringLiteral("UCS (MPa)"), 600, 2160, 1092, 252, "Text5"),
        textField("Text5", QStringLiteral("0"), 3360, 2160, 1332, 264),
        label({}, QStringLiteral("Young's modulus (GPa)"), 600, 2520, 2052, 372, "Text6"),
        textField("Text6", QStringLiteral("0"), 3360, 2520, 1332, 264),
        label({}, QStringLiteral("Poisson's ratio"), 600, 2880, 1332, 372, "Text7"),
        textField("Text7", QStringLiteral("0"), 3360, 2880, 1332, 264),
        label({}, QStringLiteral("Critical compressive strain (10^-2)"), 600, 3240, 2652, 252,
              "Text8"),
        textField("Text8", QStringLiteral("0"), 3360, 3240, 1332, 264),
        label({}, QStringLiteral("Critical tensile strain (10^-2)"), 600, 3480, 2652, 372, "Text9"),
        textField("Text9", QStringLiteral("0"), 3360, 3600, 1332, 264),
        label({}, QStringLiteral("Message:"), 120, 3840, 1092, 252, "Text10"),
        textField("Text10", QString::fromUtf8(initialMessage), 120, 4200, 4572, 1572).lines(),
    };
    layout.mainButton = "Command3";
    layout.results = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};
    return layout;
}

// Each property has a fixed pattern: two decimals for UCS and modulus, three for Poisson's ratio,
// five for the two critical strains.
void showResults(ToolWindow& w, const UniaxialResults& results) {
    w.setText("Text5", shell::formatNumber(results.ucs, "####0.00"));
    w.setText("Text6", shell::formatNumber(results.youngsModulus, "####0.00"));
    w.setText("Text7", shell::formatNumber(results.poissonsRatio, "####0.000"));
    w.setText("Text8", shell::formatNumber(results.criticalCompressiveStrain, "#0.00000"));
    w.setText("Text9", shell::formatNumber(results.criticalTensileStrain, "#0.00000"));
}

// The test of the last run that gave results, for "Chart".
using LastRun = std::shared_ptr<std::optional<ChartedTest>>;

// Returns at once when bothNamesGiven reports a missing name. The settings are passed as a
// function, so the diameter, length and load unit are read only when runUniaxialTest asks for
// them.
void go(ToolWindow& w, const LastRun& lastRun) {
    if (!bothNamesGiven(w, "Text10", noInputMessage, noOutputMessage))
        return;
    const UniaxialRun run = runUniaxialTest(
        w.text("Text1"), w.text("Text2"),
        [&w] {
            // Option1 (kN) selects kiloNewtonLoadFactor; otherwise newtonLoadFactor applies.
            return UniaxialSettings{w.readSingle("Text3"), w.readSingle("Text4"),
                                    w.isSelected("Option1") ? kiloNewtonLoadFactor
                                                            : newtonLoadFactor};
        },
        [&](const UniaxialRecords& records, const UniaxialResults& results) {
            showResults(w, results);
            *lastRun = chartedUniaxialRun(records, results);
            // Enabled only after lastRun holds a test, because the Chart handler dereferences it
            // without a check.
            w.setControlEnabled("Command5", true);
        });
    // Written after the run, so it replaces the initial text and any earlier run's message.
    w.setText("Text10", run.message);
}

} // namespace

// The handlers capture w, a reference to the object the returned unique_ptr owns. Moving the
// pointer does not move that object, so the reference stays valid while the window lives. The
// handlers also keep registry by reference.
std::unique_ptr<ToolWindow> buildTobumain(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, tobumainLayout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        const auto name = pickFile(w, "CommonDialog1", kFilterAllFiles, /*clearFirst=*/true);
        if (!name)
            return; // a cancel changes nothing
        w.setText("Text1", *name);
        // deriveOutputName gives no name for an input of fewer than three characters; the output
        // field then keeps what it had.
        if (const auto plotName = deriveOutputName(*name))
            w.setText("Text2", *plotName);
    });
    // The Go! callback writes this optional and the Chart handler reads it.
    const auto lastRun = std::make_shared<std::optional<ChartedTest>>();
    w.onClick("Command3", [&w, lastRun] { go(w, lastRun); });
    // Stays disabled until the results callback has stored a test in lastRun.
    w.setControlEnabled("Command5", false);
    w.onClick("Command5", [&w, &registry, lastRun] {
        showCurve(registry, **lastRun, "the last Instron run: " + w.text("Text1"));
    });
    // Text10, the message field, is where failures are reported.
    w.reportFailuresIn("Text10");
    w.onClick("Command4", [&registry] {
        registry.closeAllFiles();
        registry.unload("tobumain");
        registry.show("Main");
    });
    return window;
}

} // namespace tobu::labtest::ui
