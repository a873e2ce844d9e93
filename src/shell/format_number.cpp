#include "shell/number_text.h"

#include "shell/decimal_digits.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace tobu::shell {
namespace {

using Pattern = DisplayPattern;

RunTimeError badPattern(std::string_view pattern) {
    // Built by appending: GCC 12 misreads `"literal" + std::string` as overlapping copies.
    std::string detail = "\"";
    detail.append(pattern);
    detail += "\" is not a display pattern";
    return RunTimeError(ErrorKind::InvalidCall, std::move(detail));
}

} // namespace

DisplayPattern::DisplayPattern(std::string_view text) {
    DisplayPattern& pattern = *this;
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
}

namespace {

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

constexpr std::uint64_t powersOfTen[] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};
constexpr int maxWholeDigits = 19; // 10^19 is the largest power of ten a uint64 holds

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes value's digits (at most 20), at least `atLeast` of them with zeros in front, before
// end, and returns where they start. Two digits a division: a plot file writes millions.
char* writeDigits(char* end, std::uint64_t value, int atLeast) {
    int written = 0;
    while (value >= 100 || (atLeast - written >= 3 && value != 0)) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--end = digitPairs[pair + 1];
        *--end = digitPairs[pair];
        written += 2;
    }
    while (value != 0 || written < atLeast) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
        ++written;
    }
    return end;
}

// value / 10^power and its remainder. Each case divides by a constant, which the compiler
// turns into a multiplication; a divisor read from a table is a hardware division, many
// times slower, and a plot file makes millions of these.
struct Quotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

template <std::uint64_t divisor> Quotient divided(std::uint64_t value) {
    return {value / divisor, value % divisor};
}

Quotient dividedByPowerOfTen(std::uint64_t value, int power) {
    switch (power) {
    case 1:
        return divided<10ull>(value);
    case 2:
        return divided<100ull>(value);
    case 3:
        return divided<1000ull>(value);
    case 4:
        return divided<10000ull>(value);
    case 5:
        return divided<100000ull>(value);
    case 6:
        return divided<1000000ull>(value);
    case 7:
        return divided<10000000ull>(value);
    case 8:
        return divided<100000000ull>(value);
    case 9:
        return divided<1000000000ull>(value);
    case 10:
        return divided<10000000000ull>(value);
    case 11:
        return divided<100000000000ull>(value);
    case 12:
        return divided<1000000000000ull>(value);
    case 13:
        return divided<10000000000000ull>(value);
    case 14:
        return divided<100000000000000ull>(value);
    case 15:
        return divided<1000000000000000ull>(value);
    case 16:
        return divided<10000000000000000ull>(value);
    case 17:
        return divided<100000000000000000ull>(value);
    case 18:
        return divided<1000000000000000000ull>(value);
    case 19:
        return divided<10000000000000000000ull>(value);
    default:
        break;
    }
    return {value, 0};
}

// The longest text quickFixed writes: a sign, 19 integer digits, the point and 18 decimals.
constexpr std::size_t quickFixedRoom = 48;

// A fixed pattern from the digits as one whole number, with integer arithmetic only: the
// same rounding as fixed() (half away from zero on the significant digits) and the same
// text, for values whose rounded figure has at most 19 digits. Writes the text so that it
// ends at `end` and returns where it starts, or nullptr for the other values.
char* quickFixed(const WholeDigits& number, int significant, const Pattern& pattern, char* end) {
    // The figure is the digits rounded to `keep` of them: `shift` of them are dropped.
    const int keep = number.exponent + 1 + pattern.decimals;
    const int shift = significant - keep;
    std::uint64_t figure = 0; // the value × 10^decimals, rounded
    if (shift <= 0) {
        if (keep > maxWholeDigits)
            return nullptr;
        figure = number.whole * powersOfTen[-shift];
    } else if (shift <= significant) {
        const auto [kept, dropped] = dividedByPowerOfTen(number.whole, shift);
        figure = kept + (dropped >= powersOfTen[shift] / 2 ? 1 : 0);
    }
    const auto [integerPart, decimalPart] = dividedByPowerOfTen(figure, pattern.decimals);
    std::uint64_t fraction = decimalPart;

    char* start = end;
    int decimals = pattern.decimals;
    while (decimals > pattern.fixedDecimals && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    if (pattern.point) {
        start = writeDigits(start, fraction, decimals);
        *--start = '.';
    }
    if (integerPart != 0)
        start = writeDigits(start, integerPart, 1);
    else if (pattern.zeroBeforePoint)
        *--start = '0';
    if (number.negative)
        *--start = '-';
    return start;
}

// Appends the value by the pattern: the quick path when it can be sure, else the general one.
template <class Floating>
void appendValue(std::string& out, Floating value, int significant, const Pattern& pattern) {
    if (!pattern.scientific && pattern.decimals < maxWholeDigits) {
        if (const auto quick = quickWholeDigits(static_cast<double>(value), significant)) {
            char buffer[quickFixedRoom];
            char* const end = std::end(buffer);
            if (const char* start = quickFixed(*quick, significant, pattern, end)) {
                out.append(start, static_cast<std::size_t>(end - start));
                return;
            }
        }
    }
    const DecimalDigits number = decimalDigits(value, significant);
    out += pattern.scientific ? scientific(number, pattern) : fixed(number, pattern);
}

template <class Floating>
std::string formatValue(Floating value, int significant, const Pattern& pattern) {
    std::string text;
    appendValue(text, value, significant, pattern);
    return text;
}

} // namespace

std::string formatDecimalDigits(const DecimalDigits& number, std::string_view patternText) {
    const Pattern pattern(patternText);
    return pattern.scientific ? scientific(number, pattern) : fixed(number, pattern);
}

std::string formatNumber(double value, const DisplayPattern& pattern) {
    return formatValue(value, doubleDigits, pattern);
}

std::string formatNumber(float value, const DisplayPattern& pattern) {
    return formatValue(value, singleDigits, pattern);
}

void appendNumber(std::string& out, double value, const DisplayPattern& pattern) {
    appendValue(out, value, doubleDigits, pattern);
}

void appendNumber(std::string& out, float value, const DisplayPattern& pattern) {
    appendValue(out, value, singleDigits, pattern);
}

std::string formatNumber(double value, std::string_view pattern) {
    return formatValue(value, doubleDigits, DisplayPattern(pattern));
}

std::string formatNumber(float value, std::string_view pattern) {
    return formatValue(value, singleDigits, DisplayPattern(pattern));
}

std::string formatNumber(std::optional<double> value, std::string_view pattern) {
    if (!value)
        return std::string();
    return formatNumber(*value, pattern);
}

} // namespace tobu::shell
