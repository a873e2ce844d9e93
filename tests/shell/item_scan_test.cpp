// The quick conversion of short decimals against std::from_chars, the correctly rounded
// conversion it stands in for: the same Single, bit for bit (the sign of zero too), and the
// same end, for hard cases near the points halfway between Singles and for random items.
#include "shell/item_scan.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tobu::shell::item_scan {
namespace {

// The item as the loader meets it: followed by a blank and more bytes, so that nothing ends
// early, or alone at the very end of the bytes.
::testing::AssertionResult readsAsFromChars(const std::string& text) {
    float expected = 0.0f;
    const bool negative = !text.empty() && text.front() == '-';
    const char* digits = text.data() + (negative || text.front() == '+');
    const auto [expectedEnd, error] = std::from_chars(digits, text.data() + text.size(), expected);
    if (error != std::errc{} || expectedEnd != text.data() + text.size())
        return ::testing::AssertionFailure() << text << " is no number from_chars reads whole";
    if (negative)
        expected = -expected;
    for (const std::string& bytes : {text + " 1 2 3 4 5 6 7 8 9 10 11", text}) {
        const ParsedItem item = parseItem(bytes.data(), bytes.data() + bytes.size());
        if (item.kind != ItemValue::Number ||
            std::bit_cast<std::uint32_t>(item.value) != std::bit_cast<std::uint32_t>(expected) ||
            item.end != bytes.data() + text.size())
            return ::testing::AssertionFailure()
                   << text << " reads as " << item.value << " (kind " << static_cast<int>(item.kind)
                   << ", " << item.end - bytes.data() << " characters), from_chars gives "
                   << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST(ShortDecimal, HardCasesReadAsFromCharsReadsThem) {
    const char* texts[] = {
        "0", "-0", "0.0", "-0.000", ".5", "5.", "+7", "000000000000001",
        // Halfway between two Singles, exactly: ties go to the even one.
        "16777217", "16777219", "33554434", "16777217.0", "16777217.000", "-16777219.00000", "0.5",
        "0.25", "0.125", "1.5", "8388607.5", "8388608.5",
        // Fifteen digits, the most the quick path takes, and sixteen, which it leaves.
        "999999999999999", "9999999999999999", "0.00000000000001", "1.00000000000000",
        "12345678.9012345", "0.000000000000001", "1.000000059604644", "1.000000059604645",
        // Near the largest Single and the smallest normal one.
        "340282346638528", "0.0000000000000117549435",
        // Data as lab files write it.
        "49.39088", "-273.15", "0.1", "0.2", "0.3", "1.1", "2.675", "101325.0"};
    for (const char* text : texts)
        EXPECT_TRUE(readsAsFromChars(text));
}

// Decimals of up to fifteen digits written right next to the points halfway between two
// Singles, a unit of the last digit below, on and above: where a quick product and the
// exact value could round apart.
TEST(ShortDecimal, DecimalsNextToHalfwayPointsReadAsFromCharsReadsThem) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<float> anywhere(1e-6f, 1e8f);
    for (int i = 0; i < 20000; ++i) {
        const float low = anywhere(random);
        const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
        const double halfway = (static_cast<double>(low) + static_cast<double>(high)) / 2;
        char buffer[64];
        const int precision = 9 + static_cast<int>(random() % 7); // 9 to 15 digits
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, halfway,
                                           std::chars_format::scientific, precision - 1);
        double near = 0.0;
        std::from_chars(buffer, written.ptr, near);
        // The same value in fixed notation, if it fits fifteen digits.
        const int exponent = static_cast<int>(std::floor(std::log10(near)));
        const int decimals = std::max(0, precision - 1 - exponent);
        if (exponent + 1 + decimals > 15)
            continue;
        const auto fixed =
            std::to_chars(buffer, buffer + sizeof buffer, near, std::chars_format::fixed, decimals);
        std::string text(buffer, fixed.ptr);
        ASSERT_TRUE(readsAsFromChars(text));
        // One unit of the last digit either way.
        for (const int step : {-1, 1}) {
            std::string nudged = text;
            std::size_t at = nudged.size();
            while (at-- > 0) {
                if (nudged[at] == '.')
                    continue;
                if (step > 0 && nudged[at] != '9') {
                    ++nudged[at];
                    break;
                }
                if (step < 0 && nudged[at] != '0') {
                    --nudged[at];
                    break;
                }
                nudged[at] = step > 0 ? '0' : '9';
            }
            if (at != std::string::npos) {
                ASSERT_TRUE(readsAsFromChars(nudged));
            }
        }
    }
}

TEST(ShortDecimal, RandomItemsReadAsFromCharsReadsThem) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const auto sign = random() % 4;
        if (sign == 0)
            text += '-';
        else if (sign == 1)
            text += '+';
        const int digits = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (point == digits)
            text += '.';
        ASSERT_TRUE(readsAsFromChars(text));
    }
}

} // namespace
} // namespace tobu::shell::item_scan
