// Any Double, Single, Integer or Long through formatNumber (the eleven display patterns, and
// any pattern text at all) and numberToText: a value that is not finite is an overflow and
// never a text; every other value gives a text of digits that reads back as a number close
// to the value, and formatting what was read back gives the same text again. The fast
// digits behind every text are the exact conversion's.

#include "fuzz_support.h"
#include "shell/decimal_digits.h"
#include "shell/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace shell = tobu::shell;

constexpr std::string_view patterns[] = {
    "####0.000",      "####0.00",  "###0.00",   "#0.00000", "####0.00000", "####0.0000000",
    "####0.00000000", "0.000E+00", "0.000e+00", "#.###",    "####.####",
};

// Reads bytes as a value of type T, zero-filled when too few are left.
template <class T> T take(const std::uint8_t*& data, std::size_t& size) {
    unsigned char bytes[sizeof(T)] = {};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(bytes, data, n);
    data += n;
    size -= n;
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

bool onlyNumberCharacters(std::string_view text) {
    return text.find_first_not_of("-0123456789.Ee+") == std::string_view::npos;
}

// Decimals after the full stop, and whether the pattern is scientific.
struct Shape {
    int decimals = 0;
    bool scientific = false;
};

Shape shapeOf(std::string_view pattern) {
    Shape shape;
    const auto point = pattern.find('.');
    const auto letter = pattern.find_first_of("Ee");
    shape.scientific = letter != std::string_view::npos;
    if (point != std::string_view::npos)
        shape.decimals = static_cast<int>((shape.scientific ? letter : pattern.size()) - point - 1);
    return shape;
}

// Reads a formatted text back; a lone full stop (zero under a # pattern) is zero.
template <class T> tobu::fuzz::Outcome<T> readBack(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    if (digits == ".")
        return {T{0}, std::nullopt, {}};
    if constexpr (sizeof(T) == sizeof(float))
        return attempt([&] { return shell::textToSingle(text); });
    else
        return attempt([&] { return shell::textToDouble(text); });
}

// Near the largest value of the type the shown digits can round past it: such a text
// rightly does not read back.
template <class T> bool nearTheTop(T value) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::fabs(value) >= 3.4e38f;
    else
        return std::fabs(value) >= 1.79e308;
}

template <class T> std::string stripZeroSign(const std::string& text, T readValue) {
    if (readValue == T{0} && !text.empty() && text.front() == '-')
        return text.substr(1);
    return text;
}

template <class T> void checkPattern(T value, std::string_view pattern) {
    const auto text = attempt([&] { return shell::formatNumber(value, pattern); });
    if (!std::isfinite(value)) {
        require(text.failedWith(ErrorKind::Overflow), "a value that is not finite is formatted");
        return;
    }
    require(text.ok(), "formatNumber fails on a finite value: " + text.detail);
    const std::string& shown = *text.value;
    require(onlyNumberCharacters(shown), "formatNumber writes other characters");
    require(!shown.empty() && (shown.front() == '-') == (value < 0),
            "the sign shown is not the value's");

    const auto read = readBack<T>(shown);
    if (nearTheTop(value) && read.failedWith(ErrorKind::Overflow))
        return;
    require(read.ok(), "a formatted text does not read back: " + shown);
    const double back = static_cast<double>(*read.value);
    const double v = static_cast<double>(value);
    const Shape shape = shapeOf(pattern);
    const double relative = sizeof(T) == sizeof(float) ? 1e-6 : 1e-14;
    // The digits shown, then the rounding into the type read back: relative where the type
    // is normal, one step of the smallest values below that.
    const double step = static_cast<double>(std::numeric_limits<T>::denorm_min());
    const double allowed =
        step + (shape.scientific
                    ? std::fabs(v) * (5.0001e-4 + relative)
                    : 0.5 * std::pow(10.0, -shape.decimals) * 1.000001 + std::fabs(v) * relative);
    require(std::fabs(back - v) <= allowed, "a formatted text is far from the value: " + shown);

    const std::string again = shell::formatNumber(*read.value, pattern);
    require(again == stripZeroSign(shown, *read.value),
            "formatting the text read back changes it: " + shown + " then " + again);
}

template <class T> void checkPlain(T value) {
    const auto text = attempt([&] { return shell::numberToText(value); });
    if (!std::isfinite(value)) {
        require(text.failedWith(ErrorKind::Overflow), "a value that is not finite is written");
        return;
    }
    require(text.ok(), "numberToText fails on a finite value: " + text.detail);
    const std::string& shown = *text.value;
    require(shell::isNumberText(shown), "numberToText writes no number text: " + shown);
    const auto read = readBack<T>(shown);
    if (nearTheTop(value) && read.failedWith(ErrorKind::Overflow))
        return;
    require(read.ok(), "numberToText does not read back: " + shown);
    // Half a unit in the last digit shown, plus half a step of the type read back into.
    const double relative = sizeof(T) == sizeof(float) ? 5.7e-7 : 5.2e-15;
    const double v = static_cast<double>(value);
    const double step = static_cast<double>(std::numeric_limits<T>::denorm_min());
    require(std::fabs(static_cast<double>(*read.value) - v) <= std::fabs(v) * relative + step,
            "numberToText is far from the value: " + shown);
    require(shell::numberToText(*read.value) == shown,
            "numberToText of the text read back changes it: " + shown);
}

// The fast digits are exactly the correctly rounded digits of the exact conversion.
template <class T> void checkDigits(T value) {
    if (!std::isfinite(value))
        return;
    for (int significant = 1; significant <= 17; ++significant) {
        const shell::DecimalDigits fast = shell::decimalDigits(value, significant);
        const shell::DecimalDigits exact = shell::exactDecimalDigits(value, significant);
        require(fast.negative == exact.negative && fast.count == exact.count &&
                    fast.exponent == exact.exponent && fast.digits == exact.digits,
                "the fast digits differ from the exact conversion");
    }
}

template <class T> void checkAllPatterns(T value) {
    for (const auto pattern : patterns)
        checkPattern(value, pattern);
    checkPlain(value);
    checkDigits(value);
}

// Any text as a pattern: a text, an invalid call, or the overflow of a value that is not
// finite; where a text comes out it is made of number characters only.
void checkAnyPattern(double value, std::string_view pattern) {
    const auto text = attempt([&] { return shell::formatNumber(value, pattern); });
    requireOutcome(text, {ErrorKind::InvalidCall, ErrorKind::Overflow}, "formatNumber");
    if (text.ok())
        require(onlyNumberCharacters(*text.value), "formatNumber writes other characters");
}

template <class Whole> void checkWhole(Whole value) {
    const std::string shown = shell::numberToText(value);
    if constexpr (sizeof(Whole) == 2)
        require(shell::textToInteger(shown) == value, "an Integer does not read back");
    else
        require(shell::textToLong(shown) == value, "a Long does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    switch (mode % 4) {
    case 0:
        checkAllPatterns(take<double>(data, size));
        break;
    case 1:
        checkAllPatterns(take<float>(data, size));
        break;
    case 2: {
        const double value = take<double>(data, size);
        checkAnyPattern(value, std::string_view(reinterpret_cast<const char*>(data), size));
        break;
    }
    default:
        checkWhole(take<std::int16_t>(data, size));
        checkWhole(take<std::int32_t>(data, size));
        require(shell::formatNumber(std::optional<double>{}, "####0.00").empty(),
                "a value never set is not the empty text");
        break;
    }
    return 0;
}
