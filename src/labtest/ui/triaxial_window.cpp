/*
 * Builds the triaxial tool window. Its controls hold the data and plot file names, specimen and
 * piston sizes, four channel rows, the constants A, B, C and EPSL, five result fields and a
 * message field. "Go!" checks that both names are given, then runTriaxialTest reads the settings
 * through readSettings when it needs them. It calls back with the records and the evaluation; the
 * callback fills the results, stores a charted test in a shared optional and enables "Chart".
 * "Chart" starts disabled, so its handler can run only once that optional holds a test.
 */
#include "labtest/ui/triaxial_window.h"

#include "labtest/charted_test.h"
#include "labtest/triaxial_run.h"
#include "labtest/triaxial_settings.h"
#include "labtest/ui/curve_window.h"
#include "shell/number_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <memory>
#include <optional>

namespace tobu::labtest::ui {

using namespace tobu::ui;

namespace {

// Placement: file rows across the top, specimen fields and buttons on the left, channels in the
// middle, constants on the right, results at the bottom left and the message box at the bottom
// right.
WindowLayout triaxialLayout() {
    WindowLayout layout{"triaxial", QStringLiteral("Triaxial"), 7995, 6120};
    auto& c = layout.controls;
    c.push_back(label({}, QStringLiteral("input"), 120, 120, 612, 372, "Text1"));
    c.push_back(textField("Text1", QStringLiteral("*.dat"), 840, 120, 3372, 264));
    c.push_back(button("Command1", QStringLiteral("..."), 4320, 120, 372, 252));
    c.push_back(label({}, QStringLiteral("output"), 120, 480, 612, 372, "Text2"));
    c.push_back(textField("Text2", QStringLiteral("*.plt"), 840, 480, 3372, 264));
    c.push_back(button("Command2", QStringLiteral("..."), 4320, 480, 372, 252));

    c.push_back(label({}, QStringLiteral("Diameter (mm)"), 120, 1080, 1212, 372, "Text3"));
    c.push_back(textField("Text3", QStringLiteral("30"), 1560, 1080, 732, 264));
    c.push_back(label({}, QStringLiteral("Length (mm)"), 120, 1440, 1212, 372, "Text4"));
    c.push_back(textField("Text4", QStringLiteral("60"), 1560, 1440, 732, 264));
    c.push_back(label({}, QStringLiteral("Piston dia (mm)"), 120, 1800, 1332, 372, "Text11"));
    c.push_back(textField("Text11", QStringLiteral("50"), 1560, 1800, 732, 264));
    c.push_back(button("Command3", QStringLiteral("Go!"), 120, 2160, 1092, 372));
    c.push_back(button("Command4", QStringLiteral("Close"), 120, 2640, 1092, 372));
    // Under "Close", in the free band above the results.
    c.push_back(button("Command5", QStringLiteral("Chart"), 120, 3120, 1092, 372));

    // Each channel row: the label names the channel-number field; the calibration field
    // beside it stands under the "Cal" heading.
    c.push_back(label({}, QStringLiteral("Column"), 3600, 840, 852, 252));
    c.push_back(label({}, QStringLiteral("Cal"), 4920, 840, 852, 372));
    // One channel row: the label's own name, caption, top and size, then the channel-number field
    // and the calibration field, each with its default text.
    struct Channel {
        const char* name;
        const char* caption;
        int top;
        int labelWidth;
        int labelHeight;
        const char* column;
        const char* columnText;
        const char* cal;
        const char* calText;
    };
    // Only the Pc row gives its label a name, "Lebel21"; the others pass an empty one. The default
    // channel numbers run 1 to 4 in row order.
    constexpr Channel channels[] = {
        {"", "Load (kN)", 1080, 972, 252, "Text15", "1", "Text16", "-30"},
        {"", "Stroke (mm)", 1440, 1092, 252, "Text17", "2", "Text18", "-1"},
        {"", "Radial disp. (mm)", 1800, 1332, 372, "Text19", "3", "Text20", "0.04"},
        {"Lebel21", "Pc (MPa)", 2160, 972, 372, "Text24", "4", "Text25", "10"},
    };
    for (const Channel& ch : channels) {
        // The label points at the channel-number field; the Cal field has no label of its own.
        c.push_back(label(ch.name, QString::fromUtf8(ch.caption), 2400, ch.top, ch.labelWidth,
                          ch.labelHeight, ch.column));
        c.push_back(textField(ch.column, QString::fromUtf8(ch.columnText), 3720, ch.top, 612, 264));
        // The Cal column has one heading for four fields: errors name the row too.
        c.push_back(textField(ch.cal, QString::fromUtf8(ch.calText), 4680, ch.top, 852, 264)
                        .called(std::string(ch.caption) + " Cal"));
    }
    // The sampling frequency sits below the channel rows, with its field in the Cal column.
    c.push_back(label({}, QStringLiteral("Sampling freq. (Hz)"), 2400, 2520, 1812, 372, "Text21"));
    c.push_back(textField("Text21", QStringLiteral("1"), 4680, 2520, 852, 264));

    // readSettings reads A, C and EPSL as Doubles and B as a Single.
    c.push_back(label({}, QStringLiteral("A (10^-12)"), 5760, 1080, 1092, 372, "Text12"));
    c.push_back(textField("Text12", QStringLiteral("66.5"), 6840, 1080, 732, 264));
    c.push_back(label({}, QStringLiteral("B"), 5760, 1440, 1212, 372, "Text13"));
    c.push_back(textField("Text13", QStringLiteral("0.856"), 6840, 1440, 732, 264));
    c.push_back(label({}, QStringLiteral("C (10^-12)"), 5760, 1800, 972, 372, "Text14"));
    c.push_back(textField("Text14", QStringLiteral("-1.712"), 6840, 1800, 732, 264));
    c.push_back(label({}, QStringLiteral("EPSL (MPa)"), 5760, 2280, 1092, 372, "Text26"));
    c.push_back(textField("Text26", QStringLiteral("1"), 6840, 2280, 732, 264));

    // One result row: caption, top, label size, and the field the label names.
    struct Result {
        const char* caption;
        int top;
        int labelWidth;
        int labelHeight;
        const char* field;
    };
    // The rows are 360 units apart from 4080, in the order the Go! callback writes them.
    constexpr Result results[] = {
        {"Peak strength  (MPa)", 4080, 2052, 372, "Text5"},
        {"Young's modulus (GPa)", 4440, 2052, 372, "Text6"},
        {"Poisson's ratio", 4800, 1332, 372, "Text7"},
        {"Critical compressive strain (10^-2)", 5160, 2652, 252, "Text8"},
        {"Critical extensile strain (10^-2)", 5520, 2652, 372, "Text9"},
    };
    for (const Result& r : results) {
        c.push_back(label({}, QString::fromUtf8(r.caption), 120, r.top, r.labelWidth, r.labelHeight,
                          r.field));
        c.push_back(textField(r.field, QStringLiteral("0"), 2880, r.top, 1332, 264));
    }
    c.push_back(label({}, QStringLiteral("Message:"), 4320, 3840, 1092, 252, "Text10"));
    // Multi-line, and empty until a run or a failure writes to it.
    c.push_back(textField("Text10", {}, 4320, 4200, 3492, 1692).lines());
    layout.mainButton = "Command3";
    layout.results = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};
    return layout;
}

// Both messages point at a "..." button, because each file has its own picker here.
constexpr const char* noInputMessage =
    "No input file: choose the data file with the \"...\" beside input.";
constexpr const char* noOutputMessage =
    "No output file: choose the plot file with the \"...\" beside output.";

// Every setting, each in its field's precision, before the data file is touched.
TriaxialSettings readSettings(const ToolWindow& w) {
    // Diameter, length, piston diameter, A, C and EPSL are read as Doubles. Every other field is
    // read as a Single, including B and the channel numbers.
    TriaxialSettings s;
    s.diameter = w.readDouble("Text3");
    s.length = w.readDouble("Text4");
    s.pistonDiameter = w.readDouble("Text11");
    s.loadColumn = w.readSingle("Text15");
    s.loadCal = w.readSingle("Text16");
    s.strokeColumn = w.readSingle("Text17");
    s.strokeCal = w.readSingle("Text18");
    s.radialColumn = w.readSingle("Text19");
    s.radialCal = w.readSingle("Text20");
    s.pcColumn = w.readSingle("Text24");
    s.pcCal = w.readSingle("Text25");
    s.samplingFrequency = w.readSingle("Text21");
    s.A = w.readDouble("Text12");
    s.B = w.readSingle("Text13");
    s.C = w.readDouble("Text14");
    s.EPSL = w.readDouble("Text26");
    return s;
}

} // namespace

// The handlers capture w, a reference to the object the returned pointer owns, which stays put
// when the pointer moves. registry is also held by reference in two handlers.
std::unique_ptr<ToolWindow> buildTriaxial(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, triaxialLayout());
    ToolWindow& w = *window;
    // A cancel changes nothing.
    w.onClick("Command1", [&w] {
        if (const auto name = pickFile(w, "CommonDialog1", kFilterDat, true))
            w.setText("Text1", *name);
    });
    // The output names a file to be written, so its dialog is a save dialog.
    w.onClick("Command2", [&w] {
        // Uses the same dialog control as the input picker, with the plot filter.
        if (const auto name = pickFile(w, "CommonDialog1", kFilterPlt, true, true))
            w.setText("Text2", *name);
    });
    // The test of the last run that gave results, for "Chart".
    const auto lastRun = std::make_shared<std::optional<ChartedTest>>();
    // Returns when bothNamesGiven reports a missing name. Otherwise the settings are read only
    // when runTriaxialTest calls the settings function.
    w.onClick("Command3", [&w, lastRun] {
        if (!bothNamesGiven(w, "Text10", noInputMessage, noOutputMessage))
            return;
        const TriaxialRun run = runTriaxialTest(
            w.text("Text1"), w.text("Text2"), [&w] { return readSettings(w); },
            [&](const TriaxialRecords& records, const TriaxialEvaluation& evaluation) {
                const TriaxialResults& r = evaluation.results;
                w.setText("Text5", shell::formatNumber(r.peakStrength, "####0.00"));
                w.setText("Text6", shell::formatNumber(r.youngsModulus, "####0.00"));
                // Poisson's ratio gets two decimals here; the strains get five.
                w.setText("Text7", shell::formatNumber(r.poissonsRatio, "####0.00"));
                w.setText("Text8", shell::formatNumber(r.criticalCompressiveStrain, "#0.00000"));
                w.setText("Text9", shell::formatNumber(r.criticalExtensileStrain, "#0.00000"));
                *lastRun = chartedTriaxialRun(records, evaluation);
                w.setControlEnabled("Command5", true);
            });
        // Written last, over any earlier run's message.
        w.setText("Text10", run.message);
    });
    w.reportFailuresIn("Text10");
    // Disabled until the Go! callback has stored a test.
    w.setControlEnabled("Command5", false);
    w.onClick("Command5", [&w, &registry, lastRun] {
        showCurve(registry, **lastRun, "the last triaxial run: " + w.text("Text1"));
    });
    // All files are closed before the window is unloaded and "Main" is shown.
    w.onClick("Command4", [&registry] {
        registry.closeAllFiles();
        registry.unload("triaxial");
        registry.show("Main");
    });
    return window;
}

} // namespace tobu::labtest::ui
