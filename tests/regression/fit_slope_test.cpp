#include "regression/fit_slope.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <vector>

namespace tobu::regression {
namespace {

const std::vector<double> xs = {1, 2, 3, 4};
const std::vector<double> ys = {2.1, 3.9, 6.2, 7.8};

TEST(FitSlope, KeepsTheSlopeOfTheLine) {
    const SlopeFit fit = fitSlope(xs, ys, 4);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.slope, 1.94, 1e-13);
}

TEST(FitSlope, FitsOnlyTheFirstMPoints) {
    const SlopeFit fit = fitSlope(xs, std::vector<double>{2, 4, 6, 100}, 3);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Solved);
    EXPECT_NEAR(fit.slope, 2.0, 1e-13);
}

TEST(FitSlope, TwoPointsGiveTheSlopeWithoutErrors) {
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
    const SlopeFit fit = fitSlope(std::vector<double>{0.3, 0.3, 0.3}, ys, 3);
    EXPECT_EQ(fit.status, LeastSquaresStatus::Singular);
}

TEST(FitSlope, MorePointsThanGivenIsOutOfRange) {
    EXPECT_EQ(test::errorKindOf([] { fitSlope(xs, ys, 5); }),
              shell::ErrorKind::SubscriptOutOfRange);
}

} // namespace
} // namespace tobu::regression
