#include "shell/number_text.h"

#include "shell/decimal_digits.h"

#include <cstddef>

namespace tobu::shell {
namespace {

// What a display pattern asks for, read from its placeholders: 0 is a place always
// written, # one written only when it carries a digit.
struct Pattern {
    bool zeroBeforePoint = false; // a lone zero integer part is written as "0"
    bool point = false;
    int decimals = 0;        // placeholders after the full stop
    int fixedDecimals = 0;   // up to the last 0 among them: never dropped
    bool scientific = false; // then one mantissa digit, `decimals` after the point
    char letter = 'E';
    bool exponentSignAlways = false;
    int exponentDigits = 0;
};

RunTimeError badPattern(std::string_view pattern) {
    // Built by appending: GCC 12 misreads `"literal" + std::string` as overlapping copies.
    std::string detail = "\"";
    detail.append(pattern);
    detail += "\" is not a display pattern";
    return RunTimeError(ErrorKind::InvalidCall, std::move(detail));
}

Pattern readPattern(std::string_view text) {
    Pattern pattern;
    std::size_t at = 0;
    int placesBefore = 0;
    for (; at < text.size() && (text[at] == '#' || text[at] == '0'); ++at) {
        ++placesBefore;
        if (text[at] == '0')
            pattern.zeroBeforePoint = true;
    }
    if (at < text.size() && text[at] == '.') {
        pattern.point = true;
        for (++at; at < text.size() && (text[at] == '#' || text[at] == '0'); ++at) {
            ++pattern.decimals;
            if (text[at] == '0')
                pattern.fixedDecimals = pattern.decimals;
        }
    }
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        pattern.scientific = true;
        pattern.letter = text[at++];
        if (at == text.size() || (text[at] != '+' && text[at] != '-'))
            throw badPattern(text);
        pattern.exponentSignAlways = text[at++] == '+';
        for (; at < text.size() && text[at] == '0'; ++at)
            ++pattern.exponentDigits;
        if (placesBefore != 1 || pattern.exponentDigits == 0 || pattern.exponentDigits > 9)
            throw badPattern(text);
    }
    if (at != text.size() || (placesBefore == 0 && !pattern.point))
        throw badPattern(text);
    return pattern;
}

char digitAt(const DecimalDigits& number, int index) {
    if (index < 0 || index >= number.count)
        return '0';
    return number.digits[static_cast<std::size_t>(index)];
}

std::string fixed(DecimalDigits number, const Pattern& pattern) {
    roundDigits(number, number.exponent + 1 + pattern.decimals);
    // Digits in front of index `point` are the integer part.
    const int point = number.count == 0 ? 0 : number.exponent + 1;

    std::string text;
    text.reserve(static_cast<std::size_t>((point > 0 ? point : 1) + pattern.decimals + 2));
    if (number.negative)
        text += '-';
    if (point > 0) {
        for (int i = 0; i < point; ++i)
            text += digitAt(number, i);
    } else if (pattern.zeroBeforePoint) {
        text += '0';
    }
    if (!pattern.point)
        return text;
    text += '.';
    int written = pattern.decimals;
    while (written > pattern.fixedDecimals && digitAt(number, point + written - 1) == '0')
        --written;
    for (int i = 0; i < written; ++i)
        text += digitAt(number, point + i);
    return text;
}

std::string scientific(DecimalDigits number, const Pattern& pattern) {
    roundDigits(number, 1 + pattern.decimals);
    std::string text;
    text.reserve(static_cast<std::size_t>(pattern.decimals + pattern.exponentDigits + 6));
    if (number.negative)
        text += '-';
    text += digitAt(number, 0);
    if (pattern.point) {
        text += '.';
        for (int i = 1; i <= pattern.decimals; ++i)
            text += digitAt(number, i);
    }
    text += pattern.letter;
    const int exponent = number.exponent;
    if (exponent < 0)
        text += '-';
    else if (pattern.exponentSignAlways)
        text += '+';
    char digits[12];
    int count = 0;
    for (int rest = exponent < 0 ? -exponent : exponent; rest > 0 || count < pattern.exponentDigits;
         rest /= 10)
        digits[count++] = static_cast<char>('0' + rest % 10);
    while (count > 0)
        text += digits[--count];
    return text;
}

std::string format(const DecimalDigits& number, std::string_view patternText) {
    const Pattern pattern = readPattern(patternText);
    return pattern.scientific ? scientific(number, pattern) : fixed(number, pattern);
}

} // namespace

std::string formatNumber(double value, std::string_view pattern) {
    return format(decimalDigits(value, doubleDigits), pattern);
}

std::string formatNumber(float value, std::string_view pattern) {
    return format(decimalDigits(value, singleDigits), pattern);
}

std::string formatNumber(std::optional<double> value, std::string_view pattern) {
    if (!value)
        return std::string();
    return formatNumber(*value, pattern);
}

} // namespace tobu::shell
