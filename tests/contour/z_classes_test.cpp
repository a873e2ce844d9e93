/*
 * Tests how contour levels are classed: computeZRange finds a column's minimum and maximum over a
 * number of rows, makeZClasses divides that range into equal widths, and classOf and colourIndexOf
 * place a single-precision value in a class. A class is the floor of the value's distance from the
 * minimum, counted in widths. Each test builds its table or classes and checks either a result or
 * the kind of error thrown, and the last test holds colourIndexOf to classOf over many values.
 */
#include "contour/table_support.h"
#include "contour/z_classes.h"
#include "support/error_of.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace tobu::contour {
namespace {

using shell::ErrorKind;
using test::tableOf;
using tobu::test::errorKindOf;
using tobu::test::errorOf;

TEST(ComputeZRange, FindsTheRangeOfTheThreeRowExample) {
    const auto table = test::threeRows();
    // Column 3 of the three-row table spans 0 to 10, so the range does not need widening.
    const ZRange range = computeZRange(table, table.lineCount(), 3);
    EXPECT_EQ(range.zmin, 0.0);
    EXPECT_EQ(range.zmax, 10.0);
    EXPECT_FALSE(range.widened);
}

TEST(ComputeZRange, FoundLimitsAreSingles) {
    const auto table = tableOf({{0.1f}, {0.7f}});
    // The limits are the stored floats widened to double, so 0.1f stays 0.1f and is not the
    // decimal 0.1.
    const ZRange range = computeZRange(table, table.lineCount(), 1);
    EXPECT_EQ(range.zmin, static_cast<double>(0.1f));
    EXPECT_EQ(range.zmax, static_cast<double>(0.7f));
}

TEST(ComputeZRange, AFlatRangeIsWidenedByAHalfInDoublePrecision) {
    const auto table = tableOf({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}});
    // Every row holds 3, so the range is widened by a half on each side to 2.5 and 3.5.
    const ZRange range = computeZRange(table, table.lineCount(), 3);
    EXPECT_EQ(range.zmin, 2.5);
    EXPECT_EQ(range.zmax, 3.5);
    EXPECT_TRUE(range.widened);

    const auto tenth = tableOf({{0.1f}});
    const ZRange widened = computeZRange(tenth, 1, 1);
    EXPECT_EQ(widened.zmax, static_cast<double>(0.1f) + 0.5);
    EXPECT_EQ(widened.zmin, static_cast<double>(0.1f) - 0.5);
}

TEST(ComputeZRange, DataBeyondTheStartingLimitsIsFoundAsItIs) {
    const auto table = tableOf({{2e30f}, {3e30f}});
    // The minimum is the smallest value read even when every value is very large.
    const ZRange range = computeZRange(table, table.lineCount(), 1);
    EXPECT_EQ(range.zmin, static_cast<double>(2e30f));
    EXPECT_EQ(range.zmax, static_cast<double>(3e30f));
}

TEST(ComputeZRange, RowsPastTheTableReadZero) {
    const auto table = tableOf({{5}, {7}});
    // Asking for three rows of a two-row table reads the third row as 0, which pulls the minimum
    // down from 5 to 0.
    EXPECT_EQ(computeZRange(table, 3, 1).zmin, 0.0);
    EXPECT_EQ(computeZRange(table, 3, 1).zmax, 7.0);
    EXPECT_EQ(computeZRange(table, 2, 1).zmin, 5.0);
}

TEST(ComputeZRange, AColumnOutsideTheTableIsOutOfRange) {
    const auto table = test::threeRows();
    // A column past the table's end and a negative column both raise the same error.
    EXPECT_EQ(errorKindOf([&] { computeZRange(table, 3, 51); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { computeZRange(table, 3, -3); }), ErrorKind::SubscriptOutOfRange);
}

TEST(MakeZClasses, DividesTheRangeIntoTen) {
    // The width is (max − min) / n: 10 / 10 gives 1, and 1 / 10 gives 0.1.
    const ZClasses classes = makeZClasses(0, 10, 10, true);
    EXPECT_EQ(classes.w, 1.0);
    EXPECT_EQ(makeZClasses(2.5, 3.5, 10, false).w, 0.1);
    // A maximum below the minimum is accepted and gives a negative width.
    EXPECT_EQ(makeZClasses(10, 0, 10, false).w, -1.0);
}

TEST(MakeZClasses, ARangeThatIsNotFiniteIsAnOverflow) {
    // The difference 1e308 − (−1e308) exceeds the double range.
    EXPECT_EQ(errorKindOf([] { makeZClasses(-1e308, 1e308, 10, false); }), ErrorKind::Overflow);
}

// Each case names one instance, gives the value z and its expected class k over 0..10 in widths of
// 1.
struct ClassCase {
    const char* name;
    float z;
    int k;
};

class ThreeRowClasses : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ThreeRowClasses, FloorOfTheDistanceFromMinInWidths) {
    const ZClasses classes = makeZClasses(0, 10, 10, true);
    EXPECT_EQ(classOf(GetParam().z, classes), GetParam().k);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeRowClasses,
    ::testing::Values(ClassCase{"Min", 0.0f, 0}, ClassCase{"JustBelowOneWidth", 0.99999994f, 0},
                      ClassCase{"OneWidth", 1.0f, 1}, ClassCase{"Middle", 5.0f, 5},
                      ClassCase{"Max", 10.0f, 10}, ClassCase{"BelowMin", -0.5f, -1},
                      ClassCase{"FarBelowMin", -25.0f, -25}, ClassCase{"AboveMax", 13.5f, 13},
                      ClassCase{"FarBeyondInt", 3e38f, std::numeric_limits<int>::max()},
                      ClassCase{"FarBelowInt", -3e38f, std::numeric_limits<int>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassOf, AllValuesOfAWidenedFlatRangeAreClassFive) {
    for (const float z : {3.0f, 0.1f, -7.25f, 1e6f, 0.0f}) {
        const auto table = tableOf({{z}, {z}});
        const ZRange range = computeZRange(table, 2, 1);
        // The widened range puts z half a unit, or five widths of 0.1, above the minimum: for 1e6
        // this is 0.5 / 0.1 = 5.
        const ZClasses classes = makeZClasses(range.zmin, range.zmax, 10, false);
        EXPECT_EQ(classOf(z, classes), 5) << z;
    }
}

TEST(ClassOf, TheDifferenceIsASingleOnlyWhenMinComesFromTheFile) {
    // 1 − 1e-8 is 0.99999999 in double precision but rounds to the Single 1: over a width
    // of 0.1 that is class 9 in double precision and class 10 in single precision.
    ZClasses classes;
    classes.zmin = static_cast<double>(1e-8f);
    classes.zmax = 1.0;
    classes.w = 0.1;
    classes.singleDifference = true;
    EXPECT_EQ(classOf(1.0f, classes), 10);
    classes.singleDifference = false;
    EXPECT_EQ(classOf(1.0f, classes), 9);
}

TEST(ClassOf, ASingleDifferenceThatDoesNotFitIsAnOverflow) {
    // In single precision 3e38 − (−3e38) is larger than the biggest float.
    const ZClasses classes = makeZClasses(static_cast<double>(-3e38f), 3e38, 10, true);
    EXPECT_EQ(errorKindOf([&] { classOf(3e38f, classes); }), ErrorKind::Overflow);
}

TEST(ClassOf, TypedMaxEqualToMinDividesByZero) {
    // Equal limits give a width of 0, so 7 − 5 = 2 is divided by zero.
    const ZClasses classes = makeZClasses(5, 5, 10, false);
    EXPECT_EQ(classes.w, 0.0);
    EXPECT_EQ(errorKindOf([&] { classOf(7.0f, classes); }), ErrorKind::DivisionByZero);
    // z = Min is 0 / 0.
    EXPECT_EQ(errorKindOf([&] { classOf(5.0f, classes); }), ErrorKind::Overflow);
}

TEST(ClassOf, AFlatRangeTooLargeToWidenIsZeroOverZero) {
    // 1e20 ± 0.5 is 1e20 again in double precision: the width is 0.
    const auto table = tableOf({{1e20f}});
    const ZRange range = computeZRange(table, 1, 1);
    const ZClasses classes = makeZClasses(range.zmin, range.zmax, 10, false);
    EXPECT_EQ(errorKindOf([&] { classOf(1e20f, classes); }), ErrorKind::Overflow);
}

TEST(ClassOf, ATinyWidthWithAFarValueIsAnOverflow) {
    // 3e38 divided by a width of 1e-308 exceeds the double range.
    const ZClasses classes = makeZClasses(0, 1e-307, 10, false);
    EXPECT_EQ(errorKindOf([&] { classOf(3e38f, classes); }), ErrorKind::Overflow);
}

// The colour's index is the class held to 0..9, and fails as the class does: on the class
// boundaries of several widths and both signs, next to them, far off, and on the failures.
TEST(ColourIndexOf, IsTheClassHeldToTheTenColours) {
    // The cases cover positive, fractional and negative widths, a tiny width, a single difference
    // that overflows, and a width of zero.
    std::vector<ZClasses> classesToTry = {
        makeZClasses(0, 10, 10, true),
        makeZClasses(static_cast<double>(8.94467f), static_cast<double>(90.65751f), 10, true),
        makeZClasses(-1.25, 1.0 / 3.0, 10, false),
        makeZClasses(10, 0, 10, false), // a typed Max below Min: the width is negative
        makeZClasses(0, 1e-307, 10, false),
        makeZClasses(static_cast<double>(-3e38f), 3e38, 10, true),
        makeZClasses(5, 5, 10, false),
    };
    // A fixed seed keeps the jitter the same from run to run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> near(-0.5f, 0.5f);
    for (const ZClasses& classes : classesToTry) {
        std::vector<float> values = {0.0f, -0.0f, 3e38f, -3e38f, 1e-30f, 5.0f, 7.0f};
        // Indices from −12 to 22 reach class boundaries below the minimum and well past the
        // maximum.
        for (int j = -12; j <= 22; ++j) {
            const float boundary = static_cast<float>(classes.zmin + j * classes.w);
            values.push_back(boundary);
            // The neighbouring floats on each side check that the floor changes exactly at the
            // boundary.
            values.push_back(std::nextafter(boundary, -INFINITY));
            values.push_back(std::nextafter(boundary, INFINITY));
            // One more value is placed at random within half a width of the boundary.
            values.push_back(boundary + near(random) * static_cast<float>(classes.w));
        }
        for (const float z : values) {
            const auto expected = errorOf([&] { return classOf(z, classes); });
            const auto error = errorOf([&] { return colourIndexOf(z, classes); });
            // Both calls must fail together, and when they do, the kind and detail of the two
            // errors must match.
            ASSERT_EQ(error.has_value(), expected.has_value()) << z << " over " << classes.w;
            if (expected) {
                EXPECT_EQ(error->kind(), expected->kind());
                EXPECT_EQ(error->detail(), expected->detail());
            } else {
                EXPECT_EQ(colourIndexOf(z, classes), std::clamp(classOf(z, classes), 0, 9))
                    << z << " over " << classes.w;
            }
        }
    }
}

} // namespace
} // namespace tobu::contour
