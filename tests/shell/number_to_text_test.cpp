/*
 * Checks numberToText, which writes a Double with up to fifteen significant digits, a Single with
 * up to seven, and a 16- or 32-bit whole number with all its digits. Plain notation holds while
 * the rounded value needs no more digits than that and is at least 0.0001. Otherwise the text
 * becomes a mantissa and an E with a sign and at least two exponent digits. Trailing zeros and a
 * bare point are dropped, negative zero shows as 0, and non-finite values are Overflow.
 */
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace tobu::shell {
namespace {

using test::errorKindOf;

struct DoubleText {
    double value;
    std::string_view text;
};

// The choice of notation follows rounding: 999999999999999.9 rounds to sixteen digits,
// 1000000000000000, so it shows as 1E+15.
TEST(NumberToText, DoublesShowUpToFifteenDigits) {
    const DoubleText cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {-0.25, "-0.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-2.5e-7, "-2.5E-07"},
        {0.00012345678901234567, "0.000123456789012346"},
        {999999999999999.9, "1E+15"},
        {1e100, "1E+100"},
        {1.5e-300, "1.5E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberToText(c.value), c.text);
    }
}

struct SingleText {
    float value;
    std::string_view text;
};

// 9999999.5f rounds at seven digits to 10000000, which needs eight, so it shows as 1E+07.
TEST(NumberToText, SinglesShowUpToSevenDigits) {
    const SingleText cases[] = {
        {0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {0.1f, "0.1"},
        {-12.5f, "-12.5"},
        {0.00001f, "1E-05"},
        {9999999.5f, "1E+07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberToText(c.value), c.text);
    }
}

TEST(NumberToText, WholeNumbersShowTheirDigits) {
    EXPECT_EQ(numberToText(std::int16_t{0}), "0");
    EXPECT_EQ(numberToText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(numberToText(std::int16_t{32767}), "32767");
    EXPECT_EQ(numberToText(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(numberToText(std::int32_t{1000000}), "1000000");
}

// Each value needs at most fifteen significant digits, so its text reads back as the same Double.
// 1.0 / 3.0, whose text is 0.333333333333333, would not.
TEST(NumberToText, TextReadsBackAsTheSameDigits) {
    const double values[] = {12.5, -0.25, 1e-5, 1e15, 123456789012345, 6.02214076e23};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(textToDouble(numberToText(value)), value);
    }
}

TEST(NumberToText, InfinityAndNanAreOverflow) {
    EXPECT_EQ(errorKindOf([] { numberToText(std::numeric_limits<double>::infinity()); }),
              ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { numberToText(std::numeric_limits<float>::quiet_NaN()); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::shell
