#pragma once
// Unweighted least squares through the normal equations, with the standard deviation of
// every unknown. The sums run in a fixed order (ascending rows, then ascending unknowns) so
// that the same data always print the same last digits.
//
// Matrices are row-major spans: A holds nline rows of ncol coefficients, A(i, j) at
// A[(i − 1)·ncol + (j − 1)] for rows and columns numbered from 1.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::regression {

enum class LeastSquaresStatus {
    Solved,             // x, E and s0 are valid
    NoErrorEstimate,    // nline = ncol: x is valid, every E is 0.0
    TooFewObservations, // nline < ncol: nothing is computed
    Singular,           // the normal matrix has a negligible pivot: nothing is shown
};

// Shown where a caller shows its least-squares messages.
inline constexpr std::string_view tooFewObservationsText = "NLINE IS LESS THAN NCOL";
inline constexpr std::string_view solutionNotObtainedText = " SOLUTION WAS NOT OBTAINED";
inline constexpr std::string_view cannotCalculateErrorsMessage = "Can't calculate errors!";
// Shown instead of the too-few message when the first elimination meets a negligible pivot.
inline constexpr std::string_view illConditionedMessage = "ill2";

// "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED", one blank between NCOL and SOLUTION.
std::string tooFewObservationsMessage();

// What a caller shows for Singular, where it shows the too-few message: "ill2" when the
// estimate's elimination was flagged, the flag's value when an error elimination was.
std::string singularMessage(std::int32_t eliminationFlag, std::int32_t flaggedElimination);

struct LeastSquaresResult {
    LeastSquaresStatus status = LeastSquaresStatus::TooFewObservations;
    std::vector<double> x;         // ncol estimates; empty when TooFewObservations or Singular
    std::vector<double> E;         // ncol standard deviations; all 0.0 when NoErrorEstimate
    double s0 = 0.0;               // standard error of unit weight; 0.0 unless Solved
    std::vector<double> residuals; // B − A·x, nline values, only when Solved
    // With Singular: the number (from 1) of the pivot found negligible, and which
    // elimination found it: 0 for the estimate, m for the error estimate of unknown m.
    // The estimate's caller shows illConditionedMessage; an error elimination's caller
    // shows the flag's value.
    std::int32_t eliminationFlag = 0;
    std::int32_t flaggedElimination = 0;
};

// Solves B = A·X for ncol unknowns from nline observations. B is not changed: the
// residuals come back in the result.
// Errors (RunTimeError): ncol = 0 is 0/0, overflow; ncol < 0, or A or B shorter than nline
// rows, subscript out of range; a sum, an unknown or an error that does not fit a Double,
// overflow.
LeastSquaresResult solveLeastSquares(std::span<const double> A, std::span<const double> B,
                                     std::int32_t nline, std::int32_t ncol);

// What a normal matrix given as exact still carries: the rounding of its entries.
inline constexpr double defaultUncertainty = 0x1p-52;

struct GaussResult {
    std::vector<double> X; // n values; empty when flag is not 0
    // 0, or the number (from 1) of the first pivot found negligible.
    std::int32_t flag = 0;
};

// Solves N·X = C (N row-major n × n, a normal matrix) by elimination without pivoting,
// each pivot row divided by its pivot; consumes N and C.
// Beside the elimination runs a first-order bound on the rounding error of every entry,
// starting from uncertainty·√|N(i,i)·N(j,j)| (what N carries in) and adding what each
// division and update rounds. Pivot k is negligible, and the elimination stops with flag
// k, when |pivot| ≤ 100 times its bound: it then has no reliable digit. The test
// scales with the entries and with each column, so a well-conditioned system at any
// scale passes, while a dependent column (an exact zero pivot, or rounding noise in its
// place) never reaches the unknowns.
// Errors (RunTimeError): n < 1, or N or C too short, subscript out of range; a pivot or
// an unknown that does not fit a Double, overflow.
GaussResult gaussSolve(std::span<double> N, std::span<double> C, std::int32_t n,
                       double uncertainty = defaultUncertainty);

} // namespace tobu::regression
