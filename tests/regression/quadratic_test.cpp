/*
 * Checks solveQuadratic, which returns solvable and two optional roots of a·x² + b·x + c. Its
 * cases fix the root order, with x1 taking +√D, and fix that the second root is found from the
 * first as c/(a·x1). They also cover a discriminant left just below zero by rounding, counted as a
 * double root, against one that is truly negative. Last come the errors raised for a zero a or for
 * terms beyond a Double. Roots are compared bit for bit and as formatNumber shows them.
 */
#include "regression/quadratic.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

struct RootsCase {
    const char* name;
    double a, b, c;
    double x1, x2;
    const char* shownX1; // as "####0.00000" shows them
    const char* shownX2;
};

class QuadraticRoots : public testing::TestWithParam<RootsCase> {};

TEST_P(QuadraticRoots, AreSolved) {
    const RootsCase& c = GetParam();
    const QuadraticResult result = solveQuadratic(c.a, c.b, c.c);
    EXPECT_TRUE(result.solvable);
    ASSERT_TRUE(result.x1 && result.x2);
    // EXPECT_EQ demands the exact Double, so expected roots are written as the same expressions
    // the solution uses, such as 7.7e12 / x1.
    EXPECT_EQ(*result.x1, c.x1);
    EXPECT_EQ(*result.x2, c.x2);
    EXPECT_EQ(shell::formatNumber(result.x1, "####0.00000"), c.shownX1);
    EXPECT_EQ(shell::formatNumber(result.x2, "####0.00000"), c.shownX2);
}

// For TwoRoots, D = 9 − 8 = 1 and x1 = (3 + 1) / 2 = 2. For NegativeLeadingCoefficient, D = 16 and
// x1 = (0 + 4) / (−2) = −2.
INSTANTIATE_TEST_SUITE_P(
    SolveQuadratic, QuadraticRoots,
    testing::Values(RootsCase{"TwoRoots", 1, -3, 2, 2, 1, "2.00000", "1.00000"},
                    RootsCase{"DoubleRoot", 1, 2, 1, -1, -1, "-1.00000", "-1.00000"},
                    // With a < 0, x1 (taking +√D) is the smaller root.
                    RootsCase{"NegativeLeadingCoefficient", -1, 0, 4, -2, 2, "-2.00000", "2.00000"},
                    // The small root no longer cancels away: c/(a·x1) rather than b − √D.
                    RootsCase{"TinyLeadingCoefficient", 1e-20, -1, 1, 1e20, 1,
                              "100000000000000000000.00000", "1.00000"},
                    RootsCase{"SmallRootBesideAHugeOne", 1, -3.3e12, 7.7e12,
                              (3.3e12 + std::sqrt(3.3e12 * 3.3e12 - 4 * 7.7e12)) / 2,
                              7.7e12 / ((3.3e12 + std::sqrt(3.3e12 * 3.3e12 - 4 * 7.7e12)) / 2),
                              "3299999999997.67000", "2.33333"},
                    // With a < 0, x1 is the smaller root: here the huge negative one.
                    RootsCase{"SmallRootWithNegativeLeadingCoefficient", -1e-20, -1, 1, -1e20, 1,
                              "-100000000000000000000.00000", "1.00000"},
                    // Perfect squares typed in decimals: binary rounding leaves D a hair
                    // below zero, which is a double root, −b/(2·a).
                    RootsCase{"PerfectSquareOfXMinus0Point7", 1, -1.4, 0.49, 1.4 / 2, 1.4 / 2,
                              "0.70000", "0.70000"},
                    RootsCase{"PerfectSquareOf3XMinus0Point7", 9, -4.2, 0.49, 4.2 / 18, 4.2 / 18,
                              "0.23333", "0.23333"},
                    RootsCase{"PerfectSquareOf0Point1XMinus0Point3", 0.01, -0.06, 0.09, 0.06 / 0.02,
                              0.06 / 0.02, "3.00000", "3.00000"}),
    [](const testing::TestParamInfo<RootsCase>& info) { return info.param.name; });

TEST(SolveQuadratic, NegativeDiscriminantLeavesTheRootsUnset) {
    const QuadraticResult result = solveQuadratic(1, 0, 1);
    EXPECT_FALSE(result.solvable);
    EXPECT_FALSE(result.x1.has_value());
    EXPECT_FALSE(result.x2.has_value());
}

TEST(SolveQuadratic, ADiscriminantBeyondRoundingIsStillNegative) {
    // Short of a perfect square by far more than rounding: no real roots.
    for (const double c : {0.4900001, 0.49 + 1e-12})
        EXPECT_FALSE(solveQuadratic(1, -1.4, c).solvable) << c;
    // With b = 0 nothing cancels, so D = −4e-300 is negative however small it is.
    EXPECT_FALSE(solveQuadratic(1, 0, 1e-300).solvable);
}

TEST(SolveQuadratic, AZeroRootIsNotNegative) {
    const QuadraticResult result = solveQuadratic(2, 3, 0);
    ASSERT_TRUE(result.solvable);
    // 2x² + 3x gives D = 9 and x1 = (−3 + 3) / 4 = 0, which must show as 0.00000 without a minus
    // sign; x2 is −6 / 4 = −1.5.
    EXPECT_EQ(shell::formatNumber(result.x1, "####0.00000"), "0.00000");
    EXPECT_EQ(shell::formatNumber(result.x2, "####0.00000"), "-1.50000");
}

TEST(SolveQuadratic, ZeroLeadingCoefficientDividesByZero) {
    // With a = 0 the kind raised depends on b: DivisionByZero for b = −2, Overflow for b = 2 or 0.
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, -2, 1); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, 2, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, 0, 1); }), ErrorKind::Overflow);
}

TEST(SolveQuadratic, TermsTooLargeForADoubleAreAnOverflow) {
    // b² = 1e400 is beyond the range of a Double.
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1, 1e200, 1); }), ErrorKind::Overflow);
    // 4·a·c = 4e400 is beyond the range of a Double.
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1e200, 1, 1e200); }), ErrorKind::Overflow);
    // D = 1e20 is finite, but the nonzero root, −1e10 / 1e-300 = −1e310, is not.
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1e-300, 1e10, 0); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::regression
