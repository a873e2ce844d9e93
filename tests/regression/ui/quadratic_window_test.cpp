/*
 * Drives the quadratic solver window through the WindowTest fixture. Each test opens the window by
 * name, types coefficients into Text1 to Text3, clicks a control, and reads back the roots in
 * Text4 and Text5 and the message in Text6. Parameterised suites cover inputs that solve and
 * inputs that fail. A failure is read from the last desktop event, and the registry and
 * programEnds show whether the window and the program stay up. go needs a window that is already
 * open.
 */
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <ostream>

namespace tobu::test {
namespace {

class QuadraticWindow : public WindowTest {
protected:
    // Types a, b and c into their fields and clicks Go!. It returns the click's result, which the
    // failure tests expect to be false when the solve raises an error.
    bool go(ui::ToolWindow& w, const char* a, const char* b, const char* c) {
        w.setText("Text1", a);
        w.setText("Text2", b);
        w.setText("Text3", c);
        return w.click("Command1");
    }
};

TEST_F(QuadraticWindow, OpensFromTheLauncherWithZeroRoots) {
    ui::ToolWindow& launcher = open("Main");
    ASSERT_TRUE(launcher.isControlEnabled("Command6"));
    ASSERT_TRUE(launcher.click("Command6"));
    // loaded returns null when no window of that name is loaded, so the pointer is checked before
    // use.
    ui::ToolWindow* w = registry.loaded("quadratic");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("quadratic"));
    for (const char* field : {"Text1", "Text2", "Text3", "Text6"})
        EXPECT_EQ(w->text(field), "") << field;
    // A fresh window shows 0 in both root fields, while the coefficients and the message start
    // empty.
    EXPECT_EQ(w->text("Text4"), "0");
    EXPECT_EQ(w->text("Text5"), "0");
}

TEST_F(QuadraticWindow, ControlsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& w = open("quadratic");
    expectLayout(w, 3480, 2805,
                 {{"Label1", "y = ax^2 + bx +c", 120, 240, 1452, 372},
                  {"Label2", "a", 120, 600, 210, 264},
                  {"Text1", "", 360, 600, 972, 264},
                  {"Label3", "b", 120, 960, 210, 264},
                  {"Text2", "", 360, 960, 972, 264},
                  {"Label4", "c", 120, 1320, 210, 264},
                  {"Text3", "", 360, 1320, 972, 264},
                  {"Label5", "x1", 2040, 600, 330, 264},
                  {"Text4", "0", 2400, 600, 972, 264},
                  {"Label6", "x2", 2040, 960, 330, 264},
                  {"Text5", "0", 2400, 960, 972, 264},
                  {"Command1", "Go!", 1800, 1320, 732, 372},
                  {"Command2", "Close", 2640, 1320, 732, 372},
                  {"Command3", "Clear", 2640, 120, 732, 372},
                  {"Label8", "Message", 360, 1680, 1212, 240},
                  {"Text6", "", 360, 1920, 3012, 732}});
}

struct RootsCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* message;
    const char* x1;
    const char* x2;
};

// Lets googletest print a case by its name alone instead of by its bytes.
void PrintTo(const RootsCase& c, std::ostream* out) {
    *out << c.name;
}

class QuadraticRoots : public QuadraticWindow, public testing::WithParamInterface<RootsCase> {};

TEST_P(QuadraticRoots, AreShown) {
    const RootsCase& c = GetParam();
    ui::ToolWindow& w = open("quadratic");
    ASSERT_TRUE(go(w, c.a, c.b, c.c));
    EXPECT_EQ(w.text("Text6"), c.message);
    EXPECT_EQ(w.text("Text4"), c.x1);
    EXPECT_EQ(w.text("Text5"), c.x2);
}

INSTANTIATE_TEST_SUITE_P(
    QuadraticWindow, QuadraticRoots,
    testing::Values(
        RootsCase{"TwoRoots", "1", "-3", "2", "Solved.", "2.00000", "1.00000"},
        RootsCase{"DoubleRoot", "1", "2", "1", "Solved.", "-1.00000", "-1.00000"},
        // a < 0: x1 is the smaller root.
        RootsCase{"NegativeLeadingCoefficient", "-1", "0", "4", "Solved.", "-2.00000", "2.00000"},
        RootsCase{"NegativeDiscriminant", "1", "0", "1", "Can't solve.", "", ""},
        // (x − 0.7)²: the typed decimals round, D falls a hair below zero.
        RootsCase{"TypedPerfectSquare", "1", "-1.4", "0.49", "Solved.", "0.70000", "0.70000"},
        RootsCase{"SmallRootBesideAHugeOne", "1", "-3.3e12", "7.7e12", "Solved.",
                  "3299999999997.67000", "2.33333"}),
    [](const testing::TestParamInfo<RootsCase>& info) { return info.param.name; });

TEST_F(QuadraticWindow, CantSolveReplacesEarlierRoots) {
    ui::ToolWindow& w = open("quadratic");
    ASSERT_TRUE(go(w, "1", "-3", "2"));
    ASSERT_EQ(w.text("Text4"), "2.00000");
    // The first solve filled the roots, so this one, with D < 0, must actively blank them.
    ASSERT_TRUE(go(w, "1", "0", "1"));
    EXPECT_EQ(w.text("Text6"), "Can't solve.");
    EXPECT_EQ(w.text("Text4"), "");
    EXPECT_EQ(w.text("Text5"), "");
}

TEST_F(QuadraticWindow, ClearEmptiesOnlyTheCoefficients) {
    ui::ToolWindow& w = open("quadratic");
    ASSERT_TRUE(go(w, "1", "-3", "2"));
    ASSERT_TRUE(w.click("Command3"));
    for (const char* field : {"Text1", "Text2", "Text3"})
        EXPECT_EQ(w.text(field), "") << field;
    EXPECT_EQ(w.text("Text4"), "2.00000");
    EXPECT_EQ(w.text("Text5"), "1.00000");
    EXPECT_EQ(w.text("Text6"), "Solved.");
    // With all three coefficients empty, the error names the field by its label a, not by Text1.
    EXPECT_FALSE(w.click("Command1"));
    EXPECT_EQ(desktop.events().back(), "!error type mismatch: the field a: the text is empty");
}

struct FailureCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* event;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class QuadraticFailure : public QuadraticWindow, public testing::WithParamInterface<FailureCase> {};

TEST_P(QuadraticFailure, WritesNothing) {
    const FailureCase& c = GetParam();
    ui::ToolWindow& w = open("quadratic");
    // Text6 is seeded so that any write by the failed solve would show.
    w.setText("Text6", "old");
    EXPECT_FALSE(go(w, c.a, c.b, c.c));
    // rfind(prefix, 0) == 0 tests that the event starts with the prefix, and the full event is
    // printed on a mismatch.
    EXPECT_EQ(desktop.events().back().rfind(c.event, 0), 0u) << desktop.events().back();
    EXPECT_EQ(w.text("Text4"), "0");
    EXPECT_EQ(w.text("Text5"), "0");
    EXPECT_EQ(w.text("Text6"), "old");
    EXPECT_EQ(registry.loaded("quadratic"), &w);
    EXPECT_EQ(programEnds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    QuadraticWindow, QuadraticFailure,
    testing::Values(FailureCase{"ZeroANegativeB", "0", "-2", "1", "!error division by zero: "},
                    FailureCase{"ZeroAPositiveB", "0", "2", "1", "!error overflow: "},
                    FailureCase{"EmptyB", "1", "", "1", "!error type mismatch: the field b"},
                    FailureCase{"WordForC", "1", "2", "c", "!error type mismatch: the field c"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(QuadraticWindow, CloseShowsTheLauncherAndReopeningStartsFresh) {
    ui::ToolWindow& w = open("quadratic");
    ASSERT_TRUE(go(w, "1", "-3", "2"));
    ASSERT_TRUE(w.click("Command2"));
    // The registry is checked only after flushUnloaded has processed the closed window's unload.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("quadratic"), nullptr);
    EXPECT_NE(registry.loaded("Main"), nullptr);
    EXPECT_EQ(desktop.events().back(), "!show Main");
    ui::ToolWindow& again = open("quadratic");
    EXPECT_EQ(again.text("Text1"), "");
    EXPECT_EQ(again.text("Text4"), "0");
}

} // namespace
} // namespace tobu::test
