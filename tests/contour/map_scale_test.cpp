/*
 * Checks the three steps that place a contour map. computeXYRange finds the x and y limits of two
 * chosen columns over a given number of rows. computeMapScale turns such limits and a mesh into
 * one scale factor s, with a direction ex and ey per axis. cellCorners maps a point to the corners
 * of its cell in surface units. The cell tests build their scale with computeMapScale first, so
 * they depend on the s, ex, xmin and ymin it returns.
 */
#include "contour/map_scale.h"
#include "contour/table_support.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace tobu::contour {
namespace {

using shell::ErrorKind;
using test::tableOf;
using tobu::test::errorKindOf;

// With x in column 1 and y in column 2, the points (0, 0), (1, 0) and (0, 1) give 0 to 1 on both
// axes.
TEST(ComputeXYRange, FindsTheRangeOfTheThreeRowExample) {
    const auto table = test::threeRows();
    const FoundXYRange range = computeXYRange(table, table.lineCount(), 1, 2);
    EXPECT_EQ(range.xmin, 0.0f);
    EXPECT_EQ(range.xmax, 1.0f);
    EXPECT_EQ(range.ymin, 0.0f);
    EXPECT_EQ(range.ymax, 1.0f);
}

// x is read from column 3 and y from column 1, so x takes 4, −5 and 0, and y takes 7, 3 and 5. The
// order of the arguments decides which column is x, not the order of the columns.
TEST(ComputeXYRange, TakesTheColumnsItIsGiven) {
    const auto table = tableOf({{7, -2, 4}, {3, 9, -5}, {5, 1, 0}});
    const FoundXYRange range = computeXYRange(table, table.lineCount(), 3, 1);
    EXPECT_EQ(range.xmin, -5.0f);
    EXPECT_EQ(range.xmax, 4.0f);
    EXPECT_EQ(range.ymin, 3.0f);
    EXPECT_EQ(range.ymax, 7.0f);
}

// Every value lies beyond 1e10 in size, and the limits come out as the extreme data values
// themselves.
TEST(ComputeXYRange, DataBeyondTheStartingLimitsIsFoundAsItIs) {
    const auto table = tableOf({{2e10f, -3e10f}, {4e10f, -5e10f}});
    const FoundXYRange range = computeXYRange(table, table.lineCount(), 1, 2);
    EXPECT_EQ(range.xmin, 2e10f);
    EXPECT_EQ(range.xmax, 4e10f);
    EXPECT_EQ(range.ymin, -5e10f);
    EXPECT_EQ(range.ymax, -3e10f);
}

// Column 0 and column 50 are both accepted and read 0 on each row, so all four limits collapse to
// 0. Column 51 is the first column rejected.
TEST(ComputeXYRange, ColumnZeroAndColumnsPastTheItemsReadZero) {
    const auto table = tableOf({{7, 8}, {9, 10}});
    const FoundXYRange range = computeXYRange(table, table.lineCount(), 0, 50);
    EXPECT_EQ(range.xmin, 0.0f);
    EXPECT_EQ(range.xmax, 0.0f);
    EXPECT_EQ(range.ymin, 0.0f);
    EXPECT_EQ(range.ymax, 0.0f);
}

// Rows asked for past the table's lines read 0, as its cells do; fewer rows leave the rest out.
TEST(ComputeXYRange, RowsPastTheTableReadZero) {
    // Asking for 4 rows of a 2-row table adds two rows of zeros, so x spans 0 to 6 although no
    // stored x is 0.
    const auto table = tableOf({{5, 7}, {6, -8}});
    const FoundXYRange past = computeXYRange(table, 4, 1, 2);
    EXPECT_EQ(past.xmin, 0.0f);
    EXPECT_EQ(past.xmax, 6.0f);
    EXPECT_EQ(past.ymin, -8.0f);
    EXPECT_EQ(past.ymax, 7.0f);
    // One row takes only (5, 7), so each minimum equals its maximum.
    const FoundXYRange first = computeXYRange(table, 1, 1, 2);
    EXPECT_EQ(first.xmin, 5.0f);
    EXPECT_EQ(first.ymax, 7.0f);
    EXPECT_EQ(first.ymin, 7.0f);
    // An empty table asked for 2 rows sees only zeros.
    const FoundXYRange empty = computeXYRange(tableOf({}), 2, 1, 2);
    EXPECT_EQ(empty.xmin, 0.0f);
    EXPECT_EQ(empty.ymax, 0.0f);
}

// Columns 51 and −1 are rejected, whether they are given for x or for y.
TEST(ComputeXYRange, AColumnOutsideTheTableIsOutOfRange) {
    const auto table = test::threeRows();
    EXPECT_EQ(errorKindOf([&] { computeXYRange(table, 3, 51, 2); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { computeXYRange(table, 3, 1, -1); }),
              ErrorKind::SubscriptOutOfRange);
}

// One row of the scale table: the range and mesh go in, and the factor s and the axis directions
// ex and ey are expected out. name becomes the test's name.
struct ScaleCase {
    const char* name;
    double xmin, xmax, ymin, ymax, mesh;
    double s;
    int ex, ey;
};

class MapScaleTable : public ::testing::TestWithParam<ScaleCase> {};

// xmin and ymin must pass through unchanged, since cellCorners measures from them.
TEST_P(MapScaleTable, ChoosesTheSmallerFactorAndTheDirections) {
    const auto& c = GetParam();
    const MapScale scale = computeMapScale(c.xmin, c.xmax, c.ymin, c.ymax, c.mesh);
    EXPECT_DOUBLE_EQ(scale.s, c.s);
    EXPECT_EQ(scale.ex, c.ex);
    EXPECT_EQ(scale.ey, c.ey);
    EXPECT_EQ(scale.xmin, c.xmin);
    EXPECT_EQ(scale.ymin, c.ymin);
}

// Each axis's factor is 8000 over (max − min + mesh). WiderThanHigh gives 8000 / 4 = 2000 for x
// and 8000 / 2 = 4000 for y, and expects 2000. ex or ey is −1 whenever that axis's max is not
// above its min. In ReversedNarrowerThanMesh the expected s is x's −8000 / 1.5, the factor of
// smaller size.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapScaleTable,
    ::testing::Values(
        // sx = sy = 8000 / 2: a tie takes sy.
        ScaleCase{"ThreeRowExample", 0, 1, 0, 1, 1, 4000, 1, 1},
        // The longer range decides: sx = 8000 / 4, sy = 8000 / 2.
        ScaleCase{"WiderThanHigh", 0, 3, 0, 1, 1, 2000, 1, 1},
        ScaleCase{"HigherThanWide", 0, 1, 10, 17, 1, 1000, 1, 1},
        // A single column of points: sx = 8000 / mesh, ex = −1 without negating sx.
        ScaleCase{"AllXEqual", 5, 5, 0, 9, 2, 8000.0 / 11.0, -1, 1},
        ScaleCase{"AllYEqual", 0, 3, 4, 4, 1, 2000, 1, -1},
        ScaleCase{"OnePoint", 2, 2, 2, 2, 0.5, 16000, -1, -1},
        // Reversed: 8000 / (−3 + 1) = −4000, negated to 4000; the axis runs the other way.
        ScaleCase{"ReversedX", 3, 0, 0, 1, 1, 4000, -1, 1},
        ScaleCase{"ReversedY", 0, 1, 3, 0, 1, 4000, 1, -1},
        // Reversed by less than a mesh: the span stays positive, so the negation makes the
        // factor negative (sx = −8000 / 1.5, sy = −8000 / 1.2) and the smaller one is taken.
        ScaleCase{"ReversedNarrowerThanMesh", 1, 0.5, 1, 0.2, 2, -8000.0 / 1.5, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call makes one axis's max − min + mesh zero: 4 − 4 + 0, then 0 − 1 + 1, then 1 − 2 + 1.
TEST(ComputeMapScale, ARangePlusMeshOfZeroIsADivisionByZero) {
    EXPECT_EQ(errorKindOf([] { computeMapScale(4, 4, 0, 1, 0); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { computeMapScale(1, 0, 0, 5, 1); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { computeMapScale(0, 5, 2, 1, 1); }), ErrorKind::DivisionByZero);
}

// −1e308 to 1e308 spans past a Double, and 8000 / 1e−320 is too large for one; both are expected
// as Overflow.
TEST(ComputeMapScale, ARangeOrScaleThatIsNotFiniteIsAnOverflow) {
    EXPECT_EQ(errorKindOf([] { computeMapScale(-1e308, 1e308, 0, 1, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { computeMapScale(0, 1e-320, 0, 1e-320, 0); }), ErrorKind::Overflow);
}

// A point of the three-row example and the corners its cell must get.
struct CornerCase {
    const char* name;
    double x, y;
    float x1, y1, x2, y2;
};

class ThreeRowCells : public ::testing::TestWithParam<CornerCase> {};

// With s = 4000, x1 = 1700 + x × 4000 and y1 = 9700 − y × 4000, and each cell is 4000 wide. For
// example, (1, 0) gives x from 5700 to 9700.
TEST_P(ThreeRowCells, LandInTheMapSquare) {
    const auto& c = GetParam();
    const MapScale scale = computeMapScale(0, 1, 0, 1, 1);
    const CellCorners cell = cellCorners(c.x, c.y, 1, scale);
    EXPECT_EQ(cell.x1, c.x1);
    EXPECT_EQ(cell.y1, c.y1);
    EXPECT_EQ(cell.x2, c.x2);
    EXPECT_EQ(cell.y2, c.y2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeRowCells,
                         ::testing::Values(CornerCase{"Origin", 0, 0, 1700, 9700, 5700, 5700},
                                           CornerCase{"Right", 1, 0, 5700, 9700, 9700, 5700},
                                           CornerCase{"Up", 0, 1, 1700, 5700, 5700, 1700}),
                         [](const auto& info) { return std::string(info.param.name); });

// All x equal gives ex = −1, and s = 8000 / (3 + 1) = 2000 comes from y. So the cell runs
// leftward: x2 = 1700 − 2000 = −300.
TEST(CellCorners, AllXEqualPutsTheCellsLeftOfMapLeft) {
    const MapScale scale = computeMapScale(5, 5, 0, 3, 1);
    const CellCorners cell = cellCorners(5, 0, 1, scale);
    EXPECT_EQ(scale.s, 2000.0);
    EXPECT_EQ(cell.x1, 1700.0f);
    EXPECT_EQ(cell.x2, -300.0f);
    EXPECT_EQ(cell.y1, 9700.0f);
    EXPECT_EQ(cell.y2, 7700.0f);
}

TEST(CellCorners, AReversedRangeRunsFromTheSameOrigin) {
    // x from 3 down to 0, y from 0 to 3: s = 8000 / 4; the origin x = 3 sits at map left
    // and x = 0 lies to its right.
    const MapScale scale = computeMapScale(3, 0, 0, 3, 1);
    EXPECT_EQ(scale.ex, -1);
    const CellCorners origin = cellCorners(3, 0, 1, scale);
    EXPECT_EQ(origin.x1, 1700.0f);
    EXPECT_EQ(origin.x2, -300.0f);
    // x = 0 lies 3 below the origin x = 3. With ex = −1 that puts x1 at 1700 + 3 × 2000 = 7700,
    // with x2 again 2000 to its left.
    const CellCorners far = cellCorners(0, 0, 1, scale);
    EXPECT_EQ(far.x1, 7700.0f);
    EXPECT_EQ(far.x2, 5700.0f);
}

TEST(CellCorners, ArePlainSinglesOfTheDoubleResult) {
    // s = 8000 / 3 is no whole number: the corners are the Doubles rounded once.
    const MapScale scale = computeMapScale(0, 2, 0, 2, 1);
    // With s = 8000 / 3, the cell of (1, 1) starts one factor right of 1700, and its lower edge
    // lies two factors below 9700.
    const CellCorners cell = cellCorners(1, 1, 1, scale);
    EXPECT_EQ(cell.x1, static_cast<float>(1700.0 + 8000.0 / 3.0));
    EXPECT_EQ(cell.y2, static_cast<float>(9700.0 - (8000.0 / 3.0) * 2.0));
}

// 3e38 or −3e38 times 4000 is past a Single, as is a mesh of 1e300; each must fail with Overflow.
TEST(CellCorners, AHugeCoordinateIsAnOverflowNotAnInfiniteCorner) {
    const MapScale scale = computeMapScale(0, 1, 0, 1, 1);
    EXPECT_EQ(errorKindOf([&] { cellCorners(3e38, 0, 1, scale); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([&] { cellCorners(0, -3e38, 1, scale); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([&] { cellCorners(0, 0, 1e300, scale); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::contour
