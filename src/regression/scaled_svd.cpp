/*
 * Scales each column of a row-major matrix to unit Euclidean length in a copy, factorises that
 * copy with GSL's one-sided Jacobi SVD, and keeps U, S, V and the column lengths. condition gives
 * the ratio of the extreme singular values, or infinity when the factorisation was not reached or
 * did not succeed. correct uses the stored factors to solve one step of the augmented
 * least-squares system through GSL BLAS products, then maps the answer back from the scaled
 * unknowns using the column lengths.
 */
#include "regression/scaled_svd.h"

#include "shell/gsl_status.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tobu::regression {

// u_ copies the first rows × cols values of A; the factorisation later overwrites it with U.
ScaledSvd::ScaledSvd(std::span<const double> A, std::size_t rows, std::size_t cols)
    : rows_(rows), cols_(cols), u_(A.begin(), A.begin() + static_cast<std::ptrdiff_t>(rows * cols)),
      v_(cols * cols), s_(cols), scale_(cols) {
    shell::useGslStatusCodes();
    gsl_matrix_view u = gsl_matrix_view_array(u_.data(), rows, cols);
    // Columns are scaled from left to right. A zero column stops the loop early, so the columns
    // after it keep their original values and a length of 0.
    for (std::size_t j = 0; j < cols; ++j) {
        gsl_vector_view column = gsl_matrix_column(&u.matrix, j);
        scale_[j] = gsl_blas_dnrm2(&column.vector); // scaled inside: no overflow
        if (scale_[j] == 0.0)
            return; // a column of zeros: exactly dependent, nothing to factorise
        // Divided, not multiplied by the reciprocal: that overflows for the shortest columns.
        for (std::size_t i = 0; i < rows; ++i)
            u_[i * cols + j] = u_[i * cols + j] / scale_[j];
    }
    gsl_matrix_view v = gsl_matrix_view_array(v_.data(), cols, cols);
    gsl_vector_view s = gsl_vector_view_array(s_.data(), cols);
    // The Jacobi routine leaves U in u_, V in v_ and the singular values in s_; any status other
    // than success leaves factorised_ false, and condition then reports infinity.
    factorised_ = gsl_linalg_SV_decomp_jacobi(&u.matrix, &v.matrix, &s.vector) == GSL_SUCCESS;
}

double ScaledSvd::condition() const {
    if (!factorised_)
        return std::numeric_limits<double>::infinity();
    // Both extremes come from a single pass, so nothing relies on the order in which GSL leaves
    // the singular values.
    const auto [smallest, largest] = std::minmax_element(s_.begin(), s_.end());
    // A zero singular value means the scaled columns are dependent; infinity is returned for it
    // instead of dividing by zero.
    if (*smallest == 0.0)
        return std::numeric_limits<double>::infinity();
    return *largest / *smallest;
}

LeastSquaresCorrection ScaledSvd::correct(std::span<const double> f,
                                          std::span<const double> g) const {
    // With the scaled unknowns z = D·x (D the column lengths) and A·D⁻¹ = U·S·Vᵀ:
    // Uᵀ·δr = S⁻¹·Vᵀ·D⁻¹·g = a, δz = V·S⁻¹·(Uᵀ·f − a) and δr = f − U·(Uᵀ·f − a).
    gsl_matrix_const_view u = gsl_matrix_const_view_array(u_.data(), rows_, cols_);
    gsl_matrix_const_view v = gsl_matrix_const_view_array(v_.data(), cols_, cols_);
    std::vector<double> scaledG(cols_);
    // With z = D·x, the constraint Aᵀ·r = g becomes (A·D⁻¹)ᵀ·r = D⁻¹·g, hence the division by each
    // length.
    for (std::size_t j = 0; j < cols_; ++j)
        scaledG[j] = g[j] / scale_[j];
    std::vector<double> a(cols_);
    std::vector<double> w(cols_);
    gsl_vector_const_view gv = gsl_vector_const_view_array(scaledG.data(), cols_);
    gsl_vector_const_view fv = gsl_vector_const_view_array(f.data(), rows_);
    gsl_vector_view av = gsl_vector_view_array(a.data(), cols_);
    gsl_vector_view wv = gsl_vector_view_array(w.data(), cols_);
    // At this point a = Vᵀ·D⁻¹·g; its division by S follows in the loop below, once w = Uᵀ·f is
    // formed.
    gsl_blas_dgemv(CblasTrans, 1.0, &v.matrix, &gv.vector, 0.0, &av.vector);
    gsl_blas_dgemv(CblasTrans, 1.0, &u.matrix, &fv.vector, 0.0, &wv.vector);
    // After this loop w = Uᵀ·f − a, with a now the full S⁻¹·Vᵀ·D⁻¹·g; a zero singular value is
    // excluded by the precondition of a finite condition.
    for (std::size_t k = 0; k < cols_; ++k)
        w[k] = w[k] - a[k] / s_[k];

    LeastSquaresCorrection correction;
    correction.r.assign(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(rows_));
    gsl_vector_view rv = gsl_vector_view_array(correction.r.data(), rows_);
    // r starts as f, and this product subtracts U·w, giving δr = f − U·(Uᵀ·f − a).
    gsl_blas_dgemv(CblasNoTrans, -1.0, &u.matrix, &wv.vector, 1.0, &rv.vector);
    for (std::size_t k = 0; k < cols_; ++k)
        w[k] = w[k] / s_[k];
    std::vector<double> z(cols_);
    gsl_vector_view zv = gsl_vector_view_array(z.data(), cols_);
    gsl_blas_dgemv(CblasNoTrans, 1.0, &v.matrix, &wv.vector, 0.0, &zv.vector);
    correction.x.resize(cols_);
    for (std::size_t j = 0; j < cols_; ++j) {
        // |z_j| is |δx_j| times the length of column j, so scaledSize measures corrections in the
        // scaled units, where every column has length 1.
        correction.scaledSize = std::max(correction.scaledSize, std::fabs(z[j]));
        // Dividing by the length undoes z = D·x; a length of 0 occurs only when the constructor
        // stopped at a zero column.
        correction.x[j] = z[j] / scale_[j];
    }
    return correction;
}

} // namespace tobu::regression
