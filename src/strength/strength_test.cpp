/*
 * Checks a series of strength tests before any fit. checkTests looks at each test on its own and
 * checkSeries at the series as a whole, and both raise an invalid-call error that names the
 * offending test through testName.
 */
#include "strength/strength_test.h"

#include "shell/round_trip_text.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cmath>

namespace tobu::strength {

std::string testName(const std::vector<StrengthTest>& tests, std::size_t index) {
    const std::string& label = tests.at(index).label;
    // An unlabelled test is numbered from 1, so the test at index 0 is named "test 1".
    return label.empty() ? "test " + std::to_string(index + 1) : label;
}

void checkTests(const std::vector<StrengthTest>& tests) {
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const StrengthTest& test = tests[i];
        if (!std::isfinite(test.sigma3) || !std::isfinite(test.sigma1))
            throw shell::RunTimeError(shell::ErrorKind::InvalidCall,
                                      testName(tests, i) + ": σ3 and σ1 must be finite numbers");
        const char* broken = nullptr;
        // The negative-σ3 check comes first, so a pair σ3 = −1, σ1 = −2 is reported for σ3 alone.
        if (test.sigma3 < 0.0)
            broken = "σ3 must not be negative";
        else if (!(test.sigma1 > test.sigma3))
            broken = "σ1 must be greater than σ3";
        if (broken)
            throw shell::RunTimeError(
                shell::ErrorKind::InvalidCall,
                testName(tests, i) + " (σ3 = " + shell::roundTripText(test.sigma3) +
                    " MPa, σ1 = " + shell::roundTripText(test.sigma1) + " MPa): " + broken);
    }
}

void checkSeries(const std::vector<StrengthTest>& tests) {
    if (tests.size() < 2)
        throw shell::RunTimeError(shell::ErrorKind::InvalidCall,
                                  "an envelope needs at least 2 tests, and " +
                                      std::to_string(tests.size()) + " were given");
    // The comparison is exact, so σ3 values of 5 and 5.0000001 count as different and the series
    // passes.
    const bool oneSigma3 = std::all_of(tests.begin(), tests.end(), [&](const StrengthTest& t) {
        return t.sigma3 == tests.front().sigma3;
    });
    if (oneSigma3)
        throw shell::RunTimeError(
            shell::ErrorKind::InvalidCall,
            "every test has σ3 = " + shell::roundTripText(tests.front().sigma3) +
                " MPa: an envelope needs tests at different σ3");
}

} // namespace tobu::strength
