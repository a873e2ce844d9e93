#include "shell/number_text.h"

#include "shell/decimal_digits.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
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

constexpr int maxWholeDigits = maxWholePowerOfTen;

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last two digits of value before end and takes them off it; returns where they
// start. Two digits a division: a plot file writes millions.
template <class Unsigned> char* takePair(char* end, Unsigned& value) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    *--end = digitPairs[pair + 1];
    *--end = digitPairs[pair];
    return end;
}

// Writes value's digits (at most 20), at least `atLeast` of them with zeros in front, before
// end, and returns where they start.
char* writeDigits(char* end, std::uint64_t value, int atLeast) {
    int written = 0;
    while (value >= 100 || (atLeast - written >= 3 && value != 0)) {
        end = takePair(end, value);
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

// No figure: a figure has at most 19 digits, this one 20. Returned rather than an empty
// optional, whose return through memory stalls the processor on millions of figures.
constexpr std::uint64_t noFigure = ~std::uint64_t{0};

// The figure of a fixed pattern (the value × 10^decimals, rounded) from the digits as one
// whole number, with integer arithmetic only: the same rounding as fixed() (half away from
// zero on the significant digits), for figures of at most 19 digits; noFigure for the others.
std::uint64_t figureOfDigits(const WholeDigits& number, int significant, const Pattern& pattern) {
    // The figure is the digits rounded to `keep` of them: `shift` of them are dropped.
    const int keep = number.exponent + 1 + pattern.decimals;
    const int shift = significant - keep;
    if (shift <= 0) {
        if (keep > maxWholeDigits)
            return noFigure;
        return number.whole * wholePowersOfTen[-shift];
    }
    if (shift > significant)
        return 0;
    const auto [kept, dropped] = dividedByPowerOfTen(number.whole, shift);
    return kept + (dropped >= wholePowersOfTen[shift] / 2 ? 1 : 0);
}

// 0.5 / 10^k for k = 0..18.
constexpr auto halfUnits = [] {
    std::array<double, maxWholeDigits> halves{};
    double unit = 1.0;
    for (double& half : halves) {
        half = 0.5 * unit;
        unit /= 10.0;
    }
    return halves;
}();

// The figure of a pattern that keeps `lastPlace` more places than the significant digits
// have: the digits, |value| × 10^k rounded to a whole number (k = decimals − lastPlace, held
// exactly as hi + lo), then lastPlace zeros. Where the value lies at or next to a half the
// rounding of a tie decides, and where it has a digit fewer than reckoned (the estimate of
// its first digit can be one too high) the place rounded at is wrong: noFigure for both.
std::uint64_t digitsThenZeros(double magnitude, int significant, int lastPlace,
                              const Pattern& pattern) {
    const int k = pattern.decimals - lastPlace;
    if (k < 0 || k > maxDoublePowerOfTen || significant + lastPlace > maxWholeDigits)
        return noFigure;
    const double scale = doublePowersOfTen[static_cast<std::size_t>(k)];
    const double hi = magnitude * scale;
    const double lo = productError(magnitude, scale, hi);
    // hi < 10^significant ≤ 10^17 < 2^63: the conversion truncates, which is the floor.
    const double whole = static_cast<double>(static_cast<std::uint64_t>(hi));
    const double fraction = (hi - whole) + lo; // may fall just below 0 or reach 1
    if (std::fabs(fraction - 0.5) <= 0x1p-50)
        return noFigure;
    const std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits < wholePowersOfTen[significant - 1])
        return noFigure;
    return digits * wholePowersOfTen[lastPlace];
}

// The figure straight from the value, without its significant digits, where they cannot
// change it. The digits move the value by at most half a unit of their last place, which
// is at most `shift` = 10^(e + 1 + decimals − significant) / 2 in units of the figure, e the
// exponent of the first digit (at most one more than the binary exponent's estimate). When
// the figure keeps no more places than the digits have, and |value| × 10^decimals — held
// exactly as hi + lo, hi the rounded product and lo its error — is farther than that from a
// half (with room for the rounding of its fraction), the digits round to the same figure
// as the value itself; noFigure sends the others to figureOfDigits.
std::uint64_t directFigure(double value, int significant, const Pattern& pattern) {
    const double magnitude = std::fabs(value);
    const int binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF) - 1023;
    // The estimate is the exponent or one less; below 10^(estimate + 1), by a comparison
    // that rounding cannot carry across 1 (powers of ten to 10^19 are exact doubles), it is
    // the exponent.
    // floor(binaryExponent · log10 2) by 78913 / 2^18, which gives it for every exponent of
    // a double; the shift of a negative product rounds down too.
    const int estimate = (binaryExponent * 78913) >> 18;
    const int above = estimate + 1;
    const bool below =
        above >= 0 ? above <= maxDoublePowerOfTen &&
                         magnitude < doublePowersOfTen[static_cast<std::size_t>(above)]
                   : -above <= maxDoublePowerOfTen &&
                         magnitude * doublePowersOfTen[static_cast<std::size_t>(-above)] < 1.0;
    const int firstDigitAtMost = below ? estimate : above;
    const int lastPlace = firstDigitAtMost + 1 + pattern.decimals - significant;
    if (lastPlace > 0)
        return digitsThenZeros(magnitude, significant, lastPlace, pattern);
    if (-lastPlace >= maxWholeDigits)
        return noFigure;
    const double scale = doublePowersOfTen[static_cast<std::size_t>(pattern.decimals)];
    const double hi = magnitude * scale;
    const double lo = productError(magnitude, scale, hi);
    // hi < 10^significant ≤ 10^17 < 2^63: the conversion truncates, which is the floor.
    const double whole = static_cast<double>(static_cast<std::uint64_t>(hi));
    const double fraction = (hi - whole) + lo; // may fall just below 0 or reach 1
    const double shift = halfUnits[static_cast<std::size_t>(-lastPlace)];
    if (std::fabs(fraction - 0.5) <= 2.0 * shift + 0x1p-50)
        return noFigure;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The longest text writeFixed writes: a sign, 19 integer digits, the point and 18 decimals.
constexpr std::size_t fixedRoom = 48;

// Writes the last `count` digits of figure before `end`, two a division by a constant, and
// takes them off it; once the figure is spent the rest are zeros. Returns where they start.
// Most figures of a plot file fit 32 bits, whose divisions are the cheaper.
template <class Unsigned> char* takeDecimals(char* end, Unsigned& figure, int count) {
    for (; count >= 2 && figure != 0; count -= 2)
        end = takePair(end, figure);
    if (figure != 0 && count == 1) {
        *--end = static_cast<char>('0' + figure % 10);
        figure /= 10;
    } else if (figure == 0) {
        // The usual few zeros in one store of eight, which may reach below them into room the
        // text is still to be written in (writeFixed's callers give fixedRoom).
        if (count <= 8)
            std::memcpy(end - 8, "00000000", 8);
        else
            std::memset(end - count, '0', static_cast<std::size_t>(count));
        end -= count;
    }
    return end;
}

// Writes a figure by a fixed pattern so that it ends at `end`, and returns where it starts.
// The decimals come off the figure's end; what is left is the integer part.
char* writeFixed(std::uint64_t figure, bool negative, const Pattern& pattern, char* end) {
    int decimals = pattern.decimals;
    // Zeros at the end beyond the pattern's fixed decimals are not shown; the figure's last
    // digits are the fraction's.
    while (decimals > pattern.fixedDecimals && figure % 10 == 0) {
        figure /= 10;
        --decimals;
    }
    char* start = end;
    if (pattern.point) {
        if (figure <= std::numeric_limits<std::uint32_t>::max()) {
            auto small = static_cast<std::uint32_t>(figure);
            start = takeDecimals(start, small, decimals);
            figure = small;
        } else {
            start = takeDecimals(start, figure, decimals);
        }
        *--start = '.';
    }
    if (figure != 0)
        start = writeDigits(start, figure, 1);
    else if (pattern.zeroBeforePoint)
        *--start = '0';
    if (negative)
        *--start = '-';
    return start;
}

// The figure of a fixed pattern by the quick paths, or noFigure where only the general path
// can be sure.
std::uint64_t quickFigure(double value, int significant, const Pattern& pattern) {
    if (value == 0 || !std::isfinite(value))
        return noFigure;
    if (const std::uint64_t figure = directFigure(value, significant, pattern); figure != noFigure)
        return figure;
    if (const auto digits = quickWholeDigits(value, significant))
        return figureOfDigits(*digits, significant, pattern);
    return noFigure;
}

// The most blanks the quick path writes in front of a figure, in one store.
constexpr std::size_t maxBlanksInFront = 16;
constexpr char sixteenBlanks[] = "                ";
static_assert(sizeof sixteenBlanks - 1 == maxBlanksInFront);

// Appends `blanks` blanks and then the value by the pattern: the quick path when it can be
// sure, else the general one. The blanks go with the figure in one append.
template <class Floating>
void appendValue(std::string& out, Floating value, int significant, const Pattern& pattern,
                 std::size_t blanks) {
    if (!pattern.scientific && pattern.decimals < maxWholeDigits && blanks <= maxBlanksInFront) {
        if (const std::uint64_t figure =
                quickFigure(static_cast<double>(value), significant, pattern);
            figure != noFigure) {
            char buffer[fixedRoom + maxBlanksInFront];
            char* const end = std::end(buffer);
            char* start = writeFixed(figure, value < 0, pattern, end);
            std::memcpy(start - maxBlanksInFront, sixteenBlanks, maxBlanksInFront);
            start -= blanks;
            out.append(start, static_cast<std::size_t>(end - start));
            return;
        }
    }
    out.append(blanks, ' ');
    const DecimalDigits number = decimalDigits(value, significant);
    out += pattern.scientific ? scientific(number, pattern) : fixed(number, pattern);
}

template <class Floating>
std::string formatValue(Floating value, int significant, const Pattern& pattern) {
    std::string text;
    appendValue(text, value, significant, pattern, 0);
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

void appendNumber(std::string& out, double value, const DisplayPattern& pattern,
                  std::size_t blanksBefore) {
    appendValue(out, value, doubleDigits, pattern, blanksBefore);
}

void appendNumber(std::string& out, float value, const DisplayPattern& pattern,
                  std::size_t blanksBefore) {
    appendValue(out, value, singleDigits, pattern, blanksBefore);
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
