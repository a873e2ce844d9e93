/*
 * Tests the reduced major axis window. load queues a file on the desktop's picker and clicks Load
 * file (Command3), which writes the path, the number of items per line into Text7 and notes on
 * skipped lines into Text3, and enables Calculate (Command1). Calculate fits the chosen x and y
 * columns, optionally as logs, and writes a, b, r and the intercept error. A failure arrives as
 * the last desktop event and must leave the shown results, the earlier load and the program as
 * they were. w() needs open("rma") first.
 */
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QPalette>
#include <ostream>

namespace tobu::test {
namespace {

// Holds the four result fields together so that a whole fit compares in one expectation, and the
// defaulted == compares them member by member.
struct Shown {
    std::string a, b, r, interceptError;
    bool operator==(const Shown&) const = default;
};

// Lets googletest print a Shown when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.a << " " << shown.b << " " << shown.r << " " << shown.interceptError;
}

class RmaWindow : public WindowTest {
protected:
    // Dereferences the registry entry directly, so it is usable only after open("rma"), since
    // loaded is null for a window not yet loaded.
    ui::ToolWindow& w() { return *registry.loaded("rma"); }
    bool load(const std::string& path) {
        // The pick must be queued before the click, because Command3 asks the picker when it is
        // clicked, and with nothing queued the click acts as a cancel.
        desktop.queuePick(QString::fromStdString(path));
        return w().click("Command3");
    }
    bool loadFixture(const char* name) {
        return load(fixturePath(std::string("regression/fixtures/") + name));
    }
    // a, b, r and the intercept error as shown.
    Shown shown() {
        return {w().text("Text8"), w().text("Text9"), w().text("Text12"), w().text("Text2")};
    }
    // Holds scratch input files that the fixtures lack, such as headers, missing files and
    // over-wide tables.
    ScratchFolder folder;
};

TEST_F(RmaWindow, OpensWithCalculateDisabledAndDefaultColumns) {
    ui::ToolWindow& launcher = open("Main");
    ASSERT_TRUE(launcher.isControlEnabled("Command9"));
    ASSERT_TRUE(launcher.click("Command9"));
    ASSERT_NE(registry.loaded("rma"), nullptr);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("rma"));
    EXPECT_EQ(w().palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(w().text("Text1"), "");
    // Text1 only displays the loaded path, and Calculate stays disabled until a load succeeds.
    EXPECT_FALSE(w().isControlEnabled("Text1"));
    EXPECT_FALSE(w().isControlEnabled("Command1"));
    EXPECT_TRUE(w().isControlEnabled("Command3"));
    // The columns default to 1 for x and 2 for y.
    EXPECT_EQ(w().text("Text4"), "1");
    EXPECT_EQ(w().text("Text10"), "2");
    EXPECT_FALSE(w().isSelected("Check1"));
    EXPECT_FALSE(w().isSelected("Check2"));
    for (const char* field : {"Text7", "Text8", "Text9", "Text2", "Text12"})
        EXPECT_EQ(w().text(field), "") << field;
}

TEST_F(RmaWindow, ControlsStandWhereTheTwipsPutThem) {
    open("rma");
    expectLayout(w(), 4740, 4350,
                 {{"Label1", "Data file", 120, 120, 690, 372},
                  {"Text1", "", 840, 120, 3612, 372},
                  {"Command3", "Load file", 120, 720, 1212, 492},
                  {"Command1", "Calculate", 1440, 720, 1212, 492},
                  {"Label7", "Number of raws", 2760, 720, 930, 372},
                  {"Text7", "", 3720, 840, 732, 372},
                  {"Label4", "x", 120, 1320, 450, 372},
                  {"Text4", "1", 600, 1320, 732, 372},
                  {"Label10", "y", 1440, 1320, 450, 372},
                  {"Text10", "2", 1920, 1320, 732, 372},
                  {"Check1", "Log", 600, 1800, 732, 252},
                  {"Check2", "Log", 1920, 1800, 732, 252},
                  {"Label8", "a", 120, 2160, 450, 372},
                  {"Text8", "", 600, 2160, 972, 372},
                  {"Label9", "b", 120, 2640, 450, 372},
                  {"Text9", "", 600, 2640, 972, 372},
                  {"Label2", "+-", 1680, 2640, 570, 372},
                  {"Text2", "", 2280, 2640, 852, 372},
                  {"Label14", "r", 120, 3120, 450, 372},
                  {"Text12", "", 600, 3120, 972, 372}});
}

// One fit: the fixture to load, whether x and y are taken as logs, and the texts expected in a, b,
// r and the intercept error.
struct FitCase {
    const char* name;
    const char* file;
    bool logX, logY;
    const char* a;
    const char* b;
    const char* r;
    const char* interceptError;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

class RmaFit : public RmaWindow, public testing::WithParamInterface<FitCase> {};

TEST_P(RmaFit, ShowsTheFit) {
    const FitCase& c = GetParam();
    open("rma");
    ASSERT_TRUE(loadFixture(c.file));
    EXPECT_EQ(w().text("Text7"), "2");
    EXPECT_TRUE(w().isControlEnabled("Command1"));
    // Text2 is seeded so that the cases expecting it empty prove that Calculate cleared it.
    w().setText("Text2", "old");
    w().setSelected("Check1", c.logX);
    w().setSelected("Check2", c.logY);
    ASSERT_TRUE(w().click("Command1"));
    EXPECT_EQ(w().text("Text8"), c.a);
    EXPECT_EQ(w().text("Text9"), c.b);
    EXPECT_EQ(w().text("Text12"), c.r);
    EXPECT_EQ(w().text("Text2"), c.interceptError);
}

INSTANTIATE_TEST_SUITE_P(
    RmaWindow, RmaFit,
    testing::Values(
        FitCase{"Points", "rma_points.txt", false, false, "9.562E-01", "-3.466E-01", ".709",
                "2.996E+00"},
        FitCase{"PointsReversed", "rma_points_reversed.txt", false, false, "-9.562E-01",
                "6.347E+00", ".709", "5.203E+00"},
        // m = 5/4 > 1: the intercept error has no real value and its field is left empty.
        FitCase{"PerfectLine", "rma_perfect_line.txt", false, false, "2.000E+00", "1.000E+00",
                "1.118", ""},
        FitCase{"LogLog", "rma_log_log.txt", true, true, "1.000E+00", "3.010E-01", "1.155", ""}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(RmaWindow, LoadWritesThePathTheItemsPerLineAndWhatItSkipped) {
    open("rma");
    const std::string path = folder.write("header.txt", "x y\r\n1 2\r\n3 4\r\n5 6\r\n7\r\n");
    ASSERT_TRUE(load(path));
    EXPECT_EQ(w().text("Text1"), path);
    EXPECT_EQ(w().text("Text7"), "2");
    EXPECT_EQ(w().text("Text3"),
              "1 header line skipped\r\nIncomplete last line 5 dropped (1 of 2 items)");
    // A clean file says nothing.
    ASSERT_TRUE(loadFixture("rma_points.txt"));
    EXPECT_EQ(w().text("Text3"), "");
}

TEST_F(RmaWindow, CalculateBeforeAnyLoadDoesNothing) {
    open("rma");
    // Calculate is still disabled, so the click returns true and changes nothing, and only the
    // !show event from opening is recorded.
    EXPECT_TRUE(w().click("Command1"));
    EXPECT_EQ(w().text("Text8"), "");
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show rma"});
}

TEST_F(RmaWindow, CancellingAPickChangesNothing) {
    open("rma");
    EXPECT_TRUE(w().click("Command3")); // nothing queued: a cancel
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show rma"});
    EXPECT_FALSE(w().isControlEnabled("Command1"));
    ASSERT_TRUE(loadFixture("rma_points.txt"));
    const std::string path = w().text("Text1");
    // With nothing queued, this second click also cancels, and it keeps the loaded path, the count
    // and the enabled Calculate.
    EXPECT_TRUE(w().click("Command3"));
    EXPECT_EQ(w().text("Text1"), path);
    EXPECT_EQ(w().text("Text7"), "2");
    EXPECT_TRUE(w().isControlEnabled("Command1"));
}

// After a failed load the field still names the file whose table "Calculate" uses.
TEST_F(RmaWindow, AFailedLoadLeavesTheEarlierFileTableAndCounts) {
    open("rma");
    ASSERT_TRUE(loadFixture("rma_points.txt"));
    const std::string loaded = w().text("Text1");
    // The missing file names a path in the scratch folder that is never written.
    const std::string missing = (folder.path() / "missing.txt").string();
    EXPECT_FALSE(load(missing));
    EXPECT_EQ(desktop.events().back().rfind("!error file not found: ", 0), 0u);
    std::string tooWide; // past the 200 columns the window holds
    for (int i = 0; i < 201; ++i)
        tooWide += "1 ";
    EXPECT_FALSE(load(folder.write("wide.txt", tooWide)));
    EXPECT_EQ(desktop.events().back().rfind("!error subscript out of range: ", 0), 0u);
    EXPECT_EQ(w().text("Text1"), loaded);
    EXPECT_EQ(w().text("Text7"), "2");
    EXPECT_TRUE(w().isControlEnabled("Command1"));
    // Calculate still uses the table of rma_points.txt and gives the same figures as the Points
    // case.
    ASSERT_TRUE(w().click("Command1"));
    EXPECT_EQ(shown(), (Shown{"9.562E-01", "-3.466E-01", ".709", "2.996E+00"}));
}

// A narrower load keeps the cells it does not reach, but they are no columns of the file
// loaded: "Calculate" names the column rather than fit the figures of an earlier file.
TEST_F(RmaWindow, AColumnOnlyAnEarlierWiderLoadFilledDoesNotExist) {
    open("rma");
    ASSERT_TRUE(
        load(folder.write("wide.txt", "1 0 2\r\n2 0 1\r\n3 0 4\r\n4 0 3\r\n5 0 6\r\n6 0 2\r\n")));
    EXPECT_EQ(w().text("Text7"), "3");
    ASSERT_TRUE(load(folder.write("narrow.txt", "1 9\r\n2 9\r\n3 9\r\n4 9\r\n5 9\r\n6 9\r\n")));
    EXPECT_EQ(w().text("Text7"), "2");
    // The wide load filled column 3, but the range check uses the column count of the last load.
    w().setText("Text10", "3");
    EXPECT_FALSE(w().click("Command1"));
    EXPECT_EQ(desktop.events().back(), "!error subscript out of range: the field y: column 3 does "
                                       "not exist: the file loaded has 2 columns, 1 to 2");
    // The failure writes nothing, so all four results stay empty.
    EXPECT_EQ(shown(), (Shown{"", "", "", ""}));
}

TEST_F(RmaWindow, TwoPointsShowTheFitThenFailOnTheInterceptError) {
    open("rma");
    // A line through (1, 1) and (2, 3) gives a = 2 and b = −1. These are written before the
    // failure, which leaves Text2 at old and the window loaded.
    ASSERT_TRUE(load(folder.write("two.txt", "1 1\r\n2 3\r\n")));
    w().setText("Text2", "old");
    EXPECT_FALSE(w().click("Command1"));
    EXPECT_EQ(desktop.events().back().rfind("!error division by zero: ", 0), 0u);
    EXPECT_EQ(w().text("Text8"), "2.000E+00");
    EXPECT_EQ(w().text("Text9"), "-1.000E+00");
    EXPECT_EQ(w().text("Text12"), "1.414");
    EXPECT_EQ(w().text("Text2"), "old");
    EXPECT_EQ(registry.loaded("rma"), &w());
}

struct FailureCase {
    const char* name;
    // One Calculate failure, with the texts typed for the x and y columns.
    const char* x;
    const char* y;
    const char* event;    // the start of the error told
    const char* selected; // the field the user lands on
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class RmaCalculateFailure : public RmaWindow, public testing::WithParamInterface<FailureCase> {};

TEST_P(RmaCalculateFailure, WritesNothing) {
    const FailureCase& c = GetParam();
    open("rma");
    ASSERT_TRUE(loadFixture("rma_points.txt"));
    w().setText("Text4", c.x);
    w().setText("Text10", c.y);
    EXPECT_FALSE(w().click("Command1"));
    EXPECT_EQ(desktop.events().back().rfind(c.event, 0), 0u) << desktop.events().back();
    for (const char* field : {"Text8", "Text9", "Text12", "Text2"})
        EXPECT_EQ(w().text(field), "") << field;
    // The failing field must have its whole text selected so that the user can retype it at once,
    // and an empty field has no selection.
    const auto* selected = w().findChild<QLineEdit*>(c.selected);
    EXPECT_EQ(selected->selectedText(), selected->text());
    EXPECT_EQ(selected->hasSelectedText(), !selected->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    RmaWindow, RmaCalculateFailure,
    testing::Values(
        FailureCase{"EmptyColumn", "", "2", "!error type mismatch: the field x", "Text4"},
        FailureCase{"WordForAColumn", "1", "two", "!error type mismatch: the field y", "Text10"},
        // The file has two columns: any other number names no column of it.
        FailureCase{"ColumnPastTheTable", "201", "2",
                    "!error subscript out of range: the field x: column 201 does not exist: the "
                    "file loaded has 2 columns, 1 to 2",
                    "Text4"},
        FailureCase{"ColumnTheFileLacks", "1", "3",
                    "!error subscript out of range: the field y: column 3 does not exist: the "
                    "file loaded has 2 columns, 1 to 2",
                    "Text10"},
        FailureCase{"ColumnZero", "0", "2",
                    "!error subscript out of range: the field x: column 0 does not exist: the "
                    "file loaded has 2 columns, 1 to 2",
                    "Text4"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(RmaWindow, LoadFailuresKeepTheProgramUp) {
    open("rma");
    std::string tooWide;
    for (int i = 0; i < 201; ++i)
        tooWide += "1 ";
    // An empty file fails as overflow, and a line of 201 items fails as out of range.
    const std::pair<std::string, const char*> cases[] = {
        {folder.write("empty.txt", ""), "!error overflow: "},
        {folder.write("wide.txt", tooWide), "!error subscript out of range: "},
    };
    for (const auto& [path, event] : cases) {
        EXPECT_FALSE(load(path));
        EXPECT_EQ(desktop.events().back().rfind(event, 0), 0u) << desktop.events().back();
    }
    // No load ever succeeded, so Calculate stays disabled and Text7 empty, and neither failure
    // ended the program.
    EXPECT_FALSE(w().isControlEnabled("Command1"));
    EXPECT_EQ(w().text("Text7"), "");
    EXPECT_EQ(programEnds, 0);
}

} // namespace
} // namespace tobu::test
