/*
 * Splits a number text into sign, integer digits, fraction digits and exponent without converting
 * anything, and finds the power of ten of its first non-zero digit. scanNumberText trims blanks,
 * then walks the body once from left to right with a single index. decimalMagnitude works only on
 * the views that scan left. Those views point into the text given to scanNumberText, so that text
 * must outlive the scan.
 */
#include "shell/number_scan.h"

#include <cstddef>

namespace tobu::shell {
namespace {

// Once the exponent reaches 10^12 no digit is added, so it stays below 10^13 and exponent * 10 + 9
// cannot overflow 64 bits.
constexpr std::int64_t exponentLimit = 1'000'000'000'000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t digitRunEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

} // namespace

std::optional<NumberScan> scanNumberText(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && isBlank(text[last - 1]))
        --last;
    const std::string_view body = text.substr(first, last - first);

    NumberScan scan;
    scan.body = body;
    std::size_t at = 0;
    if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
        scan.negative = body[at] == '-';
        ++at;
    }
    std::size_t end = digitRunEnd(body, at);
    scan.integerDigits = body.substr(at, end - at);
    at = end;
    if (at < body.size() && body[at] == '.') {
        end = digitRunEnd(body, at + 1);
        scan.fractionDigits = body.substr(at + 1, end - at - 1);
        at = end;
    }
    // A sign alone, a lone full stop ("." or "-.") or an empty body has no digits and is refused
    // before any exponent is read, so "E5" is refused too.
    if (scan.integerDigits.empty() && scan.fractionDigits.empty())
        return std::nullopt;

    if (at < body.size() && (body[at] == 'E' || body[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < body.size() && (body[at] == '+' || body[at] == '-')) {
            negativeExponent = body[at] == '-';
            ++at;
        }
        end = digitRunEnd(body, at);
        // An E with no digits after it, as in "1e" or "1e+", makes the text no number.
        if (end == at)
            return std::nullopt;
        // Saturating keeps arithmetic on the exponent safe; so far out, only zero or
        // out-of-range can result whatever the digits.
        for (; at < end; ++at) {
            if (scan.exponent < exponentLimit)
                scan.exponent = scan.exponent * 10 + (body[at] - '0');
        }
        if (negativeExponent)
            scan.exponent = -scan.exponent;
    }
    // Any byte left over, such as a second full stop or an inner blank, refuses the whole text.
    if (at != body.size())
        return std::nullopt;
    return scan;
}

std::optional<std::int64_t> decimalMagnitude(const NumberScan& scan) {
    const std::string_view integer = scan.integerDigits;
    const std::string_view fraction = scan.fractionDigits;
    std::size_t at = 0;
    // Leading zeros of the integer part are skipped: "0012.5" with exponent 0 leaves 2 digits, and
    // 12.5 = 0.125 × 10^2.
    while (at < integer.size() && integer[at] == '0')
        ++at;
    if (at < integer.size())
        return static_cast<std::int64_t>(integer.size() - at) + scan.exponent;
    // With a zero integer part, the fraction's leading zeros count down: "0.005" gives 0 - 2 = -2,
    // as 0.005 = 0.5 × 10^-2.
    std::size_t f = 0;
    while (f < fraction.size() && fraction[f] == '0')
        ++f;
    if (f == fraction.size())
        return std::nullopt;
    return scan.exponent - static_cast<std::int64_t>(f);
}

} // namespace tobu::shell
