#pragma once
// A number as a fixed count of correctly rounded significant digits: the first step of
// every number-to-text rule, so a Double shows at most 15 digits and a Single at most 7.

#include <array>

namespace tobu::shell {

struct DecimalDigits {
    bool negative = false;
    int count = 0;                 // digits held in front of `digits`; none for zero
    int exponent = 0;              // value = d0.d1d2… × 10^exponent
    std::array<char, 20> digits{}; // ASCII '0'..'9', the first one non-zero
};

constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;

// value to `significant` digits (1..17), exponent fixed by the first digit. Zero, also a
// negative zero, gives no digits and no sign: a stored -0 shows as 0. A value
// that is not finite raises overflow, so inf and nan never reach a field or a file.
DecimalDigits decimalDigits(double value, int significant);
DecimalDigits decimalDigits(float value, int significant);

// Keeps the first `keep` digits, rounding the rest half away from zero; a carry out of the
// first digit gives 1 and raises the exponent. keep <= 0 rounds within the zeros in front
// of the first digit: to 0 (count 0) or up to a single 1 there.
void roundDigits(DecimalDigits& number, int keep);

} // namespace tobu::shell
