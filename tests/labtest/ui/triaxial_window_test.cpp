#include "labtest/triaxial_evaluation.h"
#include "regression/least_squares.h"
#include "shell/number_text.h"
#include "shell/ui/file_dialog.h"
#include "support/fixture_path.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// A test at 10 MPa confining pressure with the axial load rising: default channels.
std::string loadingData() {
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

TEST_F(TriaxialWindow, OpensWithItsLayoutAndDefaults) {
    ui::ToolWindow& w = open("triaxial");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Triaxial"));
    EXPECT_EQ(w.size(), QSize(533, 408)); // 7995 x 6120 twips
    const std::pair<const char*, const char*> defaults[] = {
        {"Text1", "*.dat"},   {"Text2", "*.plt"}, {"Text3", "30"},    {"Text4", "60"},
        {"Text11", "50"},     {"Text15", "1"},    {"Text16", "-30"},  {"Text17", "2"},
        {"Text18", "-1"},     {"Text19", "3"},    {"Text20", "0.04"}, {"Text24", "4"},
        {"Text25", "10"},     {"Text21", "1"},    {"Text12", "66.5"}, {"Text13", "0.856"},
        {"Text14", "-1.712"}, {"Text26", "1"},    {"Text5", "0"},     {"Text6", "0"},
        {"Text7", "0"},       {"Text8", "0"},     {"Text9", "0"},     {"Text10", ""},
    };
    for (const auto& [field, text] : defaults)
        EXPECT_EQ(w.text(field), text) << field;
    EXPECT_EQ(w.labelOf("Text5"), "Peak strength  (MPa)");
    EXPECT_EQ(w.labelOf("Text24"), "Pc (MPa)");
    auto* pc = w.findChild<QLabel*>("Lebel21");
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->geometry(), QRect(160, 144, 65, 25));
    auto* message = w.findChild<QPlainTextEdit*>("Text10");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->geometry(), QRect(288, 280, 233, 113));
    EXPECT_EQ(w.findChild<QLineEdit*>("Text25")->geometry(), QRect(312, 144, 57, 18));
    EXPECT_EQ(w.findChild<QPushButton*>("Command2")->text(), QStringLiteral("..."));
    EXPECT_EQ(w.findChild<QPushButton*>("Command3")->geometry(), QRect(8, 144, 73, 25));
}

TEST_F(TriaxialWindow, TheLauncherButtonOpensIt) {
    ui::ToolWindow& launcher = open("Main");
    EXPECT_TRUE(launcher.isControlEnabled("Command8"));
    ASSERT_TRUE(launcher.click("Command8"));
    ASSERT_NE(registry.loaded("triaxial"), nullptr);
    EXPECT_TRUE(registry.loaded("triaxial")->isVisible());
}

TEST_F(TriaxialWindow, PickersFillThePathFieldsAndACancelEmptiesThem) {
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

    // The remembered name is cleared first, so a cancel gives the empty text.
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text1"), "");
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(w.text("Text2"), "");
}

TEST_F(TriaxialWindow, GoShowsTheResultsAndWritesThePlotFile) {
    ui::ToolWindow& w = open("triaxial");
    const std::string input = folder.write("t.dat", loadingData());
    const auto output = folder.path() / "t.plt";
    w.setText("Text1", input);
    w.setText("Text2", output.string());
    ASSERT_TRUE(w.click("Command3"));

    const labtest::TriaxialEvaluation e =
        labtest::evaluateTriaxialTest(labtest::readTriaxialRecords(input, {}), 1e6);
    ASSERT_TRUE(e.completed());
    EXPECT_EQ(w.text("Text5"), shell::formatNumber(e.results.peakStrength, "####0.00"));
    EXPECT_EQ(w.text("Text6"), shell::formatNumber(e.results.youngsModulus, "####0.00"));
    EXPECT_EQ(w.text("Text7"), shell::formatNumber(e.results.poissonsRatio, "####0.00"));
    EXPECT_EQ(w.text("Text8"),
              shell::formatNumber(e.results.criticalCompressiveStrain, "#0.00000"));
    EXPECT_EQ(w.text("Text9"), shell::formatNumber(e.results.criticalExtensileStrain, "#0.00000"));
    EXPECT_EQ(w.text("Text7").size(), 4u); // two decimals
    EXPECT_EQ(w.text("Text10"), "Plot file was created");
    EXPECT_EQ(lineCount(ScratchFolder::read(output)), "42"); // two header lines, 40 rows
}

TEST_F(TriaxialWindow, AStoppedEvaluationOnlyWritesItsMessage) {
    ui::ToolWindow& w = open("triaxial");
    const auto output = folder.path() / "t.plt";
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
    const Case cases[] = {
        {"Text15", "5", "!error subscript out of range: the load column 5"},
        {"Text21", "0", "!error overflow: "},
        {"Text16", "kN", "!error type mismatch: the field Text16"},
        {"Text3", "", "!error type mismatch: the field Diameter (mm)"},
    };
    for (const Case& c : cases) {
        w.setText("Text1", input);
        w.setText("Text2", (folder.path() / "t.plt").string());
        const std::string before = w.text(c.field);
        w.setText(c.field, c.text);
        EXPECT_FALSE(w.click("Command3")) << c.field;
        EXPECT_EQ(desktop.events().back().rfind(c.reported, 0), 0u) << desktop.events().back();
        w.setText(c.field, before);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "t.plt"));
    EXPECT_EQ(registry.loaded("triaxial"), &w);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(TriaxialWindow, TheOpeningPatternsAreNoFiles) {
    ui::ToolWindow& w = open("triaxial");
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back().rfind("!error file not found: ", 0), 0u)
        << desktop.events().back();
    // With data but the output still "*.plt": the results show, no file is made.
    w.setText("Text1", folder.write("t.dat", loadingData()));
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back().rfind("!error bad file name: ", 0), 0u)
        << desktop.events().back();
    EXPECT_NE(w.text("Text6"), "0");
    EXPECT_EQ(w.text("Text10"), "");
}

TEST_F(TriaxialWindow, CloseShowsTheLauncherAndReopeningStartsFresh) {
    ui::ToolWindow& w = open("triaxial");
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
