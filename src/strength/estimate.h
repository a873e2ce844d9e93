#pragma once
// A fitted figure with its standard error and 95 % interval.

#include <cstddef>
#include <optional>

namespace tobu::strength {

struct Uncertainty {
    double standardError = 0.0;
    double lower = 0.0; // value − t·standard error
    double upper = 0.0; // value + t·standard error
};

struct Estimate {
    double value = 0.0;
    // Absent when the fit leaves no degrees of freedom (as many tests as unknowns) or the
    // variance cannot be had (a singular or non-finite covariance).
    std::optional<Uncertainty> uncertainty;
};

// The quantile of Student's t with dof degrees of freedom that leaves 2.5 % above it, so
// that ±t covers 95 %. dof ≥ 1.
double studentT95(std::size_t dof);

// value with the standard error √variance and the interval value ± t·√variance; without
// an uncertainty when either is absent or the variance is negative or not finite.
Estimate makeEstimate(double value, std::optional<double> variance, std::optional<double> t);

} // namespace tobu::strength
