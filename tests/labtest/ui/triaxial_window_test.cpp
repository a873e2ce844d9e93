/*
 * Drives the triaxial window through the shared window fixture, covering its layout, the launcher
 * button, the separate pickers for the data and plot files, and Go. The results Go shows must
 * match labtest::evaluateTriaxialTest run directly on the same records. loadingData builds a
 * 40-row, four-column file with rising load that the Go, failure and press tests reuse. Failure
 * cases check the start of the last desktop event, that no plot file appears and that the window
 * stays. The last test repeats a run through runPress, setting fields on its command line.
 */
#include "labtest/triaxial_evaluation.h"
#include "regression/least_squares.h"
#include "shell/number_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/twips.h"
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// A test at 10 MPa confining pressure with the axial load rising: default channels.
std::string loadingData() {
    // The columns are load, stroke, radial displacement and a constant 1, matching the column
    // numbers 1 to 4 the window defaults to. Load grows from -0.66 at i = 0 to -2.61 at i = 39,
    // and the i % 3 and i % 2 terms put small wiggles on stroke and radial.
    std::string text;
    for (int i = 0; i < 40; ++i) {
        const double load = -(0.66 + 0.05 * i);
        const double stroke = -0.02 * i - 0.0001 * (i % 3);
        const double radial = -0.03 * i + 0.003 * (i % 2);
        text += shell::numberToText(load) + " " + shell::numberToText(stroke) + " " +
                shell::numberToText(radial) + " 1\r\n";
    }
    return text;
}

std::string lineCount(const std::string& text) {
    // Counts CRLF pairs, searching on from two past each match; text after the last CRLF is not
    // counted.
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++lines;
    return std::to_string(lines);
}

class TriaxialWindow : public WindowTest {
protected:
    ScratchFolder folder;
};

// Channel rows pair a column number (Text15, Text17, Text19, Text24) with a Cal value. Text12 to
// Text14 and Text26 sit beside the A, B, C and EPSL labels.
TEST_F(TriaxialWindow, OpensWithItsLayoutAndDefaults) {
    ui::ToolWindow& w = open("triaxial");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Triaxial"));
    // Lebel21 is listed with the controls and carries the text "Pc (MPa)", which labelOf("Text24")
    // returns below.
    expectLayout(w, 7995, 6120,
                 {
                     {"Text1", "*.dat", 840, 120, 3372, 264},
                     {"Command1", "...", 4320, 120, 372, 252},
                     {"Text2", "*.plt", 840, 480, 3372, 264},
                     {"Command2", "...", 4320, 480, 372, 252},
                     {"Text3", "30", 1560, 1080, 732, 264},
                     {"Text4", "60", 1560, 1440, 732, 264},
                     {"Text11", "50", 1560, 1800, 732, 264},
                     {"Command3", "Go!", 120, 2160, 1092, 372},
                     {"Command4", "Close", 120, 2640, 1092, 372},
                     {"Text15", "1", 3720, 1080, 612, 264},
                     {"Text16", "-30", 4680, 1080, 852, 264},
                     {"Text17", "2", 3720, 1440, 612, 264},
                     {"Text18", "-1", 4680, 1440, 852, 264},
                     {"Text19", "3", 3720, 1800, 612, 264},
                     {"Text20", "0.04", 4680, 1800, 852, 264},
                     {"Lebel21", "Pc (MPa)", 2400, 2160, 972, 372},
                     {"Text24", "4", 3720, 2160, 612, 264},
                     {"Text25", "10", 4680, 2160, 852, 264},
                     {"Text21", "1", 4680, 2520, 852, 264},
                     {"Text12", "66.5", 6840, 1080, 732, 264},
                     {"Text13", "0.856", 6840, 1440, 732, 264},
                     {"Text14", "-1.712", 6840, 1800, 732, 264},
                     {"Text26", "1", 6840, 2280, 732, 264},
                     {"Text5", "0", 2880, 4080, 1332, 264},
                     {"Text6", "0", 2880, 4440, 1332, 264},
                     {"Text7", "0", 2880, 4800, 1332, 264},
                     {"Text8", "0", 2880, 5160, 1332, 264},
                     {"Text9", "0", 2880, 5520, 1332, 264},
                     {"Text10", nullptr, 4320, 4200, 3492, 1692},
                 });
    // Unlike the Instron window, the message field starts empty.
    EXPECT_EQ(w.text("Text10"), "");
    ASSERT_NE(w.findChild<QPlainTextEdit*>("Text10"), nullptr); // several lines, scroll bar

    expectLabelsAt(w, {
                          {"input", nullptr, 120, 120, 612, 372},
                          {"output", nullptr, 120, 480, 612, 372},
                          {"Diameter (mm)", nullptr, 120, 1080, 1212, 372},
                          {"Length (mm)", nullptr, 120, 1440, 1212, 372},
                          {"Piston dia (mm)", nullptr, 120, 1800, 1332, 372},
                          {"Column", nullptr, 3600, 840, 852, 252},
                          {"Cal", nullptr, 4920, 840, 852, 372},
                          {"Load (kN)", nullptr, 2400, 1080, 972, 252},
                          {"Stroke (mm)", nullptr, 2400, 1440, 1092, 252},
                          {"Radial disp. (mm)", nullptr, 2400, 1800, 1332, 372},
                          {"Sampling freq. (Hz)", nullptr, 2400, 2520, 1812, 372},
                          {"A (10^-12)", nullptr, 5760, 1080, 1092, 372},
                          {"B", nullptr, 5760, 1440, 1212, 372},
                          {"C (10^-12)", nullptr, 5760, 1800, 972, 372},
                          {"EPSL (MPa)", nullptr, 5760, 2280, 1092, 372},
                          {"Peak strength  (MPa)", nullptr, 120, 4080, 2052, 372},
                          {"Young's modulus (GPa)", nullptr, 120, 4440, 2052, 372},
                          {"Poisson's ratio", nullptr, 120, 4800, 1332, 372},
                          {"Critical compressive strain (10^-2)", nullptr, 120, 5160, 2652, 252},
                          {"Critical extensile strain (10^-2)", nullptr, 120, 5520, 2652, 372},
                          {"Message:", nullptr, 4320, 3840, 1092, 252},
                      });
    // Errors name a field by the label beside it.
    EXPECT_EQ(w.labelOf("Text5"), "Peak strength  (MPa)");
    EXPECT_EQ(w.labelOf("Text24"), "Pc (MPa)");
    EXPECT_EQ(w.labelOf("Text26"), "EPSL (MPa)");
}

TEST_F(TriaxialWindow, TheLauncherButtonOpensIt) {
    ui::ToolWindow& launcher = open("Main");
    // On the launcher, the triaxial window sits behind Command8.
    EXPECT_TRUE(launcher.isControlEnabled("Command8"));
    ASSERT_TRUE(launcher.click("Command8"));
    ASSERT_NE(registry.loaded("triaxial"), nullptr);
    EXPECT_TRUE(registry.loaded("triaxial")->isVisible());
}

// Command1 picks the data file with the kFilterDat filters and Command2 the plot file with the
// kFilterPlt ones. A click with nothing queued is a cancel and keeps both names.
TEST_F(TriaxialWindow, PickersFillThePathFieldsAndACancelChangesNothing) {
    ui::ToolWindow& w = open("triaxial");
    desktop.queuePick(QStringLiteral("/data/test 1.dat"));
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text1"), "/data/test 1.dat");
    EXPECT_EQ(desktop.lastFilters(), ui::toNameFilters(QString::fromUtf8(ui::kFilterDat)));
    EXPECT_EQ(w.text("Text2"), "*.plt"); // no output name is derived from the input

    desktop.queuePick(QStringLiteral("/data/out.plt"));
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(w.text("Text2"), "/data/out.plt");
    EXPECT_EQ(desktop.lastFilters(), ui::toNameFilters(QString::fromUtf8(ui::kFilterPlt)));

    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text1"), "/data/test 1.dat");
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(w.text("Text2"), "/data/out.plt");
    // Using the pickers adds no desktop event beyond the window's showing.
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show triaxial"});
}

TEST_F(TriaxialWindow, GoWithAnEmptyNameSaysWhichIsMissing) {
    ui::ToolWindow& w = open("triaxial");
    // Here each missing name points at its own "..." button. Go still returns success, the results
    // stay "0", and only the window's showing is recorded.
    const struct {
        const char* input;
        const char* output;
        const char* message;
    } cases[] = {
        {"", "/data/out.plt", "No input file: choose the data file with the \"...\" beside input."},
        {"/data/in.dat", "",
         "No output file: choose the plot file with the \"...\" beside output."},
    };
    for (const auto& c : cases) {
        w.setText("Text1", c.input);
        w.setText("Text2", c.output);
        EXPECT_TRUE(w.click("Command3"));
        EXPECT_EQ(w.text("Text10"), c.message);
        EXPECT_EQ(w.text("Text5"), "0");
    }
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show triaxial"});
}

TEST_F(TriaxialWindow, GoShowsTheResultsAndWritesThePlotFile) {
    ui::ToolWindow& w = open("triaxial");
    const std::string input = folder.write("t.dat", loadingData());
    const auto output = folder.path() / "t.plt";
    w.setText("Text1", input);
    w.setText("Text2", output.string());
    ASSERT_TRUE(w.click("Command3"));

    // The reference comes from the library reading and evaluating the same file. The window's
    // fields must equal its results formatted as "####0.00" (two decimals) or "#0.00000" (five).
    const labtest::TriaxialEvaluation e =
        labtest::evaluateTriaxialTest(labtest::readTriaxialRecords(input, {}).records, 1e6);
    ASSERT_TRUE(e.completed());
    EXPECT_EQ(w.text("Text5"), shell::formatNumber(e.results.peakStrength, "####0.00"));
    EXPECT_EQ(w.text("Text6"), shell::formatNumber(e.results.youngsModulus, "####0.00"));
    EXPECT_EQ(w.text("Text7"), shell::formatNumber(e.results.poissonsRatio, "####0.00"));
    EXPECT_EQ(w.text("Text8"),
              shell::formatNumber(e.results.criticalCompressiveStrain, "#0.00000"));
    EXPECT_EQ(w.text("Text9"), shell::formatNumber(e.results.criticalExtensileStrain, "#0.00000"));
    // A ratio such as "0.25" has four characters.
    EXPECT_EQ(w.text("Text7").size(), 4u); // two decimals
    EXPECT_EQ(w.text("Text10"), "Plot file was created");
    EXPECT_EQ(lineCount(ScratchFolder::read(output)), "42"); // two header lines, 40 rows
}

TEST_F(TriaxialWindow, AStoppedEvaluationOnlyWritesItsMessage) {
    ui::ToolWindow& w = open("triaxial");
    const auto output = folder.path() / "t.plt";
    // A single record cannot be fitted, so the run stops with the library's too-few-observations
    // message. It leaves every result field as it was (the preset 7 and the default 0) and writes
    // no file.
    w.setText("Text1", folder.write("one.dat", "-1 -2 50 1\r\n"));
    w.setText("Text2", output.string());
    w.setText("Text5", "7");
    ASSERT_TRUE(w.click("Command3"));
    EXPECT_EQ(w.text("Text10"), regression::tooFewObservationsMessage());
    EXPECT_EQ(w.text("Text5"), "7");
    EXPECT_EQ(w.text("Text6"), "0");
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(TriaxialWindow, FailuresAreReportedAndTheWindowStays) {
    ui::ToolWindow& w = open("triaxial");
    const std::string input = folder.write("t.dat", loadingData());
    struct Case {
        const char* field;
        const char* text;
        const char* reported; // start of the error line
    };
    // Load column 5 lies outside the four-column data, a sampling frequency of 0 overflows, a Cal
    // of "kN" is not a number, and an empty diameter is not one either. Each must return false and
    // log an !error event with this start.
    const Case cases[] = {
        {"Text15", "5", "!error subscript out of range: the load column 5"},
        {"Text21", "0", "!error overflow: "},
        {"Text16", "kN", "!error type mismatch: the field Load (kN) Cal: \"kN\" is not a number"},
        {"Text3", "", "!error type mismatch: the field Diameter (mm)"},
    };
    for (const Case& c : cases) {
        w.setText("Text1", input);
        // Each case starts from a valid input and plot name.
        w.setText("Text2", (folder.path() / "t.plt").string());
        const std::string before = w.text(c.field);
        w.setText(c.field, c.text);
        EXPECT_FALSE(w.click("Command3")) << c.field;
        EXPECT_EQ(desktop.events().back().rfind(c.reported, 0), 0u) << desktop.events().back();
        // Restore the field so the next case fails only on its own change.
        w.setText(c.field, before);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "t.plt"));
    EXPECT_EQ(registry.loaded("triaxial"), &w);
    // No failure may end the program.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(TriaxialWindow, TheOpeningPatternsAreNoFiles) {
    ui::ToolWindow& w = open("triaxial");
    // The opening texts are patterns. "*.dat" as input is not found, and "*.plt" as output is
    // refused as a bad file name only after the results have been shown.
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back().rfind("!error file not found: ", 0), 0u)
        << desktop.events().back();
    // With data but the output still "*.plt": the results show, no file is made.
    w.setText("Text1", folder.write("t.dat", loadingData()));
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back().rfind("!error bad file name: ", 0), 0u)
        << desktop.events().back();
    EXPECT_NE(w.text("Text6"), "0");
    EXPECT_EQ(w.text("Text10"), "Bad file name: *.plt: a file pattern, not a file name");
}

TEST_F(TriaxialWindow, CloseShowsTheLauncherAndReopeningStartsFresh) {
    ui::ToolWindow& w = open("triaxial");
    // The changed diameter must not survive closing: reopening shows the default 30.
    w.setText("Text3", "25");
    ASSERT_TRUE(w.click("Command4"));
    flushUnloaded();
    EXPECT_EQ(registry.loaded("triaxial"), nullptr);
    EXPECT_EQ(desktop.events().back(), "!show Main");
    EXPECT_EQ(open("triaxial").text("Text3"), "30");
}

TEST(TriaxialPress, GoThroughTheProgram) {
    ScratchFolder folder;
    const std::string input = folder.write("t.dat", loadingData());
    const auto output = folder.path() / "t.plt";
    // Fields are set on the command line as name=value before Command3. Six lines come back, the
    // first for Text5 and the last the message in Text10.
    const auto outcome =
        runPress({"triaxial", "Text1=" + input, "Text2=" + output.string(), "Command3"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    ASSERT_EQ(outcome.lines.size(), 6u);
    EXPECT_EQ(outcome.lines[0].rfind("Text5\t", 0), 0u);
    EXPECT_EQ(outcome.lines.back(), "Text10\tPlot file was created");
    EXPECT_TRUE(std::filesystem::exists(output));
}

} // namespace
} // namespace tobu::test
