#pragma once
// The item rules of numeric text files, as small inline steps over bytes in memory, shared by
// ItemReader and the table loader so that both read a file the same way and the loader's loop
// stays one tight pass.
//
// An item is the characters up to the next space, tab, comma, CR or LF. Its text is a number
// text when it is an optional sign, digits with at most one full stop among them (not missing
// on both sides) and an optional exponent (E or e, an optional sign, digits); the value is
// the decimal written, correctly rounded to a Single, as textToSingle reads it (a value too
// small for a Single is 0). Nothing here allocates or reads the locale.

#include "shell/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace tobu::shell::item_scan {

// What a character is to the item rules; every other character belongs to an item.
enum CharClass : unsigned char { ItemChar, Blank, Comma, LineFeed, CarriageReturn };

inline constexpr std::array<unsigned char, 256> charClasses = [] {
    std::array<unsigned char, 256> classes{};
    classes[' '] = Blank;
    classes['\t'] = Blank;
    classes[','] = Comma;
    classes['\n'] = LineFeed;
    classes['\r'] = CarriageReturn;
    return classes;
}();

inline unsigned char classOf(char c) {
    return charClasses[static_cast<unsigned char>(c)];
}

inline bool isBlank(char c) {
    return classOf(c) == Blank;
}

inline bool isItemEnd(char c) {
    return classOf(c) != ItemChar;
}

inline bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// How a step finds the end of its bytes. Checked: it compares with the end before each byte.
// AtLineEnd: the bytes end with a CR or LF, where every step of an item stops anyway (a line
// end is no digit, no full stop, no blank and no item character), so none compares.
enum class Ends { Checked, AtLineEnd };

// Whether r is before the end of the bytes, for a step that reads the byte at r next.
template <Ends ends> inline bool before(const char* r, const char* end) {
    return ends == Ends::AtLineEnd || r != end;
}

// Skips blanks and line ends from p; counts each line end (CR, CR LF or a lone LF).
inline const char* skipBlanksAndLineEnds(const char* p, const char* end, std::size_t& lineEnds) {
    for (; p != end; ++p) {
        const unsigned char k = classOf(*p);
        if (k == Blank)
            continue;
        if (k == LineFeed) {
            ++lineEnds;
            continue;
        }
        if (k == CarriageReturn) {
            ++lineEnds;
            if (p + 1 != end && p[1] == '\n')
                ++p;
            continue;
        }
        break;
    }
    return p;
}

// The blanks after an item and one comma, if one follows. A line end after them is left to
// skipBlanksAndLineEnds, which the next item starts with anyway.
inline const char* skipBlanksAndComma(const char* p, const char* end) {
    while (p != end && isBlank(*p))
        ++p;
    return p != end && *p == ',' ? p + 1 : p;
}

// The delimiter after an item: the blanks after it, then one comma or one line end.
inline const char* consumeDelimiter(const char* p, const char* end) {
    while (p != end && isBlank(*p))
        ++p;
    if (p == end)
        return p;
    if (*p == ',' || *p == '\n')
        return p + 1;
    if (*p == '\r')
        return p + 1 != end && p[1] == '\n' ? p + 2 : p + 1;
    return p;
}

// The end of the item that starts at p.
inline const char* itemEnd(const char* p, const char* end) {
    while (p != end && !isItemEnd(*p))
        ++p;
    return p;
}

enum class ItemValue {
    Number,    // value holds the number, rounded to a Single
    NotNumber, // the text is not a number text: value is 0
    TooLarge,  // a number text whose value does not fit a Single
};

struct ParsedItem {
    float value;
    const char* end; // where the item's characters stop
    ItemValue kind;
};

// A number text that std::from_chars found out of range: too large, or so small that it
// rounds to zero. The decimal exponent of its first non-zero digit tells which: every
// non-zero finite Single lies between 1e-46 and 4e38, so a value of at least 1 is too large.
inline bool isTooLargeForSingle(const char* p, const char* end) {
    long long exponent = -1; // the decimal exponent of the first non-zero digit, before 'e'
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; p != end && (isDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (!seenNonZero) {
            if (*p != '0') {
                seenNonZero = true;
                if (!afterPoint)
                    exponent = 0;
            } else if (afterPoint) {
                --exponent;
            }
        } else if (!afterPoint) {
            ++exponent;
        }
    }
    if (!seenNonZero)
        return false;
    long long written = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        for (; p != end && isDigit(*p); ++p)
            if (written < 1'000'000'000)
                written = written * 10 + (*p - '0');
        if (negative)
            written = -written;
    }
    return exponent + written >= 0;
}

// The value of a decimal of at most fifteen digits without exponent, given as its digits
// read as a whole number and the count of them after the full stop, converted the way fast
// number parsers do (Clinger's fast path): the whole number and the power of ten are both
// exact Doubles, so the one division gives the Double nearest to the decimal. Every point
// halfway between two Singles is a Double too, so that Double lies on the same side of each
// of them as the decimal itself, and rounding it to a Single gives the Single nearest to the
// decimal -- unless it lands on a halfway point exactly: then it returns false, and the text
// is left to from_chars. The result is the very value from_chars gives.
inline bool shortDecimalValue(std::uint64_t digits, std::size_t decimals, float& value) {
    static constexpr double inversePowersOfTen[] = {1e0,   1e-1,  1e-2,  1e-3, 1e-4,  1e-5,
                                                    1e-6,  1e-7,  1e-8,  1e-9, 1e-10, 1e-11,
                                                    1e-12, 1e-13, 1e-14, 1e-15};
    // Signed, so that the conversions need no step for the top bit: fifteen digits are far
    // below it.
    const auto exact = static_cast<std::int64_t>(digits);
    // A whole number is its digits: one rounding gives the nearest Single.
    if (decimals == 0) {
        value = static_cast<float>(exact);
        return true;
    }
    // A Single has 24 significant bits and a Double 53: a halfway point between Singles has
    // only its 25th bit set among the 29 bits the Single drops.
    constexpr std::uint64_t droppedBits = (std::uint64_t{1} << 29) - 1;
    constexpr std::uint64_t halfway = std::uint64_t{1} << 28;
    const auto whole = static_cast<double>(exact);
    // Most items need no division: scaled by the Double nearest to 10^-decimals, the digits
    // come within three units of the last place (counted on the Double's bits) of their exact
    // value, the power's rounding and the product's together. Unless a halfway point lies
    // within eight units of the product, the exact value is on its side of every halfway
    // point and rounds to the same Single.
    const double scaled = whole * inversePowersOfTen[decimals];
    constexpr std::uint64_t margin = 8;
    if ((std::bit_cast<std::uint64_t>(scaled) & droppedBits) - (halfway - margin) > 2 * margin)
        [[likely]] {
        value = static_cast<float>(scaled);
        return true;
    }
    const double nearest = whole / doublePowersOfTen[decimals];
    if ((std::bit_cast<std::uint64_t>(nearest) & droppedBits) == halfway)
        return false;
    value = static_cast<float>(nearest);
    return true;
}

// The usual data item: a decimal of at most fifteen digits without exponent, read digit by
// digit and converted by shortDecimalValue. Everything else (more digits, an exponent, text
// that is not a number, a halfway point) is left to from_chars.
template <Ends ends = Ends::Checked>
inline bool parseShortDecimal(const char* q, const char* end, float& value, const char*& stop) {
    // Fifteen digits stay below 2^53; the count is checked once, after the digits.
    constexpr std::size_t exactDigits = 15;
    std::uint64_t digits = 0;
    // Adds the digits from r on to digits; where they stop.
    const auto addDigits = [end, &digits](const char* r) {
        for (; before<ends>(r, end); ++r) {
            const unsigned digit = static_cast<unsigned char>(*r) - unsigned{'0'};
            if (digit > 9)
                break;
            digits = digits * 10 + digit;
        }
        return r;
    };
    const char* r = addDigits(q);
    const std::ptrdiff_t wholeDigits = r - q;
    std::ptrdiff_t decimals = 0;
    if (before<ends>(r, end) && *r == '.') {
        const char* first = ++r;
        r = addDigits(first);
        decimals = r - first;
    }
    // One comparison for none and too many: no digits wraps round to the largest count.
    if (static_cast<std::size_t>(wholeDigits + decimals) - 1 >= exactDigits ||
        (before<ends>(r, end) && !isItemEnd(*r)))
        return false;
    if (!shortDecimalValue(digits, static_cast<std::size_t>(decimals), value))
        return false;
    stop = r;
    return true;
}

// -value when negative, without a branch.
inline float withSign(float value, bool negative) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^
                                (static_cast<std::uint32_t>(negative) << 31));
}

// A number text that parseShortDecimal leaves (more digits, an exponent, a halfway point),
// or text that is not a number, from q (past the sign) on. Out of line, so that the usual
// item's value stays in a register.
[[gnu::noinline]] inline ParsedItem parseOtherItem(const char* q, const char* end, bool negative) {
    // Requiring a digit or a full stop here keeps out what from_chars accepts beyond the
    // number-text rules: inf, nan and a second sign. Everything else it accepts is a number
    // text, and it stops exactly where the text does.
    if (q != end && (isDigit(*q) || *q == '.')) {
        float value = 0.0f;
        const auto [stop, error] = std::from_chars(q, end, value);
        if (stop == end || isItemEnd(*stop)) {
            if (error == std::errc{})
                return {withSign(value, negative), stop, ItemValue::Number};
            if (error == std::errc::result_out_of_range) {
                if (isTooLargeForSingle(q, stop))
                    return {0.0f, stop, ItemValue::TooLarge};
                return {withSign(0.0f, negative), stop, ItemValue::Number};
            }
        }
    }
    return {0.0f, itemEnd(q, end), ItemValue::NotNumber};
}

// Converts the item that starts at p (p != end, *p neither a blank nor a line end).
template <Ends ends = Ends::Checked> inline ParsedItem parseItem(const char* p, const char* end) {
    // Skipped without a branch: signs come as often as not in data.
    const bool negative = *p == '-';
    const char* q = p + (negative || *p == '+');
    float value = 0.0f;
    if (const char* stop = nullptr; parseShortDecimal<ends>(q, end, value, stop))
        return {withSign(value, negative), stop, ItemValue::Number};
    return parseOtherItem(q, end, negative);
}

// The item's text for an error detail, cut short when it is long; a control character (a NUL,
// an end-of-file mark) shows as \xHH, so that the detail stays readable.
inline std::string quoteItem(const char* begin, const char* end) {
    constexpr std::ptrdiff_t shown = 40;
    const char* stop = end - begin <= shown ? end : begin + shown;
    std::string text;
    for (const char* p = begin; p != stop; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 0xF];
        } else {
            text += *p;
        }
    }
    return stop == end ? text : text + "...";
}

} // namespace tobu::shell::item_scan
