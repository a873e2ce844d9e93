#pragma once
// How the 3D stress window shows a figure: formatNumber with "####0.00".

#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tobu::test {

inline ::testing::AssertionResult shows(double value, std::string_view text) {
    const std::string shown = shell::formatNumber(value, "####0.00");
    if (shown == text)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " shows as " << shown << ", not " << text;
}

} // namespace tobu::test
