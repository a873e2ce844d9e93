/*
 * Checks solveLeastSquares, which takes A row by row, the observed values B, and the counts nline
 * and ncol. It returns a status, the unknowns x, s0, the errors E, the residuals and a condition.
 * Worked small systems fix exact figures. Dependent and nearly dependent columns probe where the
 * status turns Singular, alongside the condition scaled by unitRoundoff. Polynomial data whose
 * true answer is all ones pin the accuracy at large conditions. Scaled, overflowing and mis-sized
 * inputs check what is solved and what is raised. formatNumber checks the figures in both display
 * formats.
 */
#include "regression/least_squares.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

// The four observations of the line y = x1·t + x2.
const std::vector<double> lineA = {1, 1, 2, 1, 3, 1, 4, 1};
const std::vector<double> lineB = {2.1, 3.9, 6.2, 7.8};

TEST(SolveLeastSquares, WorkedLineExample) {
    // Means 2.5 and 5.0 give x1 = 9.7 / 5 = 1.94 and x2 = 5.0 − 1.94·2.5 = 0.15. The residuals
    // square to 0.082 over 4 − 2 = 2 degrees of freedom, so s0 = √0.041, and E[0] = s0 / √5 ≈
    // 0.0905539.
    const LeastSquaresResult fit = solveLeastSquares(lineA, lineB, 4, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.x[0], 1.94, 1e-13);
    EXPECT_NEAR(fit.x[1], 0.15, 1e-13);
    EXPECT_NEAR(fit.s0, std::sqrt(0.082 / 2), 1e-13);
    EXPECT_NEAR(fit.s0, 0.2024846, 5e-8);
    EXPECT_NEAR(fit.E[0], 0.0905539, 5e-8);
    EXPECT_NEAR(fit.E[1], 0.2479919, 5e-8);
    // Each residual is observed minus fitted, e.g. 2.1 − (1.94 + 0.15) = 0.01 for the first row.
    const std::vector<double> residuals = {0.01, -0.13, 0.23, -0.11};
    ASSERT_EQ(fit.residuals.size(), 4u);
    for (std::size_t l = 0; l < 4; ++l)
        EXPECT_NEAR(fit.residuals[l], residuals[l], 1e-13) << "row " << l + 1;
}

TEST(SolveLeastSquares, WorkedLineExampleShowsInBothFormats) {
    const LeastSquaresResult fit = solveLeastSquares(lineA, lineB, 4, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    const std::vector<double> shown = {fit.x[0], fit.x[1], fit.E[0], fit.E[1]};
    const std::vector<std::string> fixed = {"1.94000", "0.15000", "0.09055", "0.24799"};
    const std::vector<std::string> exponential = {"1.940e+00", "1.500e-01", "9.055e-02",
                                                  "2.480e-01"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The same four figures must show with five decimals in the fixed pattern and four
        // significant digits in the exponential one.
        EXPECT_EQ(shell::formatNumber(shown[i], "####0.00000"), fixed[i]);
        EXPECT_EQ(shell::formatNumber(shown[i], "0.000e+00"), exponential[i]);
    }
}

TEST(SolveLeastSquares, LeavesTheObservedValuesAlone) {
    std::vector<double> B = lineB;
    solveLeastSquares(lineA, B, 4, 2);
    EXPECT_EQ(B, lineB);
}

TEST(SolveLeastSquares, OneUnknownIsTheRatioOfSums) {
    const std::vector<double> A = {1, 2, 3};
    const std::vector<double> B = {2, 4.1, 5.9};
    const LeastSquaresResult fit = solveLeastSquares(A, B, 3, 1);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    // With one unknown the normal equation is x·ΣA² = ΣA·B. Here ΣA·B = 2 + 8.2 + 17.7 = 27.9 and
    // ΣA² = 1 + 4 + 9 = 14.
    const double x = 27.9 / 14.0;
    double ssr = 0.0;
    for (std::size_t j = 0; j < 3; ++j)
        ssr += (B[j] - x * A[j]) * (B[j] - x * A[j]);
    // Three observations on one unknown leave 2 degrees of freedom, and E is s0 over the square
    // root of ΣA² = 14.
    const double s0 = std::sqrt(ssr / 2.0);
    EXPECT_NEAR(fit.x[0], x, 1e-14);
    EXPECT_NEAR(fit.s0, s0, 1e-14);
    EXPECT_NEAR(fit.E[0], s0 / std::sqrt(14.0), 1e-14);
}

TEST(SolveLeastSquares, OneDegreeOfFreedom) {
    // Three points on two unknowns: N = [14 6; 6 3], whose inverse has the diagonal 1/2, 7/3.
    const std::vector<double> A = {1, 1, 2, 1, 3, 1};
    const std::vector<double> B = {1, 3, 4};
    const LeastSquaresResult fit = solveLeastSquares(A, B, 3, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    // Aᵀ·B = (19, 8), so x1 = 19/2 − 8 = 1.5 and x2 = −19 + 8·7/3 = −1/3. The residuals −1/6, 1/3
    // and −1/6 square to 1/6 over one degree of freedom.
    EXPECT_NEAR(fit.x[0], 1.5, 1e-14);
    EXPECT_NEAR(fit.x[1], -1.0 / 3.0, 1e-14);
    const double s0 = std::sqrt(1.0 / 6.0);
    EXPECT_NEAR(fit.s0, s0, 1e-14);
    EXPECT_NEAR(fit.E[0], std::sqrt(0.5) * s0, 1e-14);
    EXPECT_NEAR(fit.E[1], std::sqrt(7.0 / 3.0) * s0, 1e-14);
}

TEST(SolveLeastSquares, SquareSystemHasNoErrorEstimate) {
    const std::vector<double> A = {1, 1, 2, 1};
    const std::vector<double> B = {3, 5};
    const LeastSquaresResult fit = solveLeastSquares(A, B, 2, 2);
    // Two equations in two unknowns are met exactly, 2·1 + 1 = 3 and 2·2 + 1 = 5. No degree of
    // freedom is left, so E stays zero and no residuals are returned.
    ASSERT_EQ(fit.status, LeastSquaresStatus::NoErrorEstimate);
    EXPECT_NEAR(fit.x[0], 2.0, 1e-14);
    EXPECT_NEAR(fit.x[1], 1.0, 1e-14);
    EXPECT_EQ(fit.E, (std::vector<double>{0.0, 0.0}));
    EXPECT_TRUE(fit.residuals.empty());
}

TEST(SolveLeastSquares, FewerObservationsThanUnknownsComputesNothing) {
    const std::vector<double> A = {1, 2, 3, 4, 5, 6};
    const std::vector<double> B = {1, 2};
    // With nline below ncol, x and E come back empty. Zero observations on one unknown are
    // likewise too few.
    const LeastSquaresResult fit = solveLeastSquares(A, B, 2, 3);
    EXPECT_EQ(fit.status, LeastSquaresStatus::TooFewObservations);
    EXPECT_TRUE(fit.x.empty());
    EXPECT_TRUE(fit.E.empty());
    EXPECT_EQ(solveLeastSquares({}, {}, 0, 1).status, LeastSquaresStatus::TooFewObservations);
}

TEST(SolveLeastSquares, ExactFitHasZeroErrors) {
    const std::vector<double> A = {1, 1, 2, 1, 3, 1, 4, 1};
    // B = 2t + 1 exactly, so every residual, and hence s0 and E, is zero up to rounding.
    const std::vector<double> B = {3, 5, 7, 9};
    const LeastSquaresResult fit = solveLeastSquares(A, B, 4, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.x[0], 2.0, 1e-14);
    EXPECT_NEAR(fit.x[1], 1.0, 1e-14);
    EXPECT_NEAR(fit.s0, 0.0, 1e-14);
    EXPECT_NEAR(fit.E[0], 0.0, 1e-14);
}

TEST(SolveLeastSquares, MessagesAreTheToolTexts) {
    EXPECT_EQ(tooFewObservationsMessage(), "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED");
    EXPECT_EQ(cannotCalculateErrorsMessage, "Can't calculate errors!");
    EXPECT_EQ(illConditionedMessage, "ill2");
}

struct DependentCase {
    const char* name;
    std::vector<double> A;
    std::int32_t ncol;
};

class DependentColumns : public testing::TestWithParam<DependentCase> {};

TEST_P(DependentColumns, AreReportedNotComputed) {
    const DependentCase& c = GetParam();
    // nline is the row count A's length implies. B holds five values so the five-row case has
    // enough, and the four-row cases pass a longer B.
    const auto nline = static_cast<std::int32_t>(c.A.size()) / c.ncol;
    const std::vector<double> B = {2.1, 3.9, 6.2, 7.8, 9.1};
    const LeastSquaresResult fit = solveLeastSquares(c.A, B, nline, c.ncol);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Singular);
    // A Singular status must come with a condition large enough that rounding, multiplied by it,
    // exceeds trustedRelativeError.
    EXPECT_GT(fit.condition * unitRoundoff, trustedRelativeError);
    EXPECT_TRUE(fit.x.empty());
    EXPECT_TRUE(fit.E.empty());
}

// In SumOfTwoColumns each third coefficient is the sum of the first two, e.g. 1.1 + 0.2 = 1.3. In
// AllXEqual the x column is 2.5 times the constant column.
INSTANTIATE_TEST_SUITE_P(
    SolveLeastSquares, DependentColumns,
    testing::Values(
        DependentCase{"FirstColumnZero", {0, 1, 0, 1, 0, 1, 0, 1}, 2},
        DependentCase{"SecondColumnZero", {1, 0, 2, 0, 3, 0, 4, 0}, 2},
        DependentCase{"TwoIdenticalColumns", {1.3, 1.3, 2.7, 2.7, 3.1, 3.1, 4.9, 4.9}, 2},
        // 0.13 is not exactly a tenth of 1.3 in binary: dependent to the last decimal only.
        DependentCase{"TenthOfAColumn", {1.3, 0.13, 2.7, 0.27, 3.1, 0.31, 4.9, 0.49}, 2},
        DependentCase{"AllXEqual", {2.5, 1, 2.5, 1, 2.5, 1, 2.5, 1}, 2},
        DependentCase{"SumOfTwoColumns",
                      {1.1, 0.2, 1.3, 2.3, 1.0, 3.3, 3.7, 0.4, 4.1, 4.9, 0.1, 5.0, 0.6, 0.7, 1.3},
                      3},
        DependentCase{"OneZeroUnknown", {0, 0, 0, 0}, 1}),
    [](const testing::TestParamInfo<DependentCase>& info) { return info.param.name; });

TEST(SolveLeastSquares, NearlyDependentColumnsThatKeepTheirDigitsAreSolved) {
    // x clustered at 1000 ± 0.02: the intercept column is within 2e-10 of parallel to x,
    // yet the data determine the line to many digits.
    std::vector<double> A;
    std::vector<double> B;
    for (int j = -2; j <= 2; ++j) {
        const double x = 1000.0 + 0.01 * j;
        A.insert(A.end(), {x, 1.0});
        // In C++, −1 % 2 is −1, so the noise is +1e-4 at j = −2, 0, 2 and −1e-4 at j = −1, 1.
        B.push_back(3.0 * x + 2.0 + (j % 2 == 0 ? 1e-4 : -1e-4));
    }
    const LeastSquaresResult fit = solveLeastSquares(A, B, 5, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.x[0], 3.0, 1e-5);
    // So far from x = 0 the intercept alone is poorly fixed. The fitted value at x = 1000, 3·1000
    // + 2 = 3002, is what the data determine.
    EXPECT_NEAR(fit.x[1] + 1000.0 * fit.x[0], 3002.0, 1e-4);
}

// Rows (1, x, x², …, x^degree) for every x, and as observed values the sum of each row:
// data that a polynomial whose coefficients are all 1 fits exactly. Every power and sum
// below is an exact Double, so the true answer is exactly 1 and every true error 0.
struct Polynomial {
    std::vector<double> A;
    std::vector<double> B;
    std::int32_t nline = 0;
    std::int32_t ncol = 0;
};

// Each row is built by repeated multiplication, so x = 2 at degree 2 gives (1, 2, 4) and B = 7.
// When noise is given, noise[i % 2] is added, so its two values alternate from row to row.
Polynomial polynomialData(double first, double step, int points, int degree,
                          const std::vector<double>& noise = {}) {
    Polynomial data;
    data.nline = points;
    data.ncol = degree + 1;
    for (int i = 0; i < points; ++i) {
        const double x = first + step * i;
        double power = 1.0;
        double sum = 0.0;
        for (int j = 0; j <= degree; ++j) {
            data.A.push_back(power);
            sum += power;
            power *= x;
        }
        data.B.push_back(sum + (noise.empty() ? 0.0 : noise[static_cast<std::size_t>(i) % 2]));
    }
    return data;
}

struct ExactPolynomialCase {
    const char* name;
    double first, step;
    int points, degree;
    double condition; // of the columns scaled to unit length, to 5 digits
};

class ExactPolynomial : public testing::TestWithParam<ExactPolynomialCase> {};

TEST_P(ExactPolynomial, ShowsItsCoefficientsAndZeroErrors) {
    const ExactPolynomialCase& c = GetParam();
    const Polynomial data = polynomialData(c.first, c.step, c.points, c.degree);
    const LeastSquaresResult fit = solveLeastSquares(data.A, data.B, data.nline, data.ncol);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    // The condition is compared as a ratio within 1e-4, matching the five digits given for it.
    EXPECT_NEAR(fit.condition / c.condition, 1.0, 1e-4);
    for (std::size_t j = 0; j < fit.x.size(); ++j) {
        EXPECT_NEAR(fit.x[j], 1.0, 1e-9) << "x" << j + 1;
        EXPECT_EQ(shell::formatNumber(fit.x[j], "0.000e+00"), "1.000e+00") << "x" << j + 1;
        EXPECT_EQ(shell::formatNumber(fit.x[j], "####0.00000"), "1.00000") << "x" << j + 1;
        // Zero in exact arithmetic: what shows is rounding, far below the estimate.
        EXPECT_LT(fit.E[j], 1e-10) << "Err" << j + 1;
    }
}

// The conditions are those of an exact (60-digit) decomposition of the scaled columns.
INSTANTIATE_TEST_SUITE_P(
    SolveLeastSquares, ExactPolynomial,
    testing::Values(ExactPolynomialCase{"CubicOn178To198", 178, 1, 21, 3, 3.4544e5},
                    ExactPolynomialCase{"QuarticOn42To62", 42, 1, 21, 4, 1.5754e5},
                    ExactPolynomialCase{"QuinticOn6To12", 6, 0.5, 13, 5, 2.3100e5},
                    ExactPolynomialCase{"QuinticOn0To20", 0, 1, 21, 5, 2220.2},
                    ExactPolynomialCase{"QuinticOn100To110", 100, 0.5, 21, 5, 3.4739e9}),
    [](const testing::TestParamInfo<ExactPolynomialCase>& info) { return info.param.name; });

TEST(SolveLeastSquares, ConditionTwentyFiveMillionIsSolvedToEveryShownDigit) {
    // A quintic on x = 68..88 with ±0.5 added to the observations in turn; the figures are
    // those of the exact least-squares solution, computed to 60 digits.
    const Polynomial data = polynomialData(68, 1, 21, 5, {0.5, -0.5});
    const LeastSquaresResult fit = solveLeastSquares(data.A, data.B, data.nline, data.ncol);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    // Besides the relative 1e-10 check, each figure must show exactly in both formats, so an error
    // reaching the shown digits fails.
    EXPECT_NEAR(fit.condition / 2.5035e7, 1.0, 1e-4);
    const std::vector<double> x = {2954.5173259235044,  -151.3840086148876, 3.9423071745860816,
                                   0.97480145376228295, 1.0000807645712747, 1.0};
    const std::vector<double> E = {78468.249970347893, 5066.3829039870974,   130.60682524360023,
                                   1.6803894564036164, 0.010790304345510531, 2.7665058723736985e-5};
    const std::vector<std::string> shownX = {"2.955e+03", "-1.514e+02", "3.942e+00",
                                             "9.748e-01", "1.000e+00",  "1.000e+00"};
    const std::vector<std::string> shownE = {"7.847e+04", "5.066e+03", "1.306e+02",
                                             "1.680e+00", "1.079e-02", "2.767e-05"};
    const std::vector<std::string> fixedX = {"2954.51733", "-151.38401", "3.94231",
                                             "0.97480",    "1.00008",    "1.00000"};
    const std::vector<std::string> fixedE = {"78468.24997", "5066.38290", "130.60683",
                                             "1.68039",     "0.01079",    "0.00003"};
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(shell::formatNumber(fit.x[j], "####0.00000"), fixedX[j]) << "x" << j + 1;
        EXPECT_EQ(shell::formatNumber(fit.E[j], "####0.00000"), fixedE[j]) << "Err" << j + 1;
        // x may be negative, so its tolerance uses the magnitude; every E is positive.
        EXPECT_NEAR(fit.x[j], x[j], 1e-10 * std::fabs(x[j])) << "x" << j + 1;
        EXPECT_NEAR(fit.E[j], E[j], 1e-10 * E[j]) << "Err" << j + 1;
        EXPECT_EQ(shell::formatNumber(fit.x[j], "0.000e+00"), shownX[j]) << "x" << j + 1;
        EXPECT_EQ(shell::formatNumber(fit.E[j], "0.000e+00"), shownE[j]) << "Err" << j + 1;
    }
    EXPECT_NEAR(fit.s0, 0.58129210018720662, 1e-14);
}

TEST(SolveLeastSquares, AConditionBeyondTheShownDigitsIsIll) {
    // A quintic on x = 150..160: scaled condition 2.43e10, so rounding alone could move
    // the unknowns by 2.7e-6 of their size.
    const Polynomial data = polynomialData(150, 0.5, 21, 5);
    const LeastSquaresResult fit = solveLeastSquares(data.A, data.B, data.nline, data.ncol);
    // Although the data fit exactly, a condition this large gives Singular with x empty. The
    // condition is still returned, to three digits.
    EXPECT_EQ(fit.status, LeastSquaresStatus::Singular);
    EXPECT_NEAR(fit.condition / 2.4312e10, 1.0, 1e-3);
    EXPECT_TRUE(fit.x.empty());
}

struct ScaleCase {
    const char* name;
    double scaleX;
    double scaleOne;
};

class ScaledColumns : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledColumns, AWellConditionedSystemIsSolvedAtAnyScale) {
    const ScaleCase& c = GetParam();
    std::vector<double> A;
    for (std::size_t j = 0; j < 4; ++j)
        A.insert(A.end(), {lineA[2 * j] * c.scaleX, lineA[2 * j + 1] * c.scaleOne});
    const LeastSquaresResult fit = solveLeastSquares(A, lineB, 4, 2);
    ASSERT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.x[0] * c.scaleX, 1.94, 1e-12);
    EXPECT_NEAR(fit.x[1] * c.scaleOne, 0.15, 1e-12);
    EXPECT_NEAR(fit.E[0] * c.scaleX, 0.0905539, 5e-8);
    EXPECT_NEAR(fit.E[1] * c.scaleOne, 0.2479919, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(
    SolveLeastSquares, ScaledColumns,
    testing::Values(ScaleCase{"Small", 1e-8, 1e-8}, ScaleCase{"Large", 1e8, 1e8},
                    ScaleCase{"LargeAndSmall", 1e8, 1e-8}, ScaleCase{"Tiny", 1e-100, 1e-100},
                    ScaleCase{"Huge", 1e200, 1e200}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(SolveLeastSquares, UnknownsTooLargeForADoubleAreAnOverflow) {
    const std::vector<double> A = {1e-200, 1, 2e-200, 1, 3e-200, 1};
    const std::vector<double> B = {1e200, 2e200, 3.5e200};
    // The x column is of order 1e-200 and B of order 1e200, so the slope is near 1e400, beyond the
    // largest Double, and the call is expected to raise Overflow.
    EXPECT_EQ(errorKindOf([&] { solveLeastSquares(A, B, 3, 2); }), ErrorKind::Overflow);
}

TEST(SolveLeastSquares, MisSizedInputsFail) {
    // ncol 0 is expected to raise Overflow and a negative ncol SubscriptOutOfRange. nline 5 with
    // only four rows in lineA is also SubscriptOutOfRange.
    EXPECT_EQ(errorKindOf([] { solveLeastSquares({}, {}, 0, 0); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { solveLeastSquares({}, {}, 3, -1); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([] { solveLeastSquares(lineA, lineB, 5, 2); }),
              ErrorKind::SubscriptOutOfRange);
}

} // namespace
} // namespace tobu::regression
