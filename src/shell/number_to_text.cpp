/*
 * Writes numbers as plain text. A Double or Single is first cut to its significant digits by
 * decimalDigits, then plain lays those digits out in fixed or exponent form. Whole numbers go
 * straight through std::to_chars.
 */
#include "shell/number_text.h"

#include "shell/decimal_digits.h"

#include <charconv>
#include <cstddef>

namespace tobu::shell {
namespace {

// The exponent always has a sign and at least two digits: -5 gives "E-05", 123 gives "E+123".
void appendExponent(std::string& text, int exponent) {
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    char digits[8];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), magnitude);
    text.append(digits, result.ptr);
}

std::string plain(DecimalDigits number, int significant) {
    if (number.count == 0)
        return "0";
    // Trailing zeros are dropped, but one digit always stays: 1.500 shows as 1.5.
    while (number.count > 1 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0')
        --number.count;
    const auto digit = [&](int i) {
        return i < number.count ? number.digits[static_cast<std::size_t>(i)] : '0';
    };

    std::string text;
    if (number.negative)
        text += '-';
    const int exponent = number.exponent;
    // The exponent is that of the first digit. With 15 significant digits, 1e15 (exponent 15) goes
    // to exponent form, while 0.0001 (exponent -4) stays fixed.
    if (exponent < -4 || exponent >= significant) {
        text += digit(0);
        if (number.count > 1) {
            text += '.';
            text.append(number.digits.data() + 1, static_cast<std::size_t>(number.count - 1));
        }
        appendExponent(text, exponent);
        return text;
    }
    // Below one, -exponent - 1 zeros follow "0.": digits 12 with exponent -3 give 0.0012.
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(number.digits.data(), static_cast<std::size_t>(number.count));
        return text;
    }
    // digit() pads with zeros past the stored count, so digits 12 with exponent 4 write 12000.
    for (int i = 0; i <= exponent; ++i)
        text += digit(i);
    if (number.count > exponent + 1) {
        text += '.';
        text.append(number.digits.data() + exponent + 1,
                    static_cast<std::size_t>(number.count - exponent - 1));
    }
    return text;
}

std::string whole(std::int32_t value) {
    char text[16];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

} // namespace

std::string numberToText(double value) {
    return plain(decimalDigits(value, doubleDigits), doubleDigits);
}

std::string numberToText(float value) {
    return plain(decimalDigits(value, singleDigits), singleDigits);
}

std::string numberToText(std::int16_t value) {
    return whole(value);
}

std::string numberToText(std::int32_t value) {
    return whole(value);
}

} // namespace tobu::shell
