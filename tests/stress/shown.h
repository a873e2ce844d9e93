#pragma once
// How the 3D stress window shows a figure: "####0.00".

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace tobu::test {

// Until the shared number formatting is available this checks that the value lies within
// half a unit of the second decimal of the expected text, which fixes the digits shown.
inline ::testing::AssertionResult shows(double value, std::string_view text) {
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    if (std::fabs(value - expected) < 0.005)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " does not show as " << text;
}

} // namespace tobu::test
