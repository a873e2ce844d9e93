#pragma once
// A sum of products as if computed in twice the working precision and rounded once
// (Ogita, Rump and Oishi's compensated dot product): every product is split into its
// rounded value and its exact rounding error, which a fused multiply-add gives, and every
// addition's rounding error is carried along beside the sum. A residual that is a tiny
// difference of large terms then comes out true to its last bit.

#include <cmath>

namespace tobu::regression {

class CompensatedSum {
public:
    // Adds a·b.
    void add(double a, double b) {
        const double product = a * b;
        const double productError = std::fma(a, b, -product);
        const double next = sum_ + product;
        const double back = next - sum_;
        carried_ += ((sum_ - (next - back)) + (product - back)) + productError;
        sum_ = next;
    }

    double value() const { return sum_ + carried_; }

private:
    double sum_ = 0.0;
    double carried_ = 0.0;
};

} // namespace tobu::regression
