/*
 * Builds the row-major m-by-2 matrix of rows (x_j, 1.0) and passes it to solveLeastSquares,
 * keeping only the slope and the status.
 */
#include "regression/fit_slope.h"

#include "shell/run_time_error.h"

#include <cstddef>
#include <vector>

namespace tobu::regression {

SlopeFit fitSlope(std::span<const double> x, std::span<const double> y, std::int32_t m) {
    constexpr std::int32_t unknowns = 2;
    // A zero or negative m gives zero rows, so the length check passes and solveLeastSquares,
    // given m below 2, reports TooFewObservations.
    const std::size_t rows = m > 0 ? static_cast<std::size_t>(m) : 0;
    if (x.size() < rows || y.size() < rows)
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "the line fit has fewer points than it was asked to fit");
    std::vector<double> A;
    A.reserve(rows * unknowns);
    for (std::size_t j = 0; j < rows; ++j) {
        A.push_back(x[j]);
        A.push_back(1.0);
    }
    const LeastSquaresResult fit =
        solveLeastSquares(A, y.first(rows), m, unknowns, LeastSquaresNeeds::UnknownsOnly);

    SlopeFit result;
    result.status = fit.status;
    // x is empty for TooFewObservations and Singular, so slope stays 0.0.
    if (!fit.x.empty())
        result.slope = fit.x[0];
    return result;
}

} // namespace tobu::regression
