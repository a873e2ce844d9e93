/*
 * Drives the Instron window "tobumain" through the shared window fixture, covering its layout and
 * defaults, the picker that fills the raw name and derives a plot name, and Go. Go reduces a raw
 * file into five result fields, a message and a plot file. Raw files come from a granite fixture
 * or from recordsText, whose loads fix the expected numbers; go() fills names and load unit on an
 * already opened window and presses Go. Failures are checked through the desktop's event list, the
 * message field and the absence of a plot file, and a last test runs the same steps through
 * runPress.
 */
#include "shell/number_text.h"
#include "shell/ui/twips.h"
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tobu::test {
namespace {

// This is the message field's text on opening, CRLF included.
const std::string initialMessage = "Remove all comments from raw file first!\r\n";
// Shown in Text10 when the fit has too few records, without an error report.
const std::string tooFew = "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED";
// Shown when no load falls below -99 N; the results still appear, but no plot file is written.
const std::string noLoading =
    "No start of loading found: no record has a load below -99 N, so no plot file was written.";
// The five result fields, which the fit-failure tests preset to "7" to see that nothing overwrote
// them.
const char* const resultFields[] = {"Text5", "Text6", "Text7", "Text8", "Text9"};

// A granite specimen of 30 × 60 mm loaded to 100 kN, loads in kN; its plot file as the
// reduction must write it.
std::string graniteRaw() {
    return fixturePath("labtest/fixtures/granite_kn.raw");
}
std::string granitePlot() {
    // The expected plot file, read whole so that the written one can be compared with it exactly.
    return ScratchFolder::read(fixturePath("labtest/fixtures/granite_kn.plt"));
}

// Lines of "time stroke axial circumferential load", the strains following the load.
std::string recordsText(const std::vector<double>& loads) {
    // The scale factors are powers of two: axial strain is load × 2^-20, stroke is load × 2^-16,
    // and the circumferential strain is a quarter of the axial one, which gives the Poisson's
    // ratio of 0.250 seen in the results. For a load of -100000, axial is about -0.0954. Time
    // rises by 0.5 per record.
    std::string text;
    double time = 0.0;
    for (double load : loads) {
        const double axial = load * 0x1p-20;
        text += shell::numberToText(time) + " " + shell::numberToText(load * 0x1p-16) + " " +
                shell::numberToText(axial) + " " + shell::numberToText(axial / 4.0) + " " +
                shell::numberToText(load) + "\r\n";
        time += 0.5;
    }
    return text;
}

class TobumainWindow : public WindowTest {
protected:
    // Fills both names and the load unit, presses "Go!" and says whether it ran clean.
    bool go(const std::string& raw, const std::string& plot, bool kiloNewton = true) {
        // Works on the window already opened. Option1 means loads in kN and Option2 loads in N,
        // and the click's result is false when Go reported an error.
        ui::ToolWindow& w = *registry.loaded("tobumain");
        w.setText("Text1", raw);
        w.setText("Text2", plot);
        w.setSelected(kiloNewton ? "Option1" : "Option2", true);
        return w.click("Command3");
    }
    std::string plotPath() const { return (scratch.path() / "out.plt").string(); }

    ScratchFolder scratch;
};

// Each row gives a control's name, its text, and four numbers of position and size; Text10's text
// is compared separately.
TEST_F(TobumainWindow, OpensWithItsLayoutAndDefaults) {
    ui::ToolWindow& w = open("tobumain");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Instron"));
    expectLayout(w, 4815, 5955,
                 {
                     {"Text1", "*.raw", 840, 120, 3372, 264},
                     {"Command1", "...", 4320, 120, 372, 252},
                     {"Text2", "", 840, 480, 3372, 264},
                     {"Text3", "30", 1320, 840, 732, 264},
                     {"Text4", "60", 3480, 840, 732, 264},
                     {"Option1", "kN", 840, 1560, 252, 180},
                     {"Option2", "N", 840, 1800, 252, 252},
                     {"Command3", "Go!", 2280, 1440, 1092, 372},
                     {"Command4", "Close", 3600, 1440, 1092, 372},
                     {"Text5", "0", 3360, 2160, 1332, 264},
                     {"Text6", "0", 3360, 2520, 1332, 264},
                     {"Text7", "0", 3360, 2880, 1332, 264},
                     {"Text8", "0", 3360, 3240, 1332, 264},
                     {"Text9", "0", 3360, 3600, 1332, 264},
                     {"Text10", nullptr, 120, 4200, 4572, 1572},
                 });
    // The kN option is selected on opening.
    EXPECT_TRUE(w.isSelected("Option1"));
    EXPECT_FALSE(w.isSelected("Option2"));
    EXPECT_EQ(w.text("Text10"), initialMessage);
    EXPECT_NE(w.findChild<QPlainTextEdit*>("Text10"), nullptr); // several lines, scroll bar

    expectLabelsAt(w, {
                          {"input", nullptr, 120, 120, 612, 372},
                          {"output", nullptr, 120, 480, 972, 252},
                          {"Diameter (mm)", nullptr, 120, 840, 1212, 372},
                          {"Length (mm)", nullptr, 2280, 840, 1212, 372},
                          {"Load", nullptr, 240, 1680, 492, 372},
                          {"kN (Bluehill)", nullptr, 1080, 1560, 972, 252},
                          {"N (Merlin)", nullptr, 1080, 1800, 972, 252},
                          {"UCS (MPa)", nullptr, 600, 2160, 1092, 252},
                          {"Young's modulus (GPa)", nullptr, 600, 2520, 2052, 372},
                          {"Poisson's ratio", nullptr, 600, 2880, 1332, 372},
                          {"Critical compressive strain (10^-2)", nullptr, 600, 3240, 2652, 252},
                          {"Critical tensile strain (10^-2)", nullptr, 600, 3480, 2652, 372},
                          {"Message:", nullptr, 120, 3840, 1092, 252},
                      });
    // Errors name a field by the label beside it.
    EXPECT_EQ(w.labelOf("Text3"), "Diameter (mm)");
    EXPECT_EQ(w.labelOf("Text4"), "Length (mm)");
    EXPECT_EQ(w.labelOf("Text9"), "Critical tensile strain (10^-2)");
}

// Option1 and Option2 exclude each other both ways.
TEST_F(TobumainWindow, TheLoadOptionsFormOneGroup) {
    ui::ToolWindow& w = open("tobumain");
    w.setSelected("Option2", true);
    EXPECT_FALSE(w.isSelected("Option1"));
    w.setSelected("Option1", true);
    EXPECT_FALSE(w.isSelected("Option2"));
}

// A picked raw name fills Text1, and Text2 gets the same name with its last three characters
// replaced by "plt", whether or not there is an extension. "/lab/2024/s1.raw" gives
// "/lab/2024/s1.plt", and "/lab/data" gives "/lab/dplt".
TEST_F(TobumainWindow, ThePickerFillsTheRawAndThePlotName) {
    ui::ToolWindow& w = open("tobumain");
    desktop.queuePick(QStringLiteral("/lab/2024/s1.raw"));
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text1"), "/lab/2024/s1.raw");
    EXPECT_EQ(w.text("Text2"), "/lab/2024/s1.plt");
    EXPECT_EQ(desktop.lastFilters(), QStringLiteral("All files (*)"));
    desktop.queuePick(QStringLiteral("/lab/data"));
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("Text2"), "/lab/dplt");
}

TEST_F(TobumainWindow, ACancelledPickerKeepsBothNames) {
    ui::ToolWindow& w = open("tobumain");
    desktop.queuePick(QStringLiteral("/lab/s1.raw"));
    ASSERT_TRUE(w.click("Command1"));
    ASSERT_TRUE(w.click("Command1")); // nothing queued: cancel
    EXPECT_EQ(w.text("Text1"), "/lab/s1.raw");
    EXPECT_EQ(w.text("Text2"), "/lab/s1.plt");
}

// 100 kN over the circular section of π × 15² ≈ 706.86 mm² gives the 141.47 MPa shown. Text5 and
// Text6 have two decimals, Text7 three, and Text8 and Text9 five. The plot file must equal the
// fixture exactly.
TEST_F(TobumainWindow, GoShowsTheFivePropertiesAndWritesThePlotFile) {
    ui::ToolWindow& w = open("tobumain");
    ASSERT_TRUE(go(graniteRaw(), plotPath()));
    EXPECT_EQ(w.text("Text5"), "141.47");
    EXPECT_EQ(w.text("Text6"), "70.74");
    EXPECT_EQ(w.text("Text7"), "0.250");
    EXPECT_EQ(w.text("Text8"), "0.20025");
    EXPECT_EQ(w.text("Text9"), "-0.05000");
    EXPECT_EQ(w.text("Text10"), plotPath() + " was created");
    EXPECT_EQ(ScratchFolder::read(plotPath()), granitePlot());
}

TEST_F(TobumainWindow, LoadsInNewtonsWithTheSecondOption) {
    ui::ToolWindow& w = open("tobumain");
    // The peak load is -100000. Read as N (Option2) it gives the granite's 141.47 MPa; read as kN
    // it gives a thousand times that, 141471.04.
    const std::string raw = scratch.write(
        "n.raw",
        recordsText({-10000, -30000, -45000, -50000, -55000, -65000, -90000, -100000, -80000}));
    ASSERT_TRUE(go(raw, plotPath(), /*kiloNewton=*/false));
    EXPECT_EQ(w.text("Text5"), "141.47");
    ASSERT_TRUE(go(raw, plotPath(), /*kiloNewton=*/true));
    EXPECT_EQ(w.text("Text5"), "141471.04");
}

TEST_F(TobumainWindow, GoWaitsForBothNamesAndSaysWhichIsMissing) {
    ui::ToolWindow& w = open("tobumain");
    // Input is checked before output, so two empty names report the input. None of these cases is
    // an error report: the results stay "0", no file is written, and the only desktop event is the
    // window's showing.
    const struct {
        std::string raw, plot, message;
    } cases[] = {
        {graniteRaw(), "", "No output file: type the name of the plot file to write into output."},
        {"", plotPath(),
         "No input file: choose the raw file with \"...\" or type its name into input."},
        {"", "", "No input file: choose the raw file with \"...\" or type its name into input."},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(go(c.raw, c.plot));
        EXPECT_EQ(w.text("Text5"), "0");
        EXPECT_EQ(w.text("Text10"), c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(plotPath()));
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show tobumain"});
}

TEST_F(TobumainWindow, AFitThatCannotBeMadeKeepsTheOldResultsAndWritesNoFile) {
    struct Case {
        const char* what;
        std::vector<double> loads;
        std::string message;
    };
    // These Newton loads leave a fit that cannot be made. Each reports in Text10, returns success,
    // keeps the preset results and writes no file.
    const Case cases[] = {
        {"one record in the fit range", {-50, -60, -1000, -70}, tooFew},
        {"two records in the fit range",
         {-100, -300, -500, -700, -1000},
         "Can't calculate errors!"},
    };
    ui::ToolWindow& w = open("tobumain");
    for (const Case& c : cases) {
        for (const char* field : resultFields)
            w.setText(field, "7");
        const std::string raw = scratch.write("r.raw", recordsText(c.loads));
        EXPECT_TRUE(go(raw, plotPath(), false)) << c.what;
        EXPECT_EQ(w.text("Text10"), c.message) << c.what;
        for (const char* field : resultFields)
            EXPECT_EQ(w.text(field), "7") << c.what << " " << field;
        EXPECT_FALSE(std::filesystem::exists(plotPath())) << c.what;
    }
}

TEST_F(TobumainWindow, WithoutAStartOfLoadingTheResultsShowButNoPlotFileIsWritten) {
    ui::ToolWindow& w = open("tobumain");
    // Loads run from 0 to exactly -99, and -99 is not below -99, so no start of loading is found.
    // The fit still gives ν 0.250.
    const std::string raw =
        scratch.write("r.raw", recordsText({0, -10, -20, -30, -40, -50, -60, -70, -80, -90, -99}));
    ASSERT_TRUE(go(raw, plotPath(), false));
    EXPECT_EQ(w.text("Text7"), "0.250");
    EXPECT_EQ(w.text("Text10"), noLoading);
    EXPECT_FALSE(std::filesystem::exists(plotPath()));
}

TEST_F(TobumainWindow, FailuresAreReportedAndChangeNothingElse) {
    struct Case {
        const char* what;
        const char* field;
        const char* text;
        std::string raw;
        std::string event;   // how the error report starts
        std::string message; // how the message field starts: the same failure
    };
    // "3O" has a letter O, an empty length is no number, none.raw does not exist, and a diameter
    // of 0 divides by zero. Each yields an !error event and a message starting with the same
    // failure.
    const Case cases[] = {
        {"diameter", "Text3", "3O", graniteRaw(), "!error type mismatch: the field Diameter (mm)",
         "Type mismatch: the field Diameter (mm)"},
        {"length", "Text4", "", graniteRaw(), "!error type mismatch: the field Length (mm)",
         "Type mismatch: the field Length (mm)"},
        {"raw file", "Text3", "30", (scratch.path() / "none.raw").string(), "!error file not found",
         "File not found"},
        {"zero diameter", "Text3", "0", graniteRaw(), "!error division by zero",
         "Division by zero"},
    };
    for (const Case& c : cases) {
        ui::ToolWindow& w = open("tobumain");
        w.setText(c.field, c.text);
        EXPECT_FALSE(go(c.raw, plotPath())) << c.what;
        // rfind(prefix, 0) == 0 is a starts-with test.
        EXPECT_EQ(desktop.events().back().rfind(c.event, 0), 0u) << desktop.events().back();
        EXPECT_EQ(w.text("Text5"), "0") << c.what;
        EXPECT_EQ(w.text("Text10").rfind(c.message, 0), 0u) << w.text("Text10");
        EXPECT_FALSE(std::filesystem::exists(plotPath())) << c.what;
        EXPECT_EQ(registry.loaded("tobumain"), &w);
        // Restore valid sizes so the next case fails only on its own field.
        w.setText("Text3", "30");
        w.setText("Text4", "60");
    }
}

TEST_F(TobumainWindow, AnUnwritablePlotPathIsReportedAfterTheResults) {
    ui::ToolWindow& w = open("tobumain");
    // The folder does not exist, so writing fails after the results have been computed and shown.
    const std::string plot = (scratch.path() / "no such folder" / "s1.plt").string();
    EXPECT_FALSE(go(graniteRaw(), plot));
    EXPECT_EQ(desktop.events().back().rfind("!error bad file name", 0), 0u)
        << desktop.events().back();
    EXPECT_EQ(w.text("Text5"), "141.47"); // shown before the file was written
    EXPECT_EQ(w.text("Text10").rfind("Bad file name: cannot write the file " + plot, 0), 0u)
        << w.text("Text10");
    EXPECT_FALSE(std::filesystem::exists(plot));
}

// After a run that created its plot file, a run whose plot file fails must not leave
// "... was created" beside its results.
TEST_F(TobumainWindow, AFailedRunReplacesTheMessageOfAnEarlierOne) {
    ui::ToolWindow& w = open("tobumain");
    ASSERT_TRUE(go(graniteRaw(), plotPath()));
    ASSERT_EQ(w.text("Text10"), plotPath() + " was created");
    const std::string unwritable = (scratch.path() / "no such folder" / "s1.plt").string();
    EXPECT_FALSE(go(graniteRaw(), unwritable));
    EXPECT_EQ(w.text("Text10").find("was created"), std::string::npos) << w.text("Text10");
    EXPECT_NE(w.text("Text10").find(unwritable), std::string::npos) << w.text("Text10");
}

TEST_F(TobumainWindow, CloseShowsTheLauncher) {
    ui::ToolWindow& w = open("tobumain");
    ASSERT_TRUE(w.click("Command4"));
    // flushUnloaded is needed before the registry shows the window as gone.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("tobumain"), nullptr);
    EXPECT_EQ(desktop.events().back(), "!show Main");
}

TEST_F(TobumainWindow, TheLaunchersInstronButtonOpensIt) {
    ui::ToolWindow& launcher = open("Main");
    // Command1 on the launcher opens the Instron window visibly.
    EXPECT_TRUE(launcher.isControlEnabled("Command1"));
    ASSERT_TRUE(launcher.click("Command1"));
    ASSERT_NE(registry.loaded("tobumain"), nullptr);
    EXPECT_TRUE(registry.loaded("tobumain")->isVisible());
}

TEST(TobumainPress, PicksAFileAndReducesItEndToEnd) {
    ScratchFolder folder;
    // The raw file is copied into the scratch folder so the derived s1.plt lands there. --pick
    // answers the picker that Command1 opens, and Command3 then runs.
    const std::string raw = folder.write("s1.raw", ScratchFolder::read(graniteRaw()));
    const std::string plot = (folder.path() / "s1.plt").string();
    const auto outcome = runPress({"tobumain", "--pick=" + raw, "Command1", "Command3"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    EXPECT_EQ(outcome.lines, (std::vector<std::string>{
                                 "Text1\t" + raw,
                                 "Text2\t" + plot,
                                 "Text5\t141.47",
                                 "Text6\t70.74",
                                 "Text7\t0.250",
                                 "Text8\t0.20025",
                                 "Text9\t-0.05000",
                                 "Text10\t" + plot + " was created",
                             }));
    EXPECT_EQ(ScratchFolder::read(plot), granitePlot());
}

} // namespace
} // namespace tobu::test
