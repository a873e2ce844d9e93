#pragma once
// Text to number and number to text, the same for every tool.
//
// Accepted number text: optional blanks (space or tab), an optional sign, digits with at
// most one full stop among them (digits may be missing on one side, not on both), an
// optional exponent (E or e, an optional sign, digits), optional blanks. Nothing else: no
// grouping commas, no D exponent, no regional decimal mark, no hex, no inf or nan.
// The value is the decimal written, correctly rounded to the target type (a Single straight
// from the decimal, never through a Double); a value outside the type's range raises
// overflow, while one too small to tell from zero reads as zero; any other text (the empty
// or blank one too) raises type mismatch. The error's detail quotes the text.
// A value that is not finite is never written: formatting or writing one raises overflow.
// Nothing here allocates except the returned strings, and nothing reads the locale.

#include "shell/run_time_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tobu::shell {

double textToDouble(std::string_view text);
float textToSingle(std::string_view text);
// Rounded to the nearest whole number, halves to the even one (2.5 → 2, 3.5 → 4, −2.5 → −2),
// decided on the written decimal: "2.5000000000000000001" gives 3.
std::int16_t textToInteger(std::string_view text);
std::int32_t textToLong(std::string_view text);

// Whether text is a number text by the rule above (its value may still overflow a type).
bool isNumberText(std::string_view text);

// Nearest whole number, halves to the even one: the rule wherever a Double becomes an
// index or a count. Overflow when the value does not fit 64 bits or is not finite.
std::int64_t roundHalfEven(double value);

// Display patterns: "####0.000", "####0.00", "###0.00", "#0.00000", "####0.00000",
// "####0.0000000", "####0.00000000", "0.000E+00", "0.000e+00", "#.###", "####.####".
// A Double is first taken as 15 correctly rounded significant digits, a Single as 7; the
// pattern then rounds those digits half away from zero. A negative value keeps its "-"
// even when it rounds to zero; a stored negative zero shows as zero, without it. Every
// integer digit is written, however large the value. A text that is no such pattern (0 and
// # placeholders, a full stop, an exponent part like "E+00") is an invalid call.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);

// A display pattern read once, for writing many values by it (the columns of a plot file),
// with what it asks for: 0 is a place always written, # one written only when it carries a
// digit. Constructing it from a text that is no pattern is an invalid call.
struct DisplayPattern {
    explicit DisplayPattern(std::string_view text);

    bool zeroBeforePoint = false; // a lone zero integer part is written as "0"
    bool point = false;
    int decimals = 0;        // placeholders after the full stop
    int fixedDecimals = 0;   // up to the last 0 among them: never dropped
    bool scientific = false; // then one mantissa digit, `decimals` after the point
    char letter = 'E';
    bool exponentSignAlways = false;
    int exponentDigits = 0;
};
std::string formatNumber(double value, const DisplayPattern& pattern);
std::string formatNumber(float value, const DisplayPattern& pattern);
// The same text appended to out, after blanksBefore blanks, with no string of its own: a plot
// file writes millions.
void appendNumber(std::string& out, double value, const DisplayPattern& pattern,
                  std::size_t blanksBefore = 0);
void appendNumber(std::string& out, float value, const DisplayPattern& pattern,
                  std::size_t blanksBefore = 0);
// A result the handler never assigned shows as the empty text.
std::string formatNumber(std::optional<double> value, std::string_view pattern);

// Plain text without a pattern: at most 15 significant digits for a Double, 7 for a
// Single, trailing zeros dropped, exponent form ("1E-05", "1.234568E+07") below 1e-4 or
// from the digit count up. A negative zero gives "0".
std::string numberToText(double value);
std::string numberToText(float value);
std::string numberToText(std::int16_t value);
std::string numberToText(std::int32_t value);

} // namespace tobu::shell
