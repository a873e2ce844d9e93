/*
 * Tests the reduced major axis fit end to end. Points are folded into an RmaTable by
 * foldItemsIntoRmaTable, computeReducedMajorAxis fits a chosen x and y column over a given number
 * of rows, and computeInterceptError is called on the result as a separate step. Expected figures
 * are compared after both sides are rounded to seven significant digits, and shownOf checks the
 * same figures as formatNumber prints them. Parameterized suites cover fits whose x lies far from
 * zero and inputs that must stop with a given error kind and detail before any result exists.
 */
#include "regression/reduced_major_axis.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

// A value as a Single shows it: rounded to 7 significant digits.
double sevenDigits(double value) {
    // Zero has no logarithm, so it is returned as it is instead of letting log10 give minus
    // infinity.
    if (value == 0.0)
        return 0.0;
    // The scale puts the leading digit in the units place with six more after the point: for
    // 1.7078252, floor(log10) is 0 and the scale is 1e6, so rounding keeps 1.707825; for 2996.2
    // the scale is 1e3.
    const double scale = std::pow(10.0, 6.0 - std::floor(std::log10(std::fabs(value))));
    return std::round(value * scale) / scale;
}

// Both sides are rounded before EXPECT_EQ, so a float result can match a longer double literal
// when the two share seven significant digits.
#define EXPECT_SEVEN_DIGITS(actual, expected)                                                      \
    EXPECT_EQ(sevenDigits(static_cast<double>(actual)), sevenDigits(expected))

// a, b, r and the intercept error as the window shows them; "none" when it has no value.
struct Shown {
    std::string a, b, r, interceptError;
    // Defaulted equality lets one EXPECT_EQ compare all four texts, and operator<< below prints
    // them when it fails.
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.a << " " << shown.b << " " << shown.r << " " << shown.interceptError;
}

// The intercept error is formatted only when computeInterceptError gives a value. r uses a pattern
// that prints no leading zero, which is why 0.7085 shows as .709.
Shown shownOf(const RmaResult& fit) {
    const std::optional<float> error = computeInterceptError(fit);
    return {shell::formatNumber(fit.a, "0.000E+00"), shell::formatNumber(fit.b, "0.000E+00"),
            shell::formatNumber(fit.r, "#.###"),
            error ? shell::formatNumber(*error, "0.000E+00") : "none"};
}

// A table of two columns, one row per point.
RmaTable tableOf(const std::vector<std::pair<float, float>>& points) {
    // Items are laid out x then y for each point, the order foldItemsIntoRmaTable folds two to a
    // row, so x lands in column 1 and y in column 2.
    std::vector<float> items;
    for (const auto& [x, y] : points)
        items.insert(items.end(), {x, y});
    RmaTable table;
    foldItemsIntoRmaTable(table, items, points.size(), 2);
    return table;
}

// Fits column 1 as x against column 2 as y over every row given. The failure suite passes only
// logX, so logY stays false there.
RmaResult fitOf(const std::vector<std::pair<float, float>>& points, bool logX = false,
                bool logY = false) {
    return computeReducedMajorAxis(tableOf(points), points.size(), 1, 2, logX, logY);
}

TEST(ReducedMajorAxis, SixPointExample) {
    const RmaResult fit = fitOf({{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}, {6, 2}});
    EXPECT_EQ(fit.n, 6);
    EXPECT_EQ(fit.xMean, 3.5f);
    // sx and sy divide by n, not n - 1: the x values 1 to 6 have squared deviations summing to
    // 17.5, and √(17.5/6) = 1.7078252; y gives √(16/6) = 1.6329932, so a = sy/sx = 0.9561829.
    EXPECT_SEVEN_DIGITS(fit.sx, 1.7078252);
    EXPECT_SEVEN_DIGITS(fit.sy, 1.6329932);
    EXPECT_SEVEN_DIGITS(fit.a, 0.9561829);
    // m = (6/5)·7/√(17.5·16) = 0.50199602 and r = √m = 0.70851677 exactly; Single
    // running sums of zx·zy used to give 0.5019959 and 0.7085167. What shows is the same.
    EXPECT_SEVEN_DIGITS(fit.m, 0.5019960);
    // b = ȳ - a·x̄ = 3 - 0.9561829·3.5 = -0.3466401.
    EXPECT_SEVEN_DIGITS(fit.b, -0.3466401);
    EXPECT_SEVEN_DIGITS(fit.r, 0.7085168);
    const std::optional<float> error = computeInterceptError(fit);
    ASSERT_TRUE(error.has_value());
    EXPECT_SEVEN_DIGITS(*error, 2.9962232);
    EXPECT_EQ(shownOf(fit), (Shown{"9.562E-01", "-3.466E-01", ".709", "2.996E+00"}));
}

// The same y values in another order reverse the sign of m and a but not of r. The intercept
// becomes 3 + 0.9561829·3.5 = 6.347.
TEST(ReducedMajorAxis, ReversedYGiveANegativeSlope) {
    const RmaResult fit = fitOf({{1, 2}, {2, 6}, {3, 3}, {4, 4}, {5, 1}, {6, 2}});
    EXPECT_SEVEN_DIGITS(fit.m, -0.5019960);
    EXPECT_SEVEN_DIGITS(fit.a, -0.9561829);
    EXPECT_SEVEN_DIGITS(fit.r, 0.7085168);
    EXPECT_EQ(shownOf(fit), (Shown{"-9.562E-01", "6.347E+00", ".709", "5.203E+00"}));
}

// y = 2x + 1 exactly, so a = 2 and b = 1, and m is (5/4)·1 = 1.25 because the correlation sum is
// scaled by n/(n - 1), as 6/5 is for six points. With m above 1, 1 - m is negative, the intercept
// error has no real value and comes back as nullopt.
TEST(ReducedMajorAxis, PerfectLineHasNoRealInterceptError) {
    const RmaResult fit = fitOf({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}});
    EXPECT_NEAR(fit.m, 1.25, 1e-6);
    EXPECT_EQ(computeInterceptError(fit), std::nullopt);
    EXPECT_EQ(shownOf(fit), (Shown{"2.000E+00", "1.000E+00", "1.118", "none"}));
}

// With both logs on, each column is fitted as its base-10 log, so y = 2x becomes log y = log x +
// log 2: slope 1 and intercept log10(2), printed as 3.010E-01.
TEST(ReducedMajorAxis, LogLogFitsAPowerLaw) {
    const RmaResult fit =
        fitOf({{1, 2}, {10, 20}, {100, 200}, {1000, 2000}}, /*logX=*/true, /*logY=*/true);
    EXPECT_NEAR(fit.a, 1.0, 1e-6);
    EXPECT_NEAR(fit.b, std::log10(2.0), 1e-6);
    EXPECT_EQ(shell::formatNumber(fit.a, "0.000E+00"), "1.000E+00");
    EXPECT_EQ(shell::formatNumber(fit.b, "0.000E+00"), "3.010E-01");
}

// Each variant adds rows with x, or y, zero or negative. With logs on, those rows drop out of the
// fit, so n and every figure equal the four-row fit exactly. Without logs all six rows count.
TEST(ReducedMajorAxis, LogLeavesOutRowsThatAreNotPositive) {
    const std::vector<std::pair<float, float>> kept = {{1, 2}, {10, 1}, {100, 4}, {1000, 3}};
    const std::vector<std::pair<float, float>> withX = {{1, 2},  {0, 9},   {10, 1},
                                                        {-5, 3}, {100, 4}, {1000, 3}};
    const std::vector<std::pair<float, float>> withY = {{1, 2},   {7, 0},    {10, 1},
                                                        {100, 4}, {8, -2.5}, {1000, 3}};
    const RmaResult expected = fitOf(kept, true, true);
    for (const auto& points : {withX, withY}) {
        const RmaResult fit = fitOf(points, true, true);
        EXPECT_EQ(fit.n, 4);
        EXPECT_EQ(fit.a, expected.a);
        EXPECT_EQ(fit.b, expected.b);
        EXPECT_EQ(fit.m, expected.m);
        EXPECT_EQ(computeInterceptError(fit), computeInterceptError(expected));
    }
    // Without logs the same rows count.
    EXPECT_EQ(fitOf(withX).n, 6);
}

TEST(ReducedMajorAxis, ChoosesItsColumnsAndRows) {
    // The six-point example in columns 3 (x) and 1 (y), with a seventh row outside the fit.
    const std::vector<float> items = {2, 0, 1, 1, 0, 2, 4, 0,  3, 3,  0,
                                      4, 6, 0, 5, 2, 0, 6, 99, 0, -99};
    RmaTable table;
    foldItemsIntoRmaTable(table, items, 7, 3);
    // The row count 6 limits the fit to rows 1 to 6 although the table holds 7, and columns are
    // numbered from 1: x from column 3, y from column 1, while column 2 holds only zeros.
    const RmaResult fit = computeReducedMajorAxis(table, 6, 3, 1, false, false);
    EXPECT_NEAR(fit.a, 0.9561829, 1e-7);
    EXPECT_NEAR(fit.b, -0.3466401, 1e-7);
}

// Two points fit exactly: sx = 1 and sy = 2 (dividing by n) give a = 2 and b = 3 - 2·2 = -1, and m
// = (2/1)·4/√(2·8) = 2. The intercept error then has n - 2 = 0 below a line, and it raises
// DivisionByZero whichever way the slope goes.
TEST(ReducedMajorAxis, TwoPointsFitButTheInterceptErrorDividesByZero) {
    const RmaResult fit = fitOf({{1, 1}, {3, 5}});
    EXPECT_NEAR(fit.a, 2.0, 1e-6);
    EXPECT_NEAR(fit.b, -1.0, 1e-6);
    EXPECT_NEAR(fit.m, 2.0, 1e-6);
    EXPECT_NEAR(fit.r, std::sqrt(2.0), 1e-6);
    EXPECT_EQ(errorKindOf([&] { computeInterceptError(fit); }), ErrorKind::DivisionByZero);
    const RmaResult falling = fitOf({{1, 5}, {3, 1}});
    EXPECT_EQ(errorKindOf([&] { computeInterceptError(falling); }), ErrorKind::DivisionByZero);
}

// x at offset + k/32 (exact in a Single up to 1e6), spread over 1, and y = 2.06·k/32 plus
// a little scatter: a spread that Single running sums about zero lose to the offset.
std::vector<std::pair<float, float>> offsetPoints(float offset, int n) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < n; ++i) {
        // 7 and 32 share no factor, so (7i mod 32)/32 steps through all 32 multiples of 1/32 in
        // [0, 1) every 32 points, and x keeps a spread of about 1 whatever the offset. The y
        // scatter is 0.1·(13i mod 17)/17, below 0.1.
        const double u = ((i * 7) % 32) / 32.0;
        points.emplace_back(static_cast<float>(offset + u),
                            static_cast<float>(2.06 * u + 0.1 * ((i * 13) % 17) / 17.0));
    }
    return points;
}

// One large-mean fit: the offset and point count fed to offsetPoints, the expected a, b and m, and
// the texts formatNumber must give for a and b.
struct OffsetCase {
    const char* name;
    float offset;
    int n;
    double a, b, m; // of the exact fit to the stored Singles, to 10 digits
    const char* shownA;
    const char* shownB;
};

class LargeMean : public testing::TestWithParam<OffsetCase> {};

// b is large and negative because the line through x near the offset has to reach back to x = 0:
// -2.0625·3e5 ≈ -6.187E+05. Matching the exact figures to seven digits shows that the mean near
// the offset did not swallow the spread.
TEST_P(LargeMean, KeepsTheSlope) {
    const OffsetCase& c = GetParam();
    const RmaResult fit = fitOf(offsetPoints(c.offset, c.n));
    EXPECT_EQ(fit.n, c.n);
    EXPECT_SEVEN_DIGITS(fit.a, c.a);
    EXPECT_SEVEN_DIGITS(fit.b, c.b);
    EXPECT_SEVEN_DIGITS(fit.m, c.m);
    EXPECT_EQ(shell::formatNumber(fit.a, "0.000E+00"), c.shownA);
    EXPECT_EQ(shell::formatNumber(fit.b, "0.000E+00"), c.shownB);
}

// The lambda turns each case's name field into the instance's test name.
INSTANTIATE_TEST_SUITE_P(
    ReducedMajorAxis, LargeMean,
    testing::Values(OffsetCase{"ThreeThousandPointsAt3e5", 3e5f, 3000, 2.062452812, -618735.797616,
                               0.999160541, "2.062E+00", "-6.187E+05"},
                    OffsetCase{"TenPointsAt1e6", 1e6f, 10, 2.072802981, -2072802.94915, 1.10950412,
                               "2.073E+00", "-2.073E+06"}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

// One input the fit must refuse. The points go through fitOf with logX as given and logY false,
// and both the error kind and the detail text are checked.
struct FailureCase {
    const char* name;
    std::vector<std::pair<float, float>> points;
    bool logX;
    ErrorKind kind;
    const char* detail; // what the points lack, in the user's terms
};

class ReducedMajorAxisFailure : public testing::TestWithParam<FailureCase> {};

// errorOf runs the fit and gives back the error it raised, if any. ASSERT ends the test when none
// was raised, before kind() or detail() are read.
TEST_P(ReducedMajorAxisFailure, StopsBeforeAnyResult) {
    const FailureCase& c = GetParam();
    const auto error = test::errorOf([&] { fitOf(c.points, c.logX); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), c.kind);
    EXPECT_EQ(error->detail(), c.detail);
}

// The kinds follow the arithmetic. Each 0/0 case (no rows, one point, all points equal, all y
// equal) is Overflow, a nonzero sy over a zero sx is DivisionByZero, and a slope that does not fit
// a Single is Overflow too.
INSTANTIATE_TEST_SUITE_P(
    ReducedMajorAxis, ReducedMajorAxisFailure,
    testing::Values(
        FailureCase{"NoRows",
                    {},
                    false,
                    ErrorKind::Overflow,
                    "no row gives a point to fit, so the mean of x is 0/0"},
        FailureCase{"NoPositiveXUnderLog",
                    {{0, 1}, {-1, 2}},
                    true,
                    ErrorKind::Overflow,
                    "no row gives a point to fit (Log leaves out every row whose x is 0 or less), "
                    "so the mean of x is 0/0"},
        FailureCase{"OnePoint",
                    {{1, 2}},
                    false,
                    ErrorKind::Overflow,
                    "only one row gives a point, so the slope sy/sx is 0/0"},
        FailureCase{"AllXEqual",
                    {{2, 1}, {2, 3}, {2, 4}},
                    false,
                    ErrorKind::DivisionByZero,
                    "every point has the same x (column 1), so the slope sy/sx divides by zero"},
        FailureCase{"AllPointsEqual",
                    {{2, 1}, {2, 1}, {2, 1}},
                    false,
                    ErrorKind::Overflow,
                    "every point has the same x (column 1), so the slope sy/sx is 0/0"},
        FailureCase{"AllYEqual",
                    {{1, 5}, {2, 5}, {3, 5}},
                    false,
                    ErrorKind::Overflow,
                    "every point has the same y (column 2), so the correlation's z-value (y - "
                    "ȳ)/sy is 0/0"},
        // A slope of 5e45 does not fit the Single it is kept in.
        FailureCase{"SlopeTooLargeForAFloat",
                    {{1, -3e38f}, {1.0000001f, 3e38f}},
                    false,
                    ErrorKind::Overflow,
                    "the slope a does not fit a Single"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Column numbers are signed 16-bit and are checked on both sides: 201 is past the table's 200
// columns, and -1 and -32768 are below 1, so each fails as SubscriptOutOfRange whether given for x
// or for y.
TEST(ReducedMajorAxis, ColumnsOutsideTheTableAreOutOfRange) {
    const RmaTable table = tableOf({{1, 2}, {2, 1}, {3, 4}});
    for (const auto& [cx, cy] : std::vector<std::pair<std::int16_t, std::int16_t>>{
             {201, 2}, {1, 201}, {-1, 2}, {1, -32768}})
        EXPECT_EQ(errorKindOf([&] { computeReducedMajorAxis(table, 3, cx, cy, false, false); }),
                  ErrorKind::SubscriptOutOfRange)
            << cx << ", " << cy;
}

// A column the last load did not fill is no column of the file, even where an earlier,
// wider load left cells: the fit says so rather than fitting zeros or stale figures.
TEST(ReducedMajorAxis, AColumnTheFileDoesNotHaveIsNamed) {
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 7, 2, 1, 8, 3, 4, 9}, 3, 3);
    // The second load is two wide over the same rows, so the cells of column 3 still hold 7, 8 and
    // 9. The fit still rejects column 3 because it checks against the latest load's width.
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 2, 1, 3, 4}, 3, 2);
    struct Case {
        std::int16_t cx, cy;
        const char* detail;
    };
    // Each detail names the side, the column asked for and the range 1 to the loaded width. Column
    // 0 fails too, because columns start at 1.
    for (const Case& c : {
             Case{1, 3, "the y column 3 does not exist: the file loaded has 2 columns, 1 to 2"},
             Case{5, 2, "the x column 5 does not exist: the file loaded has 2 columns, 1 to 2"},
             Case{0, 2, "the x column 0 does not exist: the file loaded has 2 columns, 1 to 2"},
         }) {
        const auto error =
            test::errorOf([&] { computeReducedMajorAxis(table, 3, c.cx, c.cy, false, false); });
        ASSERT_TRUE(error.has_value()) << c.cx << ", " << c.cy;
        EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
        EXPECT_EQ(error->detail(), c.detail);
    }
    RmaTable narrow;
    foldItemsIntoRmaTable(narrow, std::vector<float>{1, 2, 3}, 3, 1);
    // requireLoadedColumn gives the same kind of message on its own. With one column loaded it
    // reads "1 column" and gives no range.
    const auto error = test::errorOf([&] { requireLoadedColumn(narrow, 2, {}); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->detail(), "column 2 does not exist: the file loaded has 1 column");
}

TEST(ReducedMajorAxis, TwoPointsLeaveNothingForTheInterceptError) {
    // The same two points as above, with the detail checked this time: n - 2 is zero, and the
    // message asks for three points at least.
    const auto error = test::errorOf([] { computeInterceptError(fitOf({{1, 1}, {3, 5}})); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), ErrorKind::DivisionByZero);
    EXPECT_EQ(error->detail(), "the intercept error needs three points at least, and with 2 its "
                               "(1 - m)/(n - 2) divides by zero");
}

} // namespace
} // namespace tobu::regression
