#include "regression/least_squares.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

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

std::string singularMessage(std::int32_t eliminationFlag, std::int32_t flaggedElimination) {
    if (flaggedElimination == 0)
        return std::string(illConditionedMessage);
    return shell::numberToText(eliminationFlag);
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

// How far a pivot must stand above its rounding-error bound to count: a pivot within 1 %
// of its bound could be off by that much, and so could every unknown.
constexpr double pivotMargin = 100.0;

// What forming AᵀA over nline rows can add at most: one rounding per product and per
// addition, each within ε of √(N(i,i)·N(j,j)) by Cauchy–Schwarz.
double formingUncertainty(std::int32_t nline) {
    return (static_cast<double>(nline) + 1.0) * std::numeric_limits<double>::epsilon();
}

} // namespace

GaussResult gaussSolve(std::span<double> N, std::span<double> C, std::int32_t n,
                       double uncertainty) {
    if (n < 1)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the elimination needs at least one unknown");
    const std::size_t size = count(n);
    requireLength(N.size(), size * size, "the normal matrix");
    requireLength(C.size(), size, "the right-hand side");
    auto at = [&](std::size_t i, std::size_t j) -> double& { return N[i * size + j]; };

    // Beside each entry, a first-order bound on the rounding error it carries: what it
    // brought in (uncertainty times the geometric mean of its row's and column's diagonal)
    // plus what every division and update adds. A pivot that does not stand clear of its
    // bound has no reliable digit, whatever the scale of the columns.
    constexpr double eps = std::numeric_limits<double>::epsilon();
    std::vector<double> error(size * size);
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = 0; j < size; ++j)
            error[i * size + j] =
                uncertainty * std::sqrt(std::fabs(at(i, i))) * std::sqrt(std::fabs(at(j, j)));
    auto err = [&](std::size_t i, std::size_t j) -> double& { return error[i * size + j]; };
    auto negligible = [&](std::size_t k) {
        const double pivot = checkedFinite(at(k, k), "a pivot of the normal matrix");
        return std::fabs(pivot) <= pivotMargin * err(k, k);
    };
    auto flagged = [](std::size_t k) { return GaussResult{{}, static_cast<std::int32_t>(k + 1)}; };

    for (std::size_t k = 0; k + 1 < size; ++k) {
        if (negligible(k))
            return flagged(k);
        const double pivot = at(k, k);
        for (std::size_t j = k + 1; j < size; ++j) {
            at(k, j) = at(k, j) / pivot;
            err(k, j) = (err(k, j) + std::fabs(at(k, j)) * err(k, k)) / std::fabs(pivot) +
                        eps * std::fabs(at(k, j));
        }
        C[k] = C[k] / pivot;
        for (std::size_t i = k + 1; i < size; ++i) {
            for (std::size_t j = k + 1; j < size; ++j) {
                const double term = at(i, k) * at(k, j);
                at(i, j) = at(i, j) - term;
                err(i, j) += err(i, k) * std::fabs(at(k, j)) + std::fabs(at(i, k)) * err(k, j) +
                             eps * (std::fabs(term) + std::fabs(at(i, j)));
            }
            C[i] = C[i] - at(i, k) * C[k];
        }
    }
    const std::size_t last = size - 1;
    if (negligible(last))
        return flagged(last);

    GaussResult result;
    result.X.assign(size, 0.0);
    std::vector<double>& X = result.X;
    X[last] = C[last] / at(last, last);
    for (std::size_t k = 1; k < size; ++k) {
        const std::size_t i = last - k;
        X[i] = C[i];
        for (std::size_t j = i + 1; j < size; ++j)
            X[i] = X[i] - at(i, j) * X[j];
    }
    for (const double value : X)
        checkedFinite(value, "an unknown of the elimination");
    return result;
}

LeastSquaresResult solveLeastSquares(std::span<const double> A, std::span<const double> B,
                                     std::int32_t nline, std::int32_t ncol) {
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
    auto a = [&](std::size_t j, std::size_t i) { return A[j * cols + i]; };

    // Normal equations: every sum over the rows in ascending order, from 0.0, and the
    // whole of N rather than one triangle.
    std::vector<double> N(cols * cols, 0.0);
    std::vector<double> C(cols, 0.0);
    for (std::size_t i = 0; i < cols; ++i) {
        for (std::size_t j = 0; j < rows; ++j) {
            C[i] = C[i] + B[j] * a(j, i);
            for (std::size_t k = 0; k < cols; ++k)
                N[i * cols + k] = N[i * cols + k] + a(j, k) * a(j, i);
        }
    }
    for (const double value : N)
        checkedFinite(value, "a sum of the normal matrix");
    for (const double value : C)
        checkedFinite(value, "a sum of the right-hand side");
    const std::vector<double> savedN = N;

    const double uncertainty = formingUncertainty(nline);
    GaussResult estimate = gaussSolve(N, C, ncol, uncertainty);
    if (estimate.flag != 0) {
        result.status = LeastSquaresStatus::Singular;
        result.eliminationFlag = estimate.flag;
        return result;
    }
    result.x = std::move(estimate.X);
    result.E.assign(cols, 0.0);
    if (nline == ncol) {
        result.status = LeastSquaresStatus::NoErrorEstimate;
        return result;
    }

    std::vector<double>& residuals = result.residuals;
    residuals.assign(B.begin(), B.begin() + static_cast<std::ptrdiff_t>(rows));
    for (std::size_t l = 0; l < rows; ++l)
        for (std::size_t i = 0; i < cols; ++i)
            residuals[l] = residuals[l] - result.x[i] * a(l, i);
    double ssr = 0.0;
    for (std::size_t l = 0; l < rows; ++l)
        ssr = ssr + residuals[l] * residuals[l];
    checkedFinite(ssr, "the sum of squared residuals");
    result.s0 = checkedSqrt(ssr / static_cast<double>(nline - ncol), "s0");

    // The diagonal of the inverse, one fresh elimination of the saved matrix per unknown.
    // Each repeats the pivots of the estimate bit for bit, so none is flagged in practice;
    // the check stays so that a flag can never pass as a figure.
    for (std::size_t m = 0; m < cols; ++m) {
        for (std::size_t j = 0; j < cols; ++j)
            C[j] = j == m ? 1.0 : 0.0;
        N = savedN;
        const GaussResult unit = gaussSolve(N, C, ncol, uncertainty);
        if (unit.flag != 0) {
            result = LeastSquaresResult{};
            result.status = LeastSquaresStatus::Singular;
            result.eliminationFlag = unit.flag;
            result.flaggedElimination = static_cast<std::int32_t>(m + 1);
            return result;
        }
        result.E[m] =
            checkedFinite(std::sqrt(std::fabs(unit.X[m])) * result.s0, "the error of an unknown");
    }
    result.status = LeastSquaresStatus::Solved;
    return result;
}

} // namespace tobu::regression
