#pragma once
// One strength test of a series: the confining stress σ3 and the peak axial stress σ1, in
// MPa, with the name the user knows the specimen by.

#include <cstddef>
#include <string>
#include <vector>

namespace tobu::strength {

struct StrengthTest {
    double sigma3 = 0.0;
    double sigma1 = 0.0;
    std::string label; // may be empty
};

// How errors and warnings name a test: its label, or "test N" (N counted from 1).
std::string testName(const std::vector<StrengthTest>& tests, std::size_t index);

// Checks that every test is finite with σ1 > σ3 ≥ 0. Raises invalid procedure call naming
// the first test that breaks it, with its pair.
void checkTests(const std::vector<StrengthTest>& tests);

// Checks that a series can be fitted at all: at least 2 tests, and not every σ3 the same
// (no straight line through them could be told from another). Raises invalid procedure
// call saying which.
void checkSeries(const std::vector<StrengthTest>& tests);

} // namespace tobu::strength
