#include "shell/decimal_digits.h"

#include "shell/run_time_error.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace tobu::shell {
namespace {

void requireFinite(double value) {
    if (std::isnan(value))
        throw RunTimeError(ErrorKind::Overflow, "a result is not a number and cannot be shown");
    if (std::isinf(value))
        throw RunTimeError(ErrorKind::Overflow, "a result is infinite and cannot be shown");
}

// Reads the "-d.ddde-05" form of the scientific conversion.
DecimalDigits fromScientific(const char* text, const char* end) {
    DecimalDigits number;
    if (*text == '-') {
        number.negative = true;
        ++text;
    }
    for (; text != end && *text != 'e'; ++text) {
        if (*text != '.')
            number.digits[static_cast<std::size_t>(number.count++)] = *text;
    }
    ++text; // 'e'
    const bool negativeExponent = *text == '-';
    ++text; // its sign, always written
    int exponent = 0;
    for (; text != end; ++text)
        exponent = exponent * 10 + (*text - '0');
    number.exponent = negativeExponent ? -exponent : exponent;
    return number;
}

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the fast digits need long double's 64-bit mantissa (x86-64)");

// Powers of ten that long double holds exactly: 10^27 needs 63 bits of mantissa, it has 64.
constexpr int maxExactPower = 27;
constexpr auto exactPowersOfTen = [] {
    std::array<long double, maxExactPower + 1> powers{};
    long double power = 1.0L;
    for (long double& entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}();

// x rounded to a whole number, halves to even, for |x| < 2^52: adding 2^52 to |x| leaves no
// bit below the units, so the sum is rounded to a whole number and the difference is exact.
double nearestWhole(double x) {
    constexpr double units = 0x1p52;
    return std::copysign((std::fabs(x) + units) - units, x);
}

// The digits from |value|·10^shift held exactly as hi + lo (hi the rounded product, lo its
// rounding error: the magnitudes that come here, below 10^18 and above 10^-24, neither
// overflow nor underflow in productError), for shifts whose power of ten a double holds.
// Every decision is made on exact values or by comparing a rounded sum with a bound that is
// a double itself, which rounding cannot carry across; a scaled value that is a whole number
// and a half, or one whose first digit is not where the exponent says, gives nullopt and
// goes to the slower paths.
std::optional<std::uint64_t> productDigits(double magnitude, int shift, int significant) {
    if (shift < 0 || shift > maxDoublePowerOfTen)
        return std::nullopt;
    const double power = doublePowersOfTen[static_cast<std::size_t>(shift)];
    const double hi = magnitude * power;
    const double lo = productError(magnitude, power, hi);
    const double low = doublePowersOfTen[static_cast<std::size_t>(significant - 1)];
    const double high = doublePowersOfTen[static_cast<std::size_t>(significant)];
    // low ≤ hi + lo < high, decided exactly.
    if (hi < low || (hi == low && lo < 0) || hi > high || (hi == high && lo >= 0))
        return std::nullopt;
    // The whole number nearest hi + lo as whole + k: below 2^52 whole is hi's nearest and the
    // rest (hi − whole exactly, plus lo) lies within 0.75 of zero; from 2^52 on hi is whole
    // and the rest is lo, exact.
    const bool large = hi >= 0x1p52;
    const double whole = large ? hi : nearestWhole(hi);
    const double rest = large ? lo : (hi - whole) + lo;
    const double k = nearestWhole(rest);
    if (std::fabs(rest - k) == 0.5)
        return std::nullopt;
    return static_cast<std::uint64_t>(whole) +
           static_cast<std::uint64_t>(static_cast<std::int64_t>(k));
}

template <class Floating> DecimalDigits exactDigitsOf(Floating value, int significant) {
    requireFinite(static_cast<double>(value));
    if (value == 0)
        return DecimalDigits{};
    char text[48];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value,
                                            std::chars_format::scientific, significant - 1);
    if (error != std::errc{})
        throw RunTimeError(ErrorKind::Overflow, "a result cannot be written as digits");
    return fromScientific(text, end);
}

template <class Floating> DecimalDigits digitsOf(Floating value, int significant) {
    const auto quick = quickWholeDigits(static_cast<double>(value), significant);
    if (!quick)
        return exactDigitsOf(value, significant);
    DecimalDigits number;
    number.negative = quick->negative;
    number.count = significant;
    number.exponent = quick->exponent;
    std::uint64_t rest = quick->whole;
    for (int i = significant - 1; i >= 0; --i) {
        number.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return number;
}

} // namespace

// The digits without a text conversion, for the common case: |value| scaled by an exact power
// of ten into [10^(n−1), 10^n) in long double, where one rounding leaves the scaled value
// within 2^−64 of its own size. Rounded to the nearest whole number it gives exactly the
// correctly rounded digits, unless its fraction lies within that error of a half; then, and
// for powers of ten past the exact ones, nullopt sends the caller to the exact conversion.
std::optional<WholeDigits> quickWholeDigits(double value, int significant) {
    if (value == 0 || !std::isfinite(value) || significant < 1 || significant > 18)
        return std::nullopt;
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // The exponent of the first digit, estimated from the binary exponent (at most one too
    // small) and corrected below. A subnormal's estimate is far past the exact powers.
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF) - 1023;
    int exponent = static_cast<int>(std::floor(binaryExponent * 0.30102999566398120));
    for (int first = exponent; first <= exponent + 1; ++first) {
        if (auto digits = productDigits(std::fabs(value), significant - 1 - first, significant)) {
            if (*digits == static_cast<std::uint64_t>(
                               doublePowersOfTen[static_cast<std::size_t>(significant)]))
                return WholeDigits{value < 0, *digits / 10, first + 1}; // 9.99…5 gives 10.0…
            return WholeDigits{value < 0, *digits, first};
        }
    }
    const auto scaled = [&](int firstDigitExponent) -> std::optional<long double> {
        const int shift = significant - 1 - firstDigitExponent;
        if (shift > maxExactPower || -shift > maxExactPower)
            return std::nullopt;
        return shift >= 0 ? magnitude * exactPowersOfTen[static_cast<std::size_t>(shift)]
                          : magnitude / exactPowersOfTen[static_cast<std::size_t>(-shift)];
    };
    const long double low = exactPowersOfTen[static_cast<std::size_t>(significant - 1)];
    const long double high = exactPowersOfTen[static_cast<std::size_t>(significant)];
    std::optional<long double> y = scaled(exponent);
    if (y && *y >= high)
        y = scaled(++exponent);
    else if (y && *y < low)
        y = scaled(--exponent);
    if (!y || *y < low || *y >= high)
        return std::nullopt;
    // Nearest whole number, halves to even as llrint in the default rounding mode, without
    // its library call: below 2^63, adding 2^63 leaves no bit below the units, so the sum is
    // rounded to a whole number and the difference is exact. A scaled value within its error
    // of a half could round either way, and goes to the exact conversion.
    static_assert(std::numeric_limits<long double>::digits == 64);
    constexpr long double units = 0x1p63L; // y < 10^18 < 2^63
    const long double whole = (*y + units) - units;
    auto digitsValue = static_cast<std::uint64_t>(whole);
    const long double distance = std::fabs(*y - whole);
    const long double error = *y * 0x1p-62L; // four times the bound of one rounding
    if (0.5L - distance <= error)
        return std::nullopt;
    if (static_cast<long double>(digitsValue) == high) { // 9.99…5 rounds to 10.0…
        digitsValue /= 10;
        ++exponent;
    }
    return WholeDigits{value < 0, digitsValue, exponent};
}

DecimalDigits decimalDigits(double value, int significant) {
    return digitsOf(value, significant);
}

DecimalDigits decimalDigits(float value, int significant) {
    return digitsOf(value, significant);
}

DecimalDigits exactDecimalDigits(double value, int significant) {
    return exactDigitsOf(value, significant);
}

DecimalDigits exactDecimalDigits(float value, int significant) {
    return exactDigitsOf(value, significant);
}

void roundDigits(DecimalDigits& number, int keep) {
    if (keep >= number.count)
        return;
    if (keep < 0) {
        number.count = 0;
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.count = keep;
    if (!up) {
        return;
    }
    int at = keep - 1;
    while (at >= 0 && number.digits[static_cast<std::size_t>(at)] == '9') {
        number.digits[static_cast<std::size_t>(at)] = '0';
        --at;
    }
    if (at >= 0) {
        ++number.digits[static_cast<std::size_t>(at)];
        return;
    }
    // Every kept digit was 9 (or none was kept): the value is now 1 in the next place up.
    number.digits[0] = '1';
    number.count = 1;
    ++number.exponent;
}

} // namespace tobu::shell
