#include "regression/quadratic.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(*result.x1, c.x1);
    EXPECT_EQ(*result.x2, c.x2);
    EXPECT_EQ(shell::formatNumber(result.x1, "####0.00000"), c.shownX1);
    EXPECT_EQ(shell::formatNumber(result.x2, "####0.00000"), c.shownX2);
}

INSTANTIATE_TEST_SUITE_P(
    SolveQuadratic, QuadraticRoots,
    testing::Values(RootsCase{"TwoRoots", 1, -3, 2, 2, 1, "2.00000", "1.00000"},
                    RootsCase{"DoubleRoot", 1, 2, 1, -1, -1, "-1.00000", "-1.00000"},
                    // With a < 0, x1 (taking +√D) is the smaller root.
                    RootsCase{"NegativeLeadingCoefficient", -1, 0, 4, -2, 2, "-2.00000",
                              "2.00000"}),
    [](const testing::TestParamInfo<RootsCase>& info) { return info.param.name; });

TEST(SolveQuadratic, NegativeDiscriminantLeavesTheRootsUnset) {
    const QuadraticResult result = solveQuadratic(1, 0, 1);
    EXPECT_FALSE(result.solvable);
    EXPECT_FALSE(result.x1.has_value());
    EXPECT_FALSE(result.x2.has_value());
}

TEST(SolveQuadratic, ZeroLeadingCoefficientDividesByZero) {
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, -2, 1); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, 2, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(0, 0, 1); }), ErrorKind::Overflow);
}

TEST(SolveQuadratic, TermsTooLargeForADoubleAreAnOverflow) {
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1, 1e200, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1e200, 1, 1e200); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { solveQuadratic(1e-300, 1e10, 0); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::regression
