#pragma once
// The straight-line fit y = a·x + b of the laboratory evaluations: least squares with the
// rows (x_j, 1.0) and the observed values y_j, of which only the slope is kept.

#include "regression/least_squares.h"

#include <cstdint>
#include <span>

namespace tobu::regression {

struct SlopeFit {
    double slope = 0.0; // a; valid with Solved and NoErrorEstimate
    LeastSquaresStatus status = LeastSquaresStatus::TooFewObservations;
};

// Fits the first m points. m may be 0 or negative (an empty or reversed range): that is
// TooFewObservations, as is m = 1; m = 2 is NoErrorEstimate. All x equal, or so nearly equal that
// the slope could not be trusted, is Singular. Errors (RunTimeError): x or y shorter than m,
// subscript out of range; overflow as in solveLeastSquares.
SlopeFit fitSlope(std::span<const double> x, std::span<const double> y, std::int32_t m);

} // namespace tobu::regression
