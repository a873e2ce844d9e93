/*
 * Drives the least1 window through the WindowTest registry and desktop. The launcher's Command2
 * opens it. FileName and the Option1/Option2 choice feed Command2 (Go!), which writes the unknowns
 * to Text1–Text6, their errors to Text7–Text10, Text13 and Text14, and messages to Text12, while
 * Text11 holds the help. Tests cover the layout, the line fit in both formats, how special results
 * clear or replace figures, and read errors that raise an event and leave the old figures
 * standing.
 */
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QPlainTextEdit>
#include <ostream>

namespace tobu::test {
namespace {

// Fields in row order. The error list skips Text11 and Text12, which hold the help and the
// message, so row 5's error is Text13 and row 6's is Text14.
const char* const unknownFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
const char* const errorFields[] = {"Text7", "Text8", "Text9", "Text10", "Text13", "Text14"};

// The exact text the help field must hold after each launcher press, with CRLF line breaks.
const std::string helpText =
    "これは重みなし最小二乗法を用いて未知数の最確値と誤差（標準偏差）を求めるプログラムです。"
    "Data fileを指定してからGo!をクリックして下さい。今のところ最大6カラム、10000行に対応して"
    "います。\r\n"
    "観測方程式をB=AXとして、データファイルのフォーマットは以下のようです。\r\n"
    "1行目：行数(nline)、カラム数(ncol)\r\n"
    "2行目：A(1,1),,, A(1,ncol), B(1)\r\n"
    "n行目：A(n-1,1),,,A(n-1,ncol), B(n-1)\r\n"
    "nline+1行目：A(nline,1),,,A(nline,ncol),B(nline)";

class Least1Window : public WindowTest {
protected:
    // Opens least1, points it at a file and presses "Go!" with the chosen format.
    bool go(const std::string& path, bool fixed) {
        // Returns what click returns; the failure cases expect false when the run stops with an
        // error.
        ui::ToolWindow& w = *registry.loaded("least1");
        w.setText("FileName", path);
        w.setSelected(fixed ? "Option1" : "Option2", true);
        return w.click("Command2");
    }
    // Puts the same text into all twelve result fields, so a test can see which fields a run
    // overwrites, clears or leaves alone.
    void fillResults(ui::ToolWindow& w, const std::string& text) {
        for (const char* field : unknownFields)
            w.setText(field, text);
        for (const char* field : errorFields)
            w.setText(field, text);
    }
    ScratchFolder folder;
};

// A second launcher press finds the same window and rewrites only the help field, so the FileName
// typed in between survives.
TEST_F(Least1Window, TheLauncherWritesTheHelpTextAtEveryPress) {
    ui::ToolWindow& launcher = open("Main");
    ASSERT_TRUE(launcher.isControlEnabled("Command2"));
    ASSERT_TRUE(launcher.click("Command2"));
    ui::ToolWindow* w = registry.loaded("least1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("least"));
    EXPECT_EQ(w->text("Text11"), helpText);
    EXPECT_NE(w->findChild<QPlainTextEdit*>("Text11"), nullptr); // several lines, scrolling
    EXPECT_TRUE(w->isSelected("Option2"));
    EXPECT_FALSE(w->isSelected("Option1"));
    for (const char* field : {"FileName", "Text1", "Text7", "Text12", "Text14"})
        EXPECT_EQ(w->text(field), "") << field;

    w->setText("Text11", "my notes");
    w->setText("FileName", "kept.txt");
    ASSERT_TRUE(launcher.click("Command2"));
    EXPECT_EQ(registry.loaded("least1"), w);
    EXPECT_EQ(w->text("Text11"), helpText);
    EXPECT_EQ(w->text("FileName"), "kept.txt");
}

TEST_F(Least1Window, ControlsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& w = open("least1");
    expectLayout(w, 5925, 6435,
                 {{"Label1", "FileName", 120, 120, 810, 264},
                  {"FileName", "", 960, 120, 2892, 264},
                  {"Command1", "...", 3960, 120, 252, 252},
                  {"Label2", "x1", 480, 480, 450, 264},
                  {"Text1", "", 960, 480, 1212, 264},
                  {"Label14", "x6", 480, 2280, 450, 264},
                  {"Text6", "", 960, 2280, 1212, 264},
                  {"Label7", "Err1", 2520, 480, 450, 264},
                  {"Text7", "", 3000, 480, 1212, 264},
                  {"Text8", "", 3000, 840, 1212, 264},
                  {"Text9", "", 3000, 1200, 1212, 264},
                  {"Text10", "", 3000, 1560, 1212, 264},
                  {"Text13", "", 3000, 1920, 1212, 264},
                  {"Label15", "Err6", 2520, 2280, 450, 264},
                  {"Text14", "", 3000, 2280, 1212, 264},
                  {"Frame1", "Format", 4440, 480, 1452, 1092},
                  {"Option2", "Exponential", 120, 300, 1212, 252},
                  {"Option1", "Fixed", 120, 660, 1212, 252},
                  {"Command2", "Go!", 4680, 1800, 972, 372},
                  {"Command3", "Close", 4680, 2280, 972, 372},
                  {"Label12", "Message", 120, 2880, 1212, 240},
                  {"Text12", "", 120, 3120, 4092, 612},
                  {"Label13", "How to...", 120, 3840, 1212, 240},
                  {"Text11", nullptr, 120, 4080, 4092, 2052}});
}

struct ExampleCase {
    const char* name;
    const char* file;
    bool fixed;
    const char* x1;
    const char* x2;
    const char* err1;
    const char* err2;
};

void PrintTo(const ExampleCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the ExampleCase parameter to the window fixture. The PrintTo above makes failure output
// show only the case name.
class Least1Example : public Least1Window, public testing::WithParamInterface<ExampleCase> {};

TEST_P(Least1Example, ShowsTheLineFit) {
    const ExampleCase& c = GetParam();
    ui::ToolWindow& w = open("least1");
    // The old message and old figures are planted first. A good run must write rows 1 and 2 and
    // empty every other result field and the message.
    w.setText("Text12", "old message");
    fillResults(w, "old");
    ASSERT_TRUE(go(fixturePath(c.file), c.fixed));
    EXPECT_EQ(w.text("Text1"), c.x1);
    EXPECT_EQ(w.text("Text2"), c.x2);
    EXPECT_EQ(w.text("Text7"), c.err1);
    EXPECT_EQ(w.text("Text8"), c.err2);
    EXPECT_EQ(w.text("Text12"), "");
    // Rows 3 to 6 were never assigned: they show as the empty text.
    for (const char* field :
         {"Text3", "Text4", "Text5", "Text6", "Text9", "Text10", "Text13", "Text14"})
        EXPECT_EQ(w.text(field), "") << field;
}

// The same data is laid out three ways: as given, all on one line, and one item per line. All
// three give the same figures, so reading goes by item count and not by line breaks. Fixed shows
// five decimals, Exponential three with an exponent.
INSTANTIATE_TEST_SUITE_P(
    Least1Window, Least1Example,
    testing::Values(ExampleCase{"Fixed", "regression/fixtures/least_line.txt", true, "1.94000",
                                "0.15000", "0.09055", "0.24799"},
                    ExampleCase{"Exponential", "regression/fixtures/least_line.txt", false,
                                "1.940e+00", "1.500e-01", "9.055e-02", "2.480e-01"},
                    ExampleCase{"FixedAllOnOneLine", "regression/fixtures/least_line_one_line.txt",
                                true, "1.94000", "0.15000", "0.09055", "0.24799"},
                    ExampleCase{"ExponentialAllOnOneLine",
                                "regression/fixtures/least_line_one_line.txt", false, "1.940e+00",
                                "1.500e-01", "9.055e-02", "2.480e-01"},
                    ExampleCase{"FixedOneItemPerLine",
                                "regression/fixtures/least_line_one_per_line.txt", true, "1.94000",
                                "0.15000", "0.09055", "0.24799"}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.name; });

TEST_F(Least1Window, SwitchingTheFormatWaitsForGo) {
    ui::ToolWindow& w = open("least1");
    ASSERT_TRUE(go(fixturePath("regression/fixtures/least_line.txt"), true));
    // Choosing a format changes nothing shown until the next Go!.
    w.setSelected("Option2", true);
    EXPECT_EQ(w.text("Text1"), "1.94000");
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(w.text("Text1"), "1.940e+00");
}

TEST_F(Least1Window, TooFewObservationsGoIntoTheErr4FieldAndClearOldFigures) {
    ui::ToolWindow& w = open("least1");
    fillResults(w, "old");
    w.setText("Text12", "old message");
    // The header 2 3 gives two lines for three unknowns. The message goes into Text10, the Err4
    // field, and every other figure and the message field are emptied.
    ASSERT_TRUE(go(folder.write("few.txt", "2 3\r\n1 2 3 4\r\n5 6 7 8\r\n"), true));
    EXPECT_EQ(w.text("Text10"), "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED");
    // No figure of an earlier run may stand beside the message.
    for (const char* field : unknownFields)
        EXPECT_EQ(w.text(field), "") << field;
    for (const char* field : {"Text7", "Text8", "Text9", "Text13", "Text14"})
        EXPECT_EQ(w.text(field), "") << field;
    EXPECT_EQ(w.text("Text12"), "");
}

TEST_F(Least1Window, ASquareSystemShowsItsSolutionWithoutErrors) {
    ui::ToolWindow& w = open("least1");
    // x1 + x2 = 3 and x1 - x2 = 1 give x1 = 2 and x2 = 1 exactly. With no lines left over, the
    // errors show as zero and the message field says they can't be calculated.
    const std::string path = folder.write("square.txt", "2 2\r\n1 1 3\r\n1 -1 1\r\n");
    ASSERT_TRUE(go(path, true));
    EXPECT_EQ(w.text("Text1"), "2.00000");
    EXPECT_EQ(w.text("Text2"), "1.00000");
    EXPECT_EQ(w.text("Text7"), "0.00000");
    EXPECT_EQ(w.text("Text8"), "0.00000");
    EXPECT_EQ(w.text("Text3"), "");
    EXPECT_EQ(w.text("Text12"), "Can't calculate errors!");
    ASSERT_TRUE(go(path, false));
    EXPECT_EQ(w.text("Text7"), "0.000e+00");
    EXPECT_EQ(w.text("Text8"), "0.000e+00");
}

TEST_F(Least1Window, AnExactCubicFarFromZeroShowsItsCoefficients) {
    // Columns 1, x, x², x³ on x = 178..198 and the sum of each row observed: every
    // coefficient is 1 and every error 0 in exact arithmetic.
    ui::ToolWindow& w = open("least1");
    // x³ reaches 198³ = 7762392, so the four columns differ in size by about seven orders of
    // magnitude.
    ASSERT_TRUE(go(fixturePath("regression/fixtures/least_cubic_178_198.txt"), false));
    // The refined solution fits every row exactly, so the errors are exactly zero.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w.text(unknownFields[i]), "1.000e+00") << unknownFields[i];
        EXPECT_EQ(w.text(errorFields[i]), "0.000e+00") << errorFields[i];
    }
    EXPECT_EQ(w.text("Text12"), "");
}

TEST_F(Least1Window, DependentColumnsShowTheFlagInsteadOfFigures) {
    ui::ToolWindow& w = open("least1");
    // A real run first, so that its figures would be the stale ones.
    ASSERT_TRUE(go(fixturePath("regression/fixtures/least_line.txt"), true));
    ASSERT_EQ(w.text("Text1"), "1.94000");
    // The second column is twice the first.
    ASSERT_TRUE(go(folder.write("dependent.txt", "3 2\r\n1 2 1\r\n2 4 2\r\n3 6 4\r\n"), true));
    // ill2 goes into the Err4 field, and every other result field is emptied, including the
    // figures of the run before.
    EXPECT_EQ(w.text("Text10"), "ill2");
    for (const char* field : unknownFields)
        EXPECT_EQ(w.text(field), "") << field;
    for (const char* field : {"Text7", "Text8", "Text9", "Text13", "Text14"})
        EXPECT_EQ(w.text(field), "") << field;
}

// One file that reading must reject, with the start of the error event it must raise.
struct FailureCase {
    const char* name;
    const char* bytes; // nullptr: the FileName field is empty; "missing": no such file
    const char* event; // the start of the error line
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Least1Failure : public Least1Window, public testing::WithParamInterface<FailureCase> {};

TEST_P(Least1Failure, ShowsTheErrorAndNoResult) {
    const FailureCase& c = GetParam();
    ui::ToolWindow& w = open("least1");
    fillResults(w, "old");
    w.setText("Text12", "old message");
    // The path stays empty when bytes is null, names a file never written when bytes is "missing",
    // and otherwise names a scratch file that holds the bytes.
    std::string path;
    if (c.bytes && std::string(c.bytes) == "missing")
        path = (folder.path() / "missing.txt").string();
    else if (c.bytes)
        path = folder.write("data.txt", c.bytes);
    EXPECT_FALSE(go(path, true));
    const std::string& event = desktop.events().back();
    // Only the start of the last desktop event is compared; the rest of the line is not checked.
    EXPECT_EQ(event.rfind(c.event, 0), 0u) << event;
    EXPECT_EQ(w.text("Text12"), ""); // emptied before the file was read
    // Unlike the special results above, a read error leaves every old figure in place, the window
    // stays loaded and the program does not end.
    for (const char* field : unknownFields)
        EXPECT_EQ(w.text(field), "old") << field;
    for (const char* field : errorFields)
        EXPECT_EQ(w.text(field), "old") << field;
    EXPECT_EQ(registry.loaded("least1"), &w);
    EXPECT_EQ(programEnds, 0);
}

// The cases are an empty name, a missing file, fewer items than the header promises, a word where
// a number belongs, seven unknowns against six fields, and zero unknowns.
INSTANTIATE_TEST_SUITE_P(
    Least1Window, Least1Failure,
    testing::Values(FailureCase{"EmptyPath", nullptr, "!error bad file name: "},
                    FailureCase{"MissingFile", "missing", "!error file not found: "},
                    FailureCase{"TooFewItems", "4 2\r\n1 1 2.1\r\n2 1 3.9\r\n",
                                "!error input past end of file: "},
                    FailureCase{"WordForANumber", "2 1\r\n1 2\r\nthree 4\r\n",
                                "!error type mismatch: item 1 of line 3 of the file "},
                    FailureCase{"TooManyUnknowns", "1 7\r\n1 2 3 4 5 6 7 8\r\n",
                                "!error subscript out of range: ncol = 7 "},
                    FailureCase{"NoUnknowns", "1 0\r\n5\r\n", "!error overflow: "}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(Least1Window, ThePickerWritesThePathAndACancelChangesNothing) {
    ui::ToolWindow& w = open("least1");
    // The queued path is written to FileName, and the picker is offered an all-files filter.
    desktop.queuePick(QStringLiteral("/data/first.txt"));
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(w.text("FileName"), "/data/first.txt");
    EXPECT_EQ(desktop.lastFilters(), QStringLiteral("All files (*)"));
    w.setText("FileName", "typed.txt");
    ASSERT_TRUE(w.click("Command1")); // nothing queued: a cancel
    EXPECT_EQ(w.text("FileName"), "typed.txt");
}

TEST_F(Least1Window, CloseUnloadsWithoutShowingTheLauncher) {
    ui::ToolWindow& w = open("least1");
    w.setText("FileName", "x.txt");
    const std::size_t eventsBefore = desktop.events().size();
    // Close raises no desktop event and does not load Main. After flushUnloaded the registry no
    // longer holds least1, and opening it again gives default contents: empty FileName,
    // Exponential chosen and the help text present.
    ASSERT_TRUE(w.click("Command3"));
    flushUnloaded();
    EXPECT_EQ(registry.loaded("least1"), nullptr);
    EXPECT_EQ(registry.loaded("Main"), nullptr);
    EXPECT_EQ(desktop.events().size(), eventsBefore);
    ui::ToolWindow& again = open("least1");
    EXPECT_EQ(again.text("FileName"), "");
    EXPECT_TRUE(again.isSelected("Option2"));
    EXPECT_EQ(again.text("Text11"), helpText);
}

} // namespace
} // namespace tobu::test
