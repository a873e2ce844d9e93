/*
 * Checks formatNumber, which writes a Double, a Single or an optional Double as text following a
 * pattern of hashes, zeros, a point and an optional exponent part. Table tests pass each row
 * through expectFormats, and the other tests call formatNumber directly. The value is first cut to
 * fifteen significant digits (seven for a Single), and only then rounded to the pattern's
 * decimals, with halves going away from zero. The tests also pin down carries into a new digit,
 * the sign of zero and of values that round to zero, and the error kinds for non-finite values and
 * unknown patterns.
 */
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tobu::shell {
namespace {

using test::errorKindOf;

// One table row: the value, the pattern and the exact text expected. The views point at string
// literals, so rows never dangle.
struct FormatCase {
    double value;
    std::string_view pattern;
    std::string_view text;
};

// The SCOPED_TRACE adds the value and pattern to any failing expectation. Without it, a loop over
// a table reports only the line of the EXPECT_EQ.
void expectFormats(const FormatCase& c) {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.pattern);
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.text);
}

// A 0 forces a digit in its place and a # does not, yet the point is always written. So 0.5 under
// #.### gives .5, 1 gives "1.", and 0 gives a bare point; hashes after the point also drop
// trailing zeros, as 2.5 under ####.#### shows.
TEST(FormatNumber, FixedPatternsGiveTheirListedTexts) {
    const FormatCase cases[] = {
        {0, "####0.000", "0.000"},
        {12.3456, "####0.000", "12.346"},
        {-12.3456, "####0.000", "-12.346"},
        {0.0005, "####0.000", "0.001"},
        {-0.0004, "####0.000", "-0.000"},
        {1234567.8, "####0.000", "1234567.800"},
        {0, "####0.00", "0.00"},
        {12.3456, "####0.00", "12.35"},
        {2.675, "####0.00", "2.68"},
        {0.005, "####0.00", "0.01"},
        {-22.5, "####0.00", "-22.50"},
        {0, "#0.00000", "0.00000"},
        {12.3456, "#0.00000", "12.34560"},
        {-0.0004, "#0.00000", "-0.00040"},
        {0.0005, "####0.0000000", "0.0005000"},
        {12.3456, "####0.0000000", "12.3456000"},
        {12.3456, "####0.00000000", "12.34560000"},
        {1.23456, "#.###", "1.235"},
        {0.5, "#.###", ".5"},
        {1, "#.###", "1."},
        {0, "#.###", "."},
        {1.0 / 3.0, "####.####", ".3333"},
        {2.5, "####.####", "2.5"},
        {2, "####.####", "2."},
        {-1.25, "####.####", "-1.25"},
        {123456.78912, "####.####", "123456.7891"},
        {0, "####.####", "."},
    };
    for (const auto& c : cases)
        expectFormats(c);
}

// Hashes before the point only make room for digits: every integer digit is written however many
// hashes there are. 99999.995 checks this where rounding could add a sixth integer digit.
TEST(FormatNumber, HashesBeforeThePointNeverChangeTheText) {
    const double values[] = {0, 12.3456, 2.675, 0.005, -22.5, -0.0004, 1234567.8, 99999.995};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(formatNumber(value, "###0.00"), formatNumber(value, "####0.00"));
        EXPECT_EQ(formatNumber(value, "####0.00000"), formatNumber(value, "#0.00000"));
    }
}

// A Single keeps seven significant digits before the pattern rounds. 0.1f therefore shows as
// 0.10000000 rather than its stored binary digits, and 16777217.0f, stored as 16777216, becomes
// 1677722 and then a padding zero.
TEST(FormatNumber, SinglesShowAtMostSevenDigits) {
    EXPECT_EQ(formatNumber(1234.567f, "####0.0000000"), "1234.5670000");
    EXPECT_EQ(formatNumber(0.1f, "####0.00000000"), "0.10000000");
    EXPECT_EQ(formatNumber(0.1f, "####0.000"), "0.100");
    EXPECT_EQ(formatNumber(16777217.0f, "####0.00"), "16777220.00");
    EXPECT_EQ(formatNumber(-0.0004f, "####0.000"), "-0.000");
    EXPECT_EQ(formatNumber(12345.0f, "0.000E+00"), "1.235E+04");
    // As a Double, the Single nearest 0.1 shows its stored digits.
    EXPECT_EQ(formatNumber(static_cast<double>(0.1f), "####0.00000000"), "0.10000000");
    // Widened to a Double, the value gets fifteen digits, 0.100000001490116, and thirteen decimals
    // round that to 0.1000000014901.
    EXPECT_EQ(formatNumber(static_cast<double>(0.1f), "####0.0000000000000"), "0.1000000014901");
}

// The case of the E follows the pattern, and the exponent keeps its sign with at least two digits,
// more as in E+300 and E-324. A carry in the mantissa, as 9.9996 to 1.000E+01, raises the
// exponent.
TEST(FormatNumber, ScientificPatterns) {
    const FormatCase cases[] = {
        {12345, "0.000E+00", "1.235E+04"},
        {0.00012345, "0.000E+00", "1.235E-04"},
        {-0.5, "0.000E+00", "-5.000E-01"},
        {9.9996, "0.000E+00", "1.000E+01"},
        {0, "0.000E+00", "0.000E+00"},
        {12345, "0.000e+00", "1.235e+04"},
        {-0.5, "0.000e+00", "-5.000e-01"},
        {0, "0.000e+00", "0.000e+00"},
        {1, "0.000E+00", "1.000E+00"},
        {-9.99949, "0.000E+00", "-9.999E+00"},
        {1e300, "0.000E+00", "1.000E+300"},
        {-2.5e-308, "0.000e+00", "-2.500e-308"},
        {4.9406564584124654e-324, "0.000E+00", "4.941E-324"},
        {std::numeric_limits<double>::max(), "0.000E+00", "1.798E+308"},
    };
    for (const auto& c : cases)
        expectFormats(c);
}

TEST(FormatNumber, RoundingCarriesIntoANewDigit) {
    const FormatCase cases[] = {
        {9.9996, "####0.000", "10.000"},
        {-99.995, "####0.00", "-100.00"},
        {0.99995, "#.####", "1."},
        {0.00005, "####.####", ".0001"},
        {0.00004999, "####.####", "."},
        {-0.00004, "####.####", "-."},
        {999999.9999999, "####0.000", "1000000.000"},
    };
    for (const auto& c : cases)
        expectFormats(c);
}

// Only the fifteen-digit text is rounded to the pattern. 2.0 / 3.0 is first 0.666666666666667,
// giving 0.66666667, and 0.1 + 0.2 becomes 0.300000000000000 before sixteen decimals pad it with
// zeros.
TEST(FormatNumber, FifteenDigitsComeFirstThenThePatternRounds) {
    const FormatCase cases[] = {
        // 1.0049999999999999 as stored; its 15 digits are 1.00500000000000.
        {1.005, "####0.00", "1.01"},
        {0.125, "####0.00", "0.13"},
        {-0.125, "####0.00", "-0.13"},
        {1.0 / 3.0, "####0.00000000", "0.33333333"},
        {2.0 / 3.0, "####0.00000000", "0.66666667"},
        {0.1 + 0.2, "####0.0000000000000000", "0.3000000000000000"},
    };
    for (const auto& c : cases)
        expectFormats(c);
}

// -0.0 prints without a sign in every kind of pattern, but -1e-300 is a true negative and keeps
// its minus even though every digit shown is 0.
TEST(FormatNumber, NegativeZeroShowsAsZeroButARoundedNegativeKeepsItsSign) {
    EXPECT_EQ(formatNumber(-0.0, "####0.000"), "0.000");
    EXPECT_EQ(formatNumber(-0.0, "#.###"), ".");
    EXPECT_EQ(formatNumber(-0.0, "0.000E+00"), "0.000E+00");
    EXPECT_EQ(formatNumber(-0.0f, "####0.00"), "0.00");
    EXPECT_EQ(formatNumber(-1e-300, "####0.000"), "-0.000");
}

// The integer part has no digit limit. 1e300 writes its fifteen significant digits, a 1 and zeros,
// then zeros up to 301 digits. The largest Double under ####.#### is 309 integer digits plus the
// point, 310 characters, because the hashes show no zero decimals.
TEST(FormatNumber, HugeValuesStillWriteEveryIntegerDigit) {
    const std::string text = formatNumber(1e300, "####0.00");
    EXPECT_EQ(text, "1" + std::string(300, '0') + ".00");
    EXPECT_EQ(formatNumber(-123456789012345678.0, "#.###"), "-123456789012346000.");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::max(), "####.####").size(), 310u);
}

// An optional with no value gives the empty string under any pattern instead of an error.
TEST(FormatNumber, ANeverAssignedResultIsEmpty) {
    EXPECT_EQ(formatNumber(std::optional<double>{}, "####0.00"), "");
    EXPECT_EQ(formatNumber(std::optional<double>{}, "0.000E+00"), "");
    EXPECT_EQ(formatNumber(std::optional<double>{2.675}, "####0.00"), "2.68");
}

// Infinity and NaN raise Overflow for both kinds of pattern and for a Single as well, so no text
// is ever produced for them.
TEST(FormatNumber, InfinityAndNanNeverReachAText) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(errorKindOf([&] { formatNumber(value, "####0.00"); }), ErrorKind::Overflow);
        EXPECT_EQ(errorKindOf([&] { formatNumber(value, "0.000E+00"); }), ErrorKind::Overflow);
        EXPECT_EQ(errorKindOf([&] { formatNumber(static_cast<float>(value), "####0.00"); }),
                  ErrorKind::Overflow);
    }
}

// Each of these is InvalidCall: the empty pattern, grouping commas, an exponent without a sign, an
// unknown character, two zeros before the point in scientific form, and an exponent alone.
TEST(FormatNumber, AnUnknownPatternIsAnInvalidCall) {
    const std::string_view patterns[] = {"", "#,##0.00", "0.000E00", "0.0x", "00.000E+00", "E+00"};
    for (const auto pattern : patterns) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(errorKindOf([&] { formatNumber(1.0, pattern); }), ErrorKind::InvalidCall);
    }
}

} // namespace
} // namespace tobu::shell
