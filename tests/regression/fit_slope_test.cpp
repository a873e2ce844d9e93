/*
 * Checks fitSlope, which fits a straight line to the first m (x, y) pairs and returns a status and
 * the slope. Each result is checked against hand-worked figures, and also against
 * solveLeastSquares run on the matching two-column system. The shared xs and ys serve most tests.
 * outcome turns either a returned pair or a raised RunTimeError into one string, so the two paths
 * can be compared exactly, including when they fail.
 */
#include "regression/fit_slope.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tobu::regression {
namespace {

const std::vector<double> xs = {1, 2, 3, 4};
const std::vector<double> ys = {2.1, 3.9, 6.2, 7.8};

// With mean x 2.5 and mean y 5.0, the products of the deviations sum to 9.7 and the squared x
// deviations to 5, so the slope is 9.7 / 5 = 1.94.
TEST(FitSlope, KeepsTheSlopeOfTheLine) {
    const SlopeFit fit = fitSlope(xs, ys, 4);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.slope, 1.94, 1e-13);
}

TEST(FitSlope, FitsOnlyTheFirstMPoints) {
    // Only (1,2), (2,4) and (3,6) are fitted, all on slope 2; the fourth y of 100 would pull the
    // slope far off if it were read.
    const SlopeFit fit = fitSlope(xs, std::vector<double>{2, 4, 6, 100}, 3);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.slope, 2.0, 1e-13);
}

TEST(FitSlope, TwoPointsGiveTheSlopeWithoutErrors) {
    // Two points fix the line exactly, (3.9 − 2.1) / (2 − 1) = 1.8, and leave no degree of freedom
    // for an error estimate.
    const SlopeFit fit = fitSlope(xs, ys, 2);
    EXPECT_EQ(fit.status, LeastSquaresStatus::NoErrorEstimate);
    EXPECT_NEAR(fit.slope, 1.8, 1e-13);
}

TEST(FitSlope, FewerThanTwoPointsAreTooFew) {
    for (const std::int32_t m : {1, 0, -3})
        EXPECT_EQ(fitSlope(xs, ys, m).status, LeastSquaresStatus::TooFewObservations)
            << "m = " << m;
}

TEST(FitSlope, EqualXValuesAreSingular) {
    // With every x equal, the x column is parallel to the constant column, so no slope can be told
    // apart from the intercept.
    const SlopeFit fit = fitSlope(std::vector<double>{0.3, 0.3, 0.3}, ys, 3);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Singular);
}

TEST(FitSlope, MorePointsThanGivenIsOutOfRange) {
    // xs and ys hold four points, so asking for five is expected to raise, not to read past their
    // ends.
    EXPECT_EQ(test::errorKindOf([] { fitSlope(xs, ys, 5); }),
              shell::ErrorKind::SubscriptOutOfRange);
}

// What a fit gives: its status and slope, or the error it raises.
std::string outcome(const auto& solve) {
    try {
        const auto [status, slope] = solve();
        std::ostringstream text;
        // hexfloat writes every bit of the slope, so two strings match only when the Doubles are
        // identical; the status is written as its integer value.
        text << static_cast<int>(status) << " " << std::hexfloat << slope;
        return text.str();
    } catch (const shell::RunTimeError& error) {
        return error.sentence();
    }
}

// The fit leaves out the errors of the full solution, which it does not show, only where
// they cannot overflow: at the ends of the range of a Double it raises what the full
// solution raises, and elsewhere it gives the same slope.
TEST(FitSlope, RaisesWhatTheFullSolutionRaises) {
    const struct {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
    } cases[] = {
        {"lab figures", {1, 2, 3, 4}, {2.1, 3.9, 6.2, 7.8}},
        {"huge x, barely apart",
         {1e300, 1.0000001e300, 1.0000003e300, 1.0000002e300},
         {1, 2, 4, 3}},
        {"huge x and y", {1e300, -1e300, 2e300, 0.5e300}, {1e300, -2e300, 1e300, 3e300}},
        {"tiny x, barely apart",
         {1e-300, 1.0000001e-300, 1.0000003e-300, 1.0000002e-300},
         {1, 2, 4, 3}},
        {"tiny x, huge y", {1e-300, 2e-300, 4e-300, 3e-300}, {1e300, -1e300, 1e300, -1e300}},
        {"subnormal x", {4e-320, 5e-320, 7e-320, 6e-320}, {1e10, 2e10, 5e10, 3e10}},
        {"huge y scatter", {1, 2, 3, 4}, {1e306, -1e306, 1e306, -1e306}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = static_cast<std::int32_t>(c.x.size());
        const std::string full = outcome([&] {
            // Each row of the design matrix is (x, 1), slope first and intercept second, so x[0]
            // of the full solution is the figure fitSlope must match.
            std::vector<double> A;
            for (const double x : c.x) {
                A.push_back(x);
                A.push_back(1.0);
            }
            const LeastSquaresResult r = solveLeastSquares(A, c.y, m, 2);
            // Where the status carries no solution, x is empty and 0.0 is compared instead, so
            // fitSlope must then give a slope of exactly 0.0 too.
            return std::pair{r.status, r.x.empty() ? 0.0 : r.x[0]};
        });
        const std::string fit = outcome([&] {
            const SlopeFit r = fitSlope(c.x, c.y, m);
            return std::pair{r.status, r.slope};
        });
        EXPECT_EQ(fit, full);
    }
}

} // namespace
} // namespace tobu::regression
