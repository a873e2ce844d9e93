#include "shell/decimal_digits.h"

#include "shell/run_time_error.h"

#include <charconv>
#include <cmath>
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

template <class Floating> DecimalDigits digitsOf(Floating value, int significant) {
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

} // namespace

DecimalDigits decimalDigits(double value, int significant) {
    return digitsOf(value, significant);
}

DecimalDigits decimalDigits(float value, int significant) {
    return digitsOf(value, significant);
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
