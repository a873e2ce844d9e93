#pragma once
// The ordinary least-squares straight line y = intercept + slope·x, with the covariance of
// its two coefficients, as both envelopes fit it.

#include <optional>
#include <span>

namespace tobu::strength {

struct LineCovariance {
    // s²·(XᵀX)⁻¹ with s² = RSS/(n − 2): intercept, intercept–slope, slope.
    double c00 = 0.0;
    double c01 = 0.0;
    double c11 = 0.0;
    double t95 = 0.0; // Student's t for the 95 % interval at n − 2 degrees of freedom
};

struct LineFit {
    double intercept = 0.0;
    double slope = 0.0;
    double rss = 0.0;                         // sum of squared residuals
    std::optional<double> r2;                 // 1 − RSS/TSS; absent when every y is the same
    std::optional<LineCovariance> covariance; // absent for 2 points: no degrees of freedom
};

// x and y of the same length ≥ 2, x not all equal (the caller checks: checkSeries). A line
// whose coefficients are not finite (sums past a double's range) raises overflow.
LineFit fitLine(std::span<const double> x, std::span<const double> y);

// Value of the line at x and the 95 % confidence band of that value (the line's, not a
// new test's): value ± t·√(c00 + 2x·c01 + x²·c11). No band without a covariance.
struct BandPoint {
    double value = 0.0;
    std::optional<double> lower;
    std::optional<double> upper;
};
BandPoint lineAt(const LineFit& line, double x);

} // namespace tobu::strength
