#include "shell/number_text.h"

#include "shell/number_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tobu::shell {
namespace {

// A text shown inside a message: quoted, and cut short so a whole file line cannot flood it.
std::string quoted(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string told = "\"";
    if (text.size() > longest) {
        told.append(text.substr(0, longest));
        told += "...";
    } else {
        told.append(text);
    }
    told += '"';
    return told;
}

RunTimeError notANumber(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return RunTimeError(ErrorKind::TypeMismatch, "the text is empty");
    // A decimal comma is the commonest slip: say how the number is written here.
    std::string withStops(text);
    std::replace(withStops.begin(), withStops.end(), ',', '.');
    if (withStops != text && scanNumberText(withStops))
        return RunTimeError(ErrorKind::TypeMismatch,
                            quoted(text) + " is not a number: the decimal mark is a full stop, " +
                                quoted(withStops));
    return RunTimeError(ErrorKind::TypeMismatch, quoted(text) + " is not a number");
}

RunTimeError doesNotFit(std::string_view text, std::string_view typeName) {
    return RunTimeError(ErrorKind::Overflow,
                        quoted(text) + " does not fit " + std::string(typeName));
}

NumberScan scanned(std::string_view text) {
    const auto scan = scanNumberText(text);
    if (!scan)
        throw notANumber(text);
    return *scan;
}

template <class Floating> Floating toFloating(std::string_view text, std::string_view typeName) {
    const NumberScan scan = scanned(text);
    // The conversion refuses a leading "+" but reads the rest of an accepted text whole.
    const char* first = scan.body.data();
    const char* last = first + scan.body.size();
    if (*first == '+')
        ++first;
    Floating value{};
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Out of range either way: too large is overflow; too small to tell from zero is
        // zero, the nearest value of the type.
        const auto magnitude = decimalMagnitude(scan);
        if (magnitude && *magnitude > 0)
            throw doesNotFit(text, typeName);
        return scan.negative ? -Floating{0} : Floating{0};
    }
    if (error != std::errc{} || end != last)
        throw notANumber(text);
    return value;
}

// The written value rounded to a whole number, halves to the even one, decided on the
// decimal digits themselves: "2.5" is a tie but "2.5000000000000000001" is not, although
// both read as the same Double. nullopt when the magnitude passes 10^18.
std::optional<std::int64_t> roundedWhole(const NumberScan& scan) {
    const std::string_view integer = scan.integerDigits;
    const std::string_view fraction = scan.fractionDigits;
    const auto count = static_cast<std::int64_t>(integer.size() + fraction.size());
    const auto digitAt = [&](std::int64_t i) -> int {
        if (i < 0 || i >= count)
            return 0;
        const auto index = static_cast<std::size_t>(i);
        const char c = index < integer.size() ? integer[index] : fraction[index - integer.size()];
        return c - '0';
    };

    std::int64_t firstNonZero = 0;
    while (firstNonZero < count && digitAt(firstNonZero) == 0)
        ++firstNonZero;
    if (firstNonZero == count)
        return 0;
    std::int64_t lastNonZero = count - 1;
    while (digitAt(lastNonZero) == 0)
        --lastNonZero;

    // Digits before index `point` are the whole part.
    const std::int64_t point = static_cast<std::int64_t>(integer.size()) + scan.exponent;
    if (point - firstNonZero > 18)
        return std::nullopt;
    std::int64_t whole = 0;
    for (std::int64_t i = firstNonZero; i < point; ++i)
        whole = whole * 10 + digitAt(i);
    const int dropped = digitAt(point);
    const bool restNonZero = lastNonZero > point;
    if (dropped > 5 || (dropped == 5 && (restNonZero || whole % 2 != 0)))
        ++whole;
    return scan.negative ? -whole : whole;
}

template <class Whole> Whole toWhole(std::string_view text, std::string_view typeName) {
    const auto value = roundedWhole(scanned(text));
    if (!value || *value < std::numeric_limits<Whole>::min() ||
        *value > std::numeric_limits<Whole>::max())
        throw doesNotFit(text, typeName);
    return static_cast<Whole>(*value);
}

} // namespace

double textToDouble(std::string_view text) {
    return toFloating<double>(text, "a Double");
}

float textToSingle(std::string_view text) {
    return toFloating<float>(text, "a Single");
}

std::int16_t textToInteger(std::string_view text) {
    return toWhole<std::int16_t>(text, "an Integer");
}

std::int32_t textToLong(std::string_view text) {
    return toWhole<std::int32_t>(text, "a Long");
}

bool isNumberText(std::string_view text) {
    return scanNumberText(text).has_value();
}

std::int64_t roundHalfEven(double value) {
    if (!std::isfinite(value))
        throw RunTimeError(ErrorKind::Overflow, "a value that is not finite has no whole value");
    // Both bounds are powers of two, so the comparisons are exact; from 2^52 up every Double
    // is whole already, so rounding cannot carry past the upper bound.
    if (value < -0x1p63 || value >= 0x1p63)
        throw RunTimeError(ErrorKind::Overflow,
                           numberToText(value) + " does not fit a whole number");
    const double below = std::floor(value);
    // Exact: below 2^52 the difference needs no more bits than value has.
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        nearest = below + 1.0;
    return static_cast<std::int64_t>(nearest);
}

} // namespace tobu::shell
