#include "regression/least_squares.h"

#include "regression/compensated_sum.h"
#include "regression/scaled_svd.h"
#include "shell/checked_math.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tobu::regression {

using shell::checkedFinite;
using shell::checkedSqrt;
using shell::ErrorKind;
using shell::RunTimeError;

std::string tooFewObservationsMessage() {
    return std::string(tooFewObservationsText) + std::string(solutionNotObtainedText);
}

namespace {

std::size_t count(std::int32_t value) {
    return static_cast<std::size_t>(value);
}

void requireLength(std::size_t have, std::size_t need, const char* what) {
    if (have < need)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           std::string(what) + " holds fewer values than its size says");
}

// b_l − r_l − (A·x)_l for row l, summed as if in twice the working precision.
double rowMisfit(std::span<const double> A, double b, double r, const std::vector<double>& x,
                 std::size_t l) {
    const std::size_t cols = x.size();
    CompensatedSum sum;
    sum.add(b, 1.0);
    sum.add(-r, 1.0);
    for (std::size_t i = 0; i < cols; ++i)
        sum.add(-A[l * cols + i], x[i]);
    return sum.value();
}

// f = b − r − A·x, row by row, and g = c − Aᵀ·r, column by column, each summed as if in
// twice the working precision: the misfit of (r, x) to the augmented system
// r + A·x = b, Aᵀ·r = c.
void misfitOf(std::span<const double> A, std::span<const double> b, std::span<const double> c,
              const std::vector<double>& r, const std::vector<double>& x, std::vector<double>& f,
              std::vector<double>& g) {
    const std::size_t rows = r.size();
    const std::size_t cols = x.size();
    for (std::size_t l = 0; l < rows; ++l)
        f[l] = rowMisfit(A, b[l], r[l], x, l);
    for (std::size_t i = 0; i < cols; ++i) {
        CompensatedSum sum;
        sum.add(c[i], 1.0);
        for (std::size_t l = 0; l < rows; ++l)
            sum.add(-A[l * cols + i], r[l]);
        g[i] = sum.value();
    }
}

// The largest |x_j| × length of column j: the size in which the factorisation's error
// bounds hold.
double scaledSize(const ScaledSvd& svd, const std::vector<double>& x) {
    double size = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j)
        size = std::max(size, std::fabs(x[j] * svd.columnLengths()[j]));
    return size;
}

// The x of r + A·x = b, Aᵀ·r = c, refined until its corrections stop shrinking. With c = 0
// that x is the least-squares solution of A·x = b; with b = 0 it is −(AᵀA)⁻¹·c.
// The first step, from r = 0 and x = 0, is the plain solution from the factorisation. It
// is accurate to about condition × unitRoundoff of the largest scaled unknown only, which
// can leave no correct digit in a small one (the constant term of a polynomial far from
// x = 0), and with large residuals to less. Each correction, against a misfit summed in
// twice the precision, shrinks that error by about the same factor, at most
// trustedRelativeError here, so a few bring every unknown to what its data determine.
// An unknown that is zero even to twice the working precision (condition × unitRoundoff²
// of the largest) is returned as exactly zero: a slope that the data make exactly zero
// comes out as zero, not as a remnant of the corrections.
std::vector<double> refinedSolution(const ScaledSvd& svd, std::span<const double> A,
                                    std::span<const double> b, std::span<const double> c) {
    constexpr int maxSteps = 12;
    const double twicePrecision = svd.condition() * unitRoundoff * unitRoundoff;
    std::vector<double> x(c.size(), 0.0);
    std::vector<double> r(b.size(), 0.0);
    std::vector<double> f(b.size());
    std::vector<double> g(c.size());
    double lastSize = std::numeric_limits<double>::infinity();
    for (int step = 0; step < maxSteps; ++step) {
        misfitOf(A, b, c, r, x, f, g);
        const LeastSquaresCorrection correction = svd.correct(f, g);
        // A correction no smaller than half the last one is rounding noise: stop there.
        if (!(correction.scaledSize < lastSize / 2.0))
            break;
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = checkedFinite(x[i] + correction.x[i], "an unknown");
        for (std::size_t l = 0; l < r.size(); ++l)
            r[l] = r[l] + correction.r[l];
        lastSize = correction.scaledSize;
        if (lastSize <= twicePrecision * scaledSize(svd, x))
            break;
    }
    const double floor = twicePrecision * scaledSize(svd, x);
    for (std::size_t j = 0; j < x.size(); ++j)
        if (std::fabs(x[j] * svd.columnLengths()[j]) <= floor)
            x[j] = 0.0;
    return x;
}

// √((AᵀA)⁻¹)_jj, the factor that turns s0 into the standard deviation of unknown j, refined
// like the solution. Solving with c = −d_j·e_j (d_j the length of column j) gives x_j =
// M_jj/d_j for M the inverse of the scaled normal matrix, which stays within range for
// columns of any length, and the factor is √(x_j)/√(d_j).
double inverseDiagonalRoot(const ScaledSvd& svd, std::span<const double> A, std::size_t rows,
                           std::size_t j) {
    std::vector<double> c(svd.columnLengths().size(), 0.0);
    const double length = svd.columnLengths()[j];
    c[j] = -length;
    const std::vector<double> x = refinedSolution(svd, A, std::vector<double>(rows, 0.0), c);
    return std::sqrt(std::fabs(x[j])) / std::sqrt(length);
}

// B − A·x, each row summed as if in twice the working precision: for data that the
// unknowns fit exactly the residuals are exactly zero, and so are the errors shown.
std::vector<double> residualsOf(std::span<const double> A, std::span<const double> B,
                                const std::vector<double>& x, std::size_t rows) {
    std::vector<double> residuals(rows);
    for (std::size_t l = 0; l < rows; ++l)
        residuals[l] = rowMisfit(A, B[l], 0.0, x, l);
    return residuals;
}

// Whether computing the errors stays so far inside the range of a Double that leaving it
// out cannot hide an overflow. With the columns scaled to unit length the singular values
// lie between 1/condition and √cols, so the refinement in inverseDiagonalRoot starts from
// scaled unknowns below condition², residuals below condition, and each later correction
// is at most half the one before; an unknown is a scaled one over its column's length, a
// product in Aᵀ·r a coefficient (at most its column's length) times a residual, and an
// error √(scaled unknown)·s0 over a column's length. The bound doubles each size, counts
// the columns and rows generously and keeps a margin of 10^58 below the largest Double for
// the rounding of the factorisation; an infinite or NaN bound fails the test.
bool errorsCannotOverflow(const ScaledSvd& svd, std::size_t rows, double s0) {
    const std::vector<double>& lengths = svd.columnLengths();
    const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
    const double cols = static_cast<double>(lengths.size());
    const double condition = svd.condition();
    const double scaledUnknown = 2.0 * cols * condition * condition;
    const double residual = 2.0 * cols * condition;
    constexpr double limit = 1e250;
    return scaledUnknown / *shortest <= limit &&
           static_cast<double>(rows) * *longest * residual <= limit &&
           std::sqrt(scaledUnknown) * s0 / *shortest <= limit;
}

} // namespace

LeastSquaresResult solveLeastSquares(std::span<const double> A, std::span<const double> B,
                                     std::int32_t nline, std::int32_t ncol,
                                     LeastSquaresNeeds needs) {
    LeastSquaresResult result;
    if (nline < ncol) {
        result.status = LeastSquaresStatus::TooFewObservations;
        return result;
    }
    if (ncol == 0)
        throw RunTimeError(ErrorKind::Overflow, "no unknowns to solve for: 0/0");
    if (ncol < 0)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange, "a negative number of unknowns");

    const std::size_t rows = count(nline);
    const std::size_t cols = count(ncol);
    requireLength(A.size(), rows * cols, "the coefficient matrix A");
    requireLength(B.size(), rows, "the observed values B");
    for (std::size_t l = 0; l < rows; ++l)
        checkedFinite(B[l], "an observed value of B");

    for (std::size_t k = 0; k < rows * cols; ++k)
        checkedFinite(A[k], "a coefficient of A");
    const ScaledSvd svd(A, rows, cols);
    result.condition = svd.condition();
    // The relative change that the rounding of the data alone can make to the unknowns,
    // and so the factorisation's bound on their error; written as "not within" so that an
    // infinite or NaN condition is caught too.
    if (!(result.condition * unitRoundoff <= trustedRelativeError)) {
        result.status = LeastSquaresStatus::Singular;
        return result;
    }

    result.x = refinedSolution(svd, A, B.first(rows), std::vector<double>(cols, 0.0));
    result.E.assign(cols, 0.0);
    if (nline == ncol) {
        result.status = LeastSquaresStatus::NoErrorEstimate;
        return result;
    }

    result.residuals = residualsOf(A, B, result.x, rows);
    double ssr = 0.0;
    for (const double r : result.residuals)
        ssr = ssr + r * r;
    checkedFinite(ssr, "the sum of squared residuals");
    result.s0 = checkedSqrt(ssr / static_cast<double>(nline - ncol), "s0");
    result.status = LeastSquaresStatus::Solved;
    if (needs == LeastSquaresNeeds::UnknownsOnly && errorsCannotOverflow(svd, rows, result.s0))
        return result;
    for (std::size_t m = 0; m < cols; ++m)
        result.E[m] = checkedFinite(inverseDiagonalRoot(svd, A, rows, m) * result.s0,
                                    "the error of an unknown");
    return result;
}

} // namespace tobu::regression
