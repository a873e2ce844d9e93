#include "shell/decimal_digits.h"
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tobu::shell {
namespace {

std::string shown(const DecimalDigits& number) {
    return std::string(number.negative ? "-" : "") +
           std::string(number.digits.data(), static_cast<std::size_t>(number.count)) + "e" +
           std::to_string(number.exponent);
}

// The fast digits must be exactly the correctly rounded ones, for every count of digits the
// program asks for and a few more.
template <class Floating> void expectSameAsExact(Floating value) {
    for (int significant = 1; significant <= 17; ++significant) {
        const std::string fast = shown(decimalDigits(value, significant));
        const std::string exact = shown(exactDecimalDigits(value, significant));
        ASSERT_EQ(fast, exact) << std::hexfloat << value << " to " << significant << " digits";
    }
}

// Values where rounding is hardest: exact halves in binary, decimal halves that binary
// cannot hold, nines that carry into a new first digit, powers of ten, the ends of the
// ranges and subnormals.
TEST(DecimalDigits, HardValuesAreTheExactDigits) {
    const double doubles[] = {
        0.5, 1.5, 2.5, 0.125, 2.675, 1.005, 0.045, 1.0000000000000002, 0.99999999999999989, 9.5,
        99.5, 999999.5, 9.9999999999999995e22, 1e22, 1e23, 1e-5, 123456789012345.6,
        0.30000000000000004, 5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
        4503599627370495.5, -0.049999999999999996, -1234.5678, 0.0012345, 7.0e-9,
        // Binary fractions end in a 5: each is a tie at one count.
        6.103515625e-05, 1.1920928955078125e-07, 0.15625,
        // Around 2^52 and 2^53, where the scaled value stops having
        // a fraction.
        4503599627370496.0, 4503599627370497.0, 9007199254740991.0, 9007199254740992.0,
        1.0000000000000004, 0.3};
    for (const double value : doubles) {
        expectSameAsExact(value);
        expectSameAsExact(-value);
    }
    const float singles[] = {0.5f,  2.5f,       0.125f,        9.999999f, 9.9999995f,
                             1e-5f, 16777216.f, 3.4028235e38f, 1e-45f,    1.17549435e-38f,
                             0.1f,  12345.67f,  0.0012345f};
    for (const float value : singles) {
        expectSameAsExact(value);
        expectSameAsExact(-value);
    }
}

// Random bit patterns over the whole range, and values of the sizes lab data have.
TEST(DecimalDigits, RandomValuesAreTheExactDigits) {
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 10000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0)
            expectSameAsExact(value);
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(single) && single != 0)
            expectSameAsExact(single);
        // Two decimals typed or measured, as a test record holds them.
        const double typed = static_cast<double>(random() % 2000000) / 100.0 - 10000.0;
        if (typed != 0) {
            expectSameAsExact(typed);
            expectSameAsExact(static_cast<float>(typed));
        }
    }
}

constexpr std::string_view kPatterns[] = {"####0.000",
                                          "####0.00",
                                          "###0.00",
                                          "#0.00000",
                                          "####0.00000",
                                          "####0.0000000",
                                          "####0.00000000",
                                          "0.000E+00",
                                          "0.000e+00",
                                          "#.###",
                                          "####.####",
                                          "0",
                                          "#",
                                          "0.0",
                                          "#.#################"};

// Every display pattern gives, by its quick path, the text of the general path on the exact
// digits: plot files stay byte for byte what they were.
// Appended to a text, the same text follows it.
template <class Floating> void expectSameText(Floating value, int significant) {
    for (const std::string_view pattern : kPatterns) {
        const std::string exact =
            formatDecimalDigits(exactDecimalDigits(value, significant), pattern);
        ASSERT_EQ(formatNumber(value, pattern), exact)
            << std::hexfloat << value << " by " << pattern;
        std::string appended = "1 ";
        appendNumber(appended, value, DisplayPattern(pattern));
        ASSERT_EQ(appended, "1 " + exact) << std::hexfloat << value << " by " << pattern;
    }
}

TEST(DecimalDigits, QuickPatternsGiveTheTextOfTheExactDigits) {
    std::mt19937_64 random(1213);
    const double hard[] = {0.5,
                           0.005,
                           0.0049999999999999999,
                           2.675,
                           0.125,
                           9.9995,
                           99999.995,
                           0.00000005,
                           1234567.0000005,
                           1e15,
                           1e19,
                           1e20,
                           123456789012345.67,
                           0.045,
                           4.5e-9,
                           5e-9};
    for (const double value : hard) {
        expectSameText(value, 15);
        expectSameText(-value, 15);
        expectSameText(static_cast<float>(value), 7);
        expectSameText(-static_cast<float>(value), 7);
    }
    expectSameText(-0.0, 15);
    expectSameText(0.0f, 7);
    // Values whose figure lies at or next to a half of the pattern's last place, where the
    // significant digits decide the rounding: a few ulps and a few units of the 15th digit
    // either side of the written halves 0.5, 12.345, 0.0000005 and their neighbours.
    for (const double half : {0.5, 12.345, 1234.565, 0.0000005, 99.995, 0.00049999995}) {
        for (int ulps = -3; ulps <= 3; ++ulps) {
            double value = half;
            for (int i = 0; i < std::abs(ulps); ++i)
                value = std::nextafter(value, ulps < 0 ? 0.0 : 1e300);
            for (const double digit15 : {-2e-15, -1e-15, 0.0, 1e-15, 2e-15}) {
                expectSameText(value * (1.0 + digit15), 15);
                expectSameText(-value * (1.0 + digit15), 15);
                expectSameText(static_cast<float>(value * (1.0 + digit15 * 1e8)), 7);
            }
        }
    }
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            expectSameText(value, 15);
        // Lab-sized figures: a few units with up to nine decimals, of either sign.
        const double lab = (static_cast<double>(random() % 4000000001) - 2000000000.0) /
                           std::pow(10.0, static_cast<double>(random() % 10));
        expectSameText(lab, 15);
        expectSameText(static_cast<float>(lab), 7);
    }
}

} // namespace
} // namespace tobu::shell
