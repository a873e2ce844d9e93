#pragma once
// Unweighted least squares with the standard deviation of every unknown, solved by an
// orthogonal factorisation (the singular value decomposition of the coefficient matrix with
// its columns scaled to unit length) rather than through the normal equations, which square
// the condition of the problem. The answer is refined against residuals summed in twice
// the working precision until it stops changing, and the errors come from the same
// factorisation. A problem whose condition lets rounding change the shown digits is
// reported as Singular, never shown.
//
// Matrices are row-major spans: A holds nline rows of ncol coefficients, A(i, j) at
// A[(i − 1)·ncol + (j − 1)] for rows and columns numbered from 1.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::regression {

enum class LeastSquaresStatus {
    Solved,             // x, E and s0 are valid
    NoErrorEstimate,    // nline = ncol: x is valid, every E is 0.0
    TooFewObservations, // nline < ncol: nothing is computed
    Singular,           // the shown figures could not be trusted: nothing is shown
};

// Shown where a caller shows its least-squares messages.
inline constexpr std::string_view tooFewObservationsText = "NLINE IS LESS THAN NCOL";
inline constexpr std::string_view solutionNotObtainedText = " SOLUTION WAS NOT OBTAINED";
inline constexpr std::string_view cannotCalculateErrorsMessage = "Can't calculate errors!";
// Shown instead of the too-few message when the problem is Singular.
inline constexpr std::string_view illConditionedMessage = "ill2";

// "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED", one blank between NCOL and SOLUTION.
std::string tooFewObservationsMessage();

// The rounding unit of a Double: the largest relative error of one rounding.
inline constexpr double unitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;

// The largest relative error of the unknowns (condition × unitRoundoff) that still lets
// every shown digit stand: the exponential display shows 4 significant digits and the fixed
// one 5 decimals, so 1e-6 of the size of the unknowns keeps the last shown digit true with
// room for the bound being only an estimate. A condition above about 9e9 is Singular.
inline constexpr double trustedRelativeError = 1e-6;

struct LeastSquaresResult {
    LeastSquaresStatus status = LeastSquaresStatus::TooFewObservations;
    std::vector<double> x;         // ncol estimates; empty when TooFewObservations or Singular
    std::vector<double> E;         // ncol standard deviations; all 0.0 when NoErrorEstimate
    double s0 = 0.0;               // standard error of unit weight; 0.0 unless Solved
    std::vector<double> residuals; // B − A·x, nline values, only when Solved
    // The condition number of A with its columns scaled to unit length: the largest over
    // the smallest singular value, infinite when the columns are exactly dependent (a
    // column of zeros among them). Set for every status but TooFewObservations.
    double condition = 0.0;
};

// What the caller shows: the unknowns and their errors, or the unknowns alone.
enum class LeastSquaresNeeds { UnknownsAndErrors, UnknownsOnly };

// Solves B = A·X for ncol unknowns from nline observations. B is not changed: the
// residuals come back in the result. Singular exactly when condition × unitRoundoff
// exceeds trustedRelativeError.
// With UnknownsOnly every E is left 0.0 where a bound shows that computing it could not
// overflow; the result is otherwise the same, and so is every error raised.
// Errors (RunTimeError): ncol = 0 is 0/0, overflow; ncol < 0, or A or B shorter than nline
// rows, subscript out of range; a coefficient, an unknown or an error that is not a finite
// Double, overflow.
LeastSquaresResult
solveLeastSquares(std::span<const double> A, std::span<const double> B, std::int32_t nline,
                  std::int32_t ncol,
                  LeastSquaresNeeds needs = LeastSquaresNeeds::UnknownsAndErrors);

} // namespace tobu::regression
