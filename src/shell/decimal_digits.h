#pragma once
// A number as a fixed count of correctly rounded significant digits: the first step of
// every number-to-text rule, so a Double shows at most 15 digits and a Single at most 7.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tobu::shell {

struct DecimalDigits {
    bool negative = false;
    int count = 0;                 // digits held in front of `digits`; none for zero
    int exponent = 0;              // value = d0.d1d2… × 10^exponent
    std::array<char, 20> digits{}; // ASCII '0'..'9', the first one non-zero
};

// Powers of ten that a double holds exactly, 10^0 to 10^22: 5^22 needs 52 bits.
constexpr int maxDoublePowerOfTen = 22;
constexpr auto doublePowersOfTen = [] {
    std::array<double, maxDoublePowerOfTen + 1> powers{};
    double power = 1.0;
    for (double& entry : powers) {
        entry = power;
        power *= 10.0;
    }
    return powers;
}();

// Powers of ten that a uint64 holds, 10^0 to 10^19.
constexpr int maxWholePowerOfTen = 19;
constexpr auto wholePowersOfTen = [] {
    std::array<std::uint64_t, maxWholePowerOfTen + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// a·b − p exactly, for p = a·b rounded (Dekker's product: each factor split into halves of
// 26 bits, whose products are exact), where nothing overflows or underflows. A fused
// multiply-add would give it in one step, but without one in the processor's baseline it is
// a library call, slower than these few operations.
inline double productError(double a, double b, double p) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double as = splitter * a;
    const double aHigh = as - (as - a);
    const double aLow = a - aHigh;
    const double bs = splitter * b;
    const double bHigh = bs - (bs - b);
    const double bLow = b - bHigh;
    return ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;

// value to `significant` digits (1..17), exponent fixed by the first digit. Zero, also a
// negative zero, gives no digits and no sign: a stored -0 shows as 0. A value
// that is not finite raises overflow, so inf and nan never reach a field or a file.
// Most values take a fast path by exact powers of ten in long double; any value whose digits
// that path cannot be sure of takes the exact conversion below, so the digits are always
// exactly those of exactDecimalDigits.
DecimalDigits decimalDigits(double value, int significant);
DecimalDigits decimalDigits(float value, int significant);

// The same digits by std::to_chars, the reference for the fast path.
DecimalDigits exactDecimalDigits(double value, int significant);
DecimalDigits exactDecimalDigits(float value, int significant);

// The digits of decimalDigits as one whole number of exactly `significant` digits (1..18):
// |value| = whole × 10^(exponent − significant + 1), rounded. nullopt for zero, for a value
// that is not finite, and wherever the fast path cannot be sure of the rounding: the caller
// then takes decimalDigits.
struct WholeDigits {
    bool negative = false;
    std::uint64_t whole = 0;
    int exponent = 0;
};
std::optional<WholeDigits> quickWholeDigits(double value, int significant);

// Writes digits by a display pattern (see formatNumber): the slow, general path, and the
// reference that the quick one for fixed patterns is tested against.
std::string formatDecimalDigits(const DecimalDigits& number, std::string_view pattern);

// Keeps the first `keep` digits, rounding the rest half away from zero; a carry out of the
// first digit gives 1 and raises the exponent. keep <= 0 rounds within the zeros in front
// of the first digit: to 0 (count 0) or up to a single 1 there.
void roundDigits(DecimalDigits& number, int keep);

} // namespace tobu::shell
