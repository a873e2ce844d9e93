/*
 * Division, square roots and narrowing to a Single raise a RunTimeError naming the quantity
 * instead of yielding inf or nan; checkedDivide and checkedSqrt pass their results through
 * checkedFinite, and checkedSingle checks finiteness before the Single range.
 */
#include "shell/checked_math.h"

#include "shell/run_time_error.h"

#include <cmath>
#include <string>

namespace tobu::shell {

double checkedDivide(double a, double b, std::string_view what) {
    if (b == 0.0) {
        if (a == 0.0)
            throw RunTimeError(ErrorKind::Overflow, std::string(what) + " is 0/0");
        throw RunTimeError(ErrorKind::DivisionByZero, std::string(what) + " divides by zero");
    }
    return checkedFinite(a / b, what);
}

double checkedSqrt(double x, std::string_view what) {
    if (x < 0.0)
        throw RunTimeError(ErrorKind::InvalidCall,
                           "square root of a negative number in " + std::string(what));
    return checkedFinite(std::sqrt(x), what);
}

double checkedFinite(double x, std::string_view what) {
    if (!std::isfinite(x))
        throw RunTimeError(ErrorKind::Overflow, std::string(what) + " is too large");
    return x;
}

float checkedSingle(double x, std::string_view what) {
    checkedFinite(x, what);
    // kSingleLimit lies above float's largest value, so a Double slightly above it that still
    // rounds down to that value is accepted.
    if (std::fabs(x) >= kSingleLimit)
        throw RunTimeError(ErrorKind::Overflow, std::string(what) + " does not fit a Single");
    return static_cast<float>(x);
}

} // namespace tobu::shell
