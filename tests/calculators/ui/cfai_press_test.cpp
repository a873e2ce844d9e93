/*
 * Runs the cfai window through runPress: it sets qu in Text1 and the slope in Text2, then presses
 * Command1. Each case compares the exit status and the printed lines. A success prints a
 * "field<TAB>text" line per result, and a failure prints one "!error" line and exits with status
 * 1.
 */
#include "support/press_run.h"

#include <gtest/gtest.h>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// One press: its test name, the texts for qu and Slope, the expected exit status and the expected
// printed lines.
struct PressCase {
    const char* name;
    const char* qu;
    const char* slope;
    int exitStatus;
    Lines lines;
};

class CfaiPress : public testing::TestWithParam<PressCase> {};

TEST_P(CfaiPress, PrintsWhatGoDid) {
    const PressCase& c = GetParam();
    const auto outcome = runPress(
        {"cfai", std::string("Text1=") + c.qu, std::string("Text2=") + c.slope, "Command1"});
    // errorText is streamed only to explain a mismatch in the exit status.
    EXPECT_EQ(outcome.exitStatus, c.exitStatus) << outcome.errorText;
    EXPECT_EQ(outcome.lines, c.lines);
}

// The expected figures fit cohesion = qu/(2·√slope) and sin φ = (slope − 1)/(slope + 1). Slope 3
// gives 100/3.464 = 28.87 and sin φ = 0.5, so 30.00°. Slope -2 gives −3/−1 = 3, outside any sine,
// so it is an invalid argument rather than a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Press, CfaiPress,
    testing::Values(
        PressCase{"SlopeThree", "100", "3", 0, {"Text3\t28.87", "Text4\t30.00"}},
        PressCase{"SlopeFour", "150", "4", 0, {"Text3\t37.50", "Text4\t36.87"}},
        PressCase{"SlopeOne", "100", "1", 0, {"Text3\t50.00", "Text4\t0.00"}},
        PressCase{"SlopeOneHalf", "100", "0.5", 0, {"Text3\t70.71", "Text4\t-19.47"}},
        PressCase{"SlopeMinusOne",
                  "100",
                  "-1",
                  1,
                  {"!error division by zero: the field Slope: -1 is negative, but the slope must "
                   "be positive: sin φ = (slope - 1)/(slope + 1) divides by zero"}},
        PressCase{"SlopeZero",
                  "100",
                  "0",
                  1,
                  {"!error division by zero: the field Slope: 0 is not positive, but the slope "
                   "must be positive: sin φ = (slope - 1)/(slope + 1) would be -1, a friction "
                   "angle of -90°, whose tangent sin φ/cos φ divides by zero"}},
        PressCase{"SlopeVeryLarge",
                  "100",
                  "1e8",
                  1,
                  {"!error division by zero: the field Slope: 1E+08 is too large: sin φ = (slope "
                   "- 1)/(slope + 1) rounds to 1 as a Single, a friction angle of 90°, whose "
                   "tangent sin φ/cos φ divides by zero"}},
        PressCase{"NegativeSlope",
                  "100",
                  "-2",
                  1,
                  {"!error invalid procedure call or argument: the field Slope: -2 is negative, "
                   "but the slope must be positive: sin φ = (slope - 1)/(slope + 1) would be 3, "
                   "beyond the ±1 of any sine"}},
        PressCase{
            "EmptyQu", "", "3", 1, {"!error type mismatch: the field qu: the text is empty"}}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

} // namespace
} // namespace tobu::test
