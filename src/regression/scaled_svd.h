#pragma once
// The singular value decomposition U·S·Vᵀ of a coefficient matrix A (nline × ncol,
// row-major, nline ≥ ncol) whose columns are first scaled to unit length, from GSL's
// one-sided Jacobi method, which finds even the smallest singular values to high
// relative accuracy. Scaling first makes the condition a property of the data, not of the
// units the columns were typed in: a column in metres beside one in micrometres is no
// harder than two in metres.

#include <cstddef>
#include <span>
#include <vector>

namespace tobu::regression {

// One correction of a least-squares solution x and its residual r.
struct LeastSquaresCorrection {
    std::vector<double> x;   // added to the unknowns
    std::vector<double> r;   // added to the residuals
    double scaledSize = 0.0; // the largest |correction of x_j| × length of column j
};

class ScaledSvd {
public:
    // A must hold rows × cols finite values.
    ScaledSvd(std::span<const double> A, std::size_t rows, std::size_t cols);

    // Largest over smallest singular value of the scaled matrix; infinite when the columns
    // are exactly dependent (a column of zeros among them).
    double condition() const;

    // Solves the augmented system [I A; Aᵀ 0]·[δr; δx] = [f; g], whose solution corrects
    // an approximate (r, x) of r + A·x = B, Aᵀ·r = 0 when f = B − r − A·x and g = −Aᵀ·r
    // (Björck's refinement of least squares). From r = 0 and x = 0, that is f = B and
    // g = 0, it gives the plain least-squares solution. Needs a finite condition.
    LeastSquaresCorrection correct(std::span<const double> f, std::span<const double> g) const;

    // The length of each column of A.
    const std::vector<double>& columnLengths() const { return scale_; }

private:
    std::size_t rows_;
    std::size_t cols_;
    std::vector<double> u_; // rows × cols, the scaled A until factorised
    std::vector<double> v_; // cols × cols
    std::vector<double> s_;
    std::vector<double> scale_; // the length of each column of A
    bool factorised_ = false;
};

} // namespace tobu::regression
