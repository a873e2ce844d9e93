/*
 * Checks the conversions from text to Double, Single, Integer and Long, the isNumberText test that
 * agrees with them, and roundHalfEven. Accepted text is an optional sign, digits with at most one
 * point and at least one digit, and an optional exponent with digits, with blanks or tabs around
 * it. Text of any other shape is TypeMismatch in every conversion. A value past the target's range
 * is Overflow, and one too small for it becomes a zero that keeps its sign. The whole-number
 * conversions round halves to even, judged on the exact decimal rather than on a Double.
 */
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace tobu::shell {
namespace {

using test::errorKindOf;
using test::errorOf;

struct DoubleCase {
    std::string_view text;
    double value;
};

// An exponent far outside the Double range is still read. 1E-400 falls below the smallest Double
// and gives 0, and a zero stays 0 whatever its exponent, so neither is Overflow.
TEST(TextToDouble, ReadsEveryAcceptedForm) {
    const DoubleCase cases[] = {
        {" 1.5 ", 1.5},     {"\t-2", -2.0},       {"+3", 3.0},
        {".5", 0.5},        {"5.", 5.0},          {"1e5", 1e5},
        {"1E+05", 1e5},     {"-2.5e-3", -2.5e-3}, {"0", 0.0},
        {"007", 7.0},       {"12.3456", 12.3456}, {"  \t42\t  ", 42.0},
        {"-.25", -0.25},    {"+.5E1", 5.0},       {"0.1", 0.1},
        {"1e-310", 1e-310}, {"1E-400", 0.0},      {"0e999999999999999", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToDouble(c.text), c.value);
        EXPECT_TRUE(isNumberText(c.text));
    }
}

// Every text here fails isNumberText and all four conversions with the same kind. They include a
// lone point, sign or exponent, an exponent with no digits, hexadecimal, inf and nan, a d
// exponent, doubled signs, blanks inside the number, a line feed at either end and a non-ASCII
// character.
TEST(TextToDouble, RejectsEverythingElseAsTypeMismatch) {
    const std::string_view texts[] = {
        "",     " ",    "\t",  ".",        "e5",   "1e",  "1e+", "1.2.3", "1,5",
        "0x10", "inf",  "nan", "1d5",      "--1",  "+-1", "-",   "+",     "1 2",
        "1e5.", "1.5x", "- 1", "infinity", "1e 5", "\n1", "1\n", "١",
    };
    for (const auto text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(isNumberText(text));
        EXPECT_EQ(errorKindOf([&] { textToDouble(text); }), ErrorKind::TypeMismatch);
        EXPECT_EQ(errorKindOf([&] { textToSingle(text); }), ErrorKind::TypeMismatch);
        EXPECT_EQ(errorKindOf([&] { textToInteger(text); }), ErrorKind::TypeMismatch);
        EXPECT_EQ(errorKindOf([&] { textToLong(text); }), ErrorKind::TypeMismatch);
    }
}

// The detail quotes the text. Blank-only text counts as empty, so "  " gets the same wording as
// "".
TEST(TextToDouble, DetailNamesTheText) {
    EXPECT_EQ(errorOf([] { textToDouble(""); })->detail(), "the text is empty");
    EXPECT_EQ(errorOf([] { textToDouble("  "); })->detail(), "the text is empty");
    EXPECT_EQ(errorOf([] { textToDouble("abc"); })->detail(), "\"abc\" is not a number");
    // A decimal comma is told how the number is written.
    EXPECT_EQ(errorOf([] { textToSingle("1,5"); })->detail(),
              "\"1,5\" is not a number: the decimal mark is a full stop, \"1.5\"");
    EXPECT_EQ(errorOf([] { textToDouble("-2,5E3"); })->detail(),
              "\"-2,5E3\" is not a number: the decimal mark is a full stop, \"-2.5E3\"");
    // Commas that are not decimal marks give no such advice.
    EXPECT_EQ(errorOf([] { textToDouble("1,5,7"); })->detail(), "\"1,5,7\" is not a number");
    // A text of the right shape but past the range names the target type in its detail.
    EXPECT_EQ(errorOf([] { textToDouble("1e400"); })->detail(), "\"1e400\" does not fit a Double");
    EXPECT_EQ(errorOf([] { textToSingle("1e39"); })->detail(), "\"1e39\" does not fit a Single");
    EXPECT_EQ(errorOf([] { textToInteger("40000"); })->detail(),
              "\"40000\" does not fit an Integer");
    EXPECT_EQ(errorOf([] { textToLong("3e9"); })->detail(), "\"3e9\" does not fit a Long");
}

// A long text is quoted by its first 40 characters followed by three dots, so a 200-character text
// does not flood the detail.
TEST(TextToDouble, LongTextIsCutShortInTheDetail) {
    const std::string text(200, 'x');
    EXPECT_EQ(errorOf([&] { textToDouble(text); })->detail(),
              "\"" + std::string(40, 'x') + "...\" is not a number");
}

// The exponent may have 20 digits, far beyond any int, and still gives Overflow or zero rather
// than a wrong value. -1e-400 becomes a zero with its minus, and std::signbit is needed to see it
// because -0.0 == 0.0.
TEST(TextToDouble, TooLargeIsOverflowTooSmallIsZero) {
    EXPECT_EQ(errorKindOf([] { textToDouble("1e400"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { textToDouble("-1.8e308"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { textToDouble("1e99999999999999999999"); }), ErrorKind::Overflow);
    EXPECT_EQ(textToDouble("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(textToDouble("1e-99999999999999999999"), 0.0);
    const double negativeTiny = textToDouble("-1e-400");
    EXPECT_EQ(negativeTiny, 0.0);
    EXPECT_TRUE(std::signbit(negativeTiny));
}

TEST(TextToSingle, RoundsTheDecimalStraightToTheNearestSingle) {
    EXPECT_EQ(textToSingle("0.1"), 0.1f);
    EXPECT_EQ(textToSingle(" -2.5 "), -2.5f);
    // Halfway between two Singles by a hair above: a detour through the nearest Double
    // would land exactly on the tie and round to even, 1 instead of 1 + 2^-23.
    EXPECT_EQ(textToSingle("1.00000005960464477539062500001"), 1.0f + 0x1p-23f);
    // This decimal is exactly 1 + 2^-24, the halfway point, so the tie goes to the even Single, 1.
    EXPECT_EQ(textToSingle("1.000000059604644775390625"), 1.0f);
    // 1e-50 lies below the smallest Single and reads as 0, not as Overflow.
    EXPECT_EQ(textToSingle("1e-50"), 0.0f);
}

// 3.40282356e38 lies below the point halfway between the largest Single and 2^128, so it reads as
// the largest Single. 3.4028236e38 lies above that point and is Overflow.
TEST(TextToSingle, RangeEndsHalfwayPastTheLargestSingle) {
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(textToSingle("3.4028235e38"), largest);
    EXPECT_EQ(textToSingle("3.40282356e38"), largest);
    EXPECT_EQ(textToSingle("-3.40282356e38"), -largest);
    EXPECT_EQ(errorKindOf([] { textToSingle("3.4028236e38"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { textToSingle("-1e39"); }), ErrorKind::Overflow);
}

// The expected value is a 32-bit int, wide enough for both the Integer and the Long rows.
struct WholeCase {
    std::string_view text;
    std::int32_t value;
};

// Halves go to the even neighbour and everything else to the nearest. 25e-1 gives 2 and 35E-1
// gives 4, while 2.5000000000000000001 gives 3 because the decimal is judged exactly and not as
// the Double 2.5.
TEST(TextToInteger, RoundsHalvesToEven) {
    const WholeCase cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"2.4999", 2},
        {"2.5000000000000000001", 3},
        {"2.6", 3},
        {"-0.4", 0},
        {"0.49999999999999999999", 0},
        {" 17 ", 17},
        {"+9", 9},
        {"25e-1", 2},
        {"35E-1", 4},
        {".5", 0},
        {"5.", 5},
        {"1.5e1", 15},
        {"0.0000000001", 0},
        {"1e-99999999999", 0},
        {"0e99999999999", 0},
        {"000000000000000000000000123", 123},
        {"32767", 32767},
        {"32767.4", 32767},
        {"32766.5", 32766},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32767.5", -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToInteger(c.text), c.value);
    }
}

// Rounding comes before the range check. 32767.5 rounds to even 32768 and overflows, while
// -32768.5 rounds to -32768 and fits, as the previous test shows. -32768.50001 rounds away to
// -32769.
TEST(TextToInteger, OutsideItsRangeIsOverflow) {
    const std::string_view texts[] = {"32767.5", "32768", "-32768.50001",           "-32769",
                                      "1e5",     "1e400", "99999999999999999999999"};
    for (const auto text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorKindOf([&] { textToInteger(text); }), ErrorKind::Overflow);
    }
}

// Long here spans -2147483648 to 2147483647 and rounds halves to even before its range check.
// 2147483647.5 rounds up to 2147483648 and is Overflow.
TEST(TextToLong, RoundsHalvesToEvenWithinItsRange) {
    const WholeCase cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"100000", 100000},
        {"2147483647", 2147483647},
        {"2147483647.4", 2147483647},
        {"2147483646.5", 2147483646},
        {"-2147483648.5", std::numeric_limits<std::int32_t>::min()},
        {"1.5e9", 1500000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToLong(c.text), c.value);
    }
    const std::string_view tooLarge[] = {"2147483647.5", "2147483648", "-2147483649",
                                         "1e10",         "1e19",       "1e400"};
    for (const auto text : tooLarge) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorKindOf([&] { textToLong(text); }), ErrorKind::Overflow);
    }
}

struct RoundCase {
    double value;
    std::int64_t whole;
};

// roundHalfEven maps a Double to a 64-bit whole number, and -0.5 and -0.0 both give 0.
// 4503599627370495.5 is the largest half a Double holds exactly, so it goes up to even. -2^63, and
// 2^63 - 1024, the largest Double below 2^63, convert exactly.
TEST(RoundHalfEven, GoesToTheEvenNeighbourOnExactHalves) {
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {-0.0, 0},
        {1e15 + 0.5, 1000000000000000},
        {4503599627370495.5, 4503599627370496},
        {-0x1p63, std::numeric_limits<std::int64_t>::min()},
        {0x1p63 - 1024.0, 9223372036854774784},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfEven(c.value), c.whole);
    }
}

// 2^63 is one past the largest 64-bit integer and -2^64 is far below the smallest, so both
// overflow, as do infinities and NaN.
TEST(RoundHalfEven, NonFiniteOrBeyond64BitsIsOverflow) {
    const double values[] = {0x1p63,
                             -0x1p64,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(errorKindOf([&] { roundHalfEven(value); }), ErrorKind::Overflow);
    }
}

} // namespace
} // namespace tobu::shell
