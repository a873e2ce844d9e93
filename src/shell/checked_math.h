#pragma once
// Arithmetic that fails the way a user can act on: a division by zero, 0/0, the square
// root of a negative or a result too large to hold never reaches a field as inf or nan.
// `what` names the quantity in the message ("the slope sy/sx", "2·a").

#include <limits>
#include <string_view>

namespace tobu::shell {

// a / b. b == 0 raises division by zero, or overflow when a is 0 too; a result that is
// not finite raises overflow.
double checkedDivide(double a, double b, std::string_view what);

// √x. x < 0 raises invalid procedure call or argument.
double checkedSqrt(double x, std::string_view what);

// x itself, or overflow when it is not finite.
double checkedFinite(double x, std::string_view what);

// x rounded to a Single, or overflow when it does not fit.
float checkedSingle(double x, std::string_view what);

// The magnitude from which a Double no longer rounds to a finite Single: halfway between the
// largest Single and the next power of two rounds to even, which is infinity.
inline constexpr double kSingleLimit =
    static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;

} // namespace tobu::shell
