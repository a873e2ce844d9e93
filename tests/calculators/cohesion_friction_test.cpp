/*
 * Tests computeCohesionFriction, which turns qu and the slope of the envelope into a cohesion and
 * a friction angle. The failure details give the sine as sin φ = (slope − 1)/(slope + 1). Worked
 * cases are compared as "####0.00" texts, the angle is checked to keep the rounding of a float φ,
 * and slopes with no angle are checked for the error kind and detail each raises.
 */
#include "calculators/cohesion_friction.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace tobu::calculators {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

struct EnvelopeCase {
    const char* name;
    float qu, slope;
    const char* cohesion; // as "####0.00" shows them
    const char* angle;
};

class CohesionFrictionExample : public testing::TestWithParam<EnvelopeCase> {};

// Comparing formatted texts rather than floats keeps the float rounding checked in the next test
// out of these cases.
TEST_P(CohesionFrictionExample, ShowsTheWorkedFigures) {
    const EnvelopeCase& c = GetParam();
    const CohesionFriction result = computeCohesionFriction(c.qu, c.slope);
    EXPECT_EQ(shell::formatNumber(result.cohesion, "####0.00"), c.cohesion);
    EXPECT_EQ(shell::formatNumber(result.frictionAngleDegrees, "####0.00"), c.angle);
}

// For slope 3, sin φ = 2/4 = 0.5 and φ = 30°. The cohesions agree with qu/(2√slope): 100/(2·1.732)
// = 28.87. A slope of 0.5 gives sin φ = −1/3 and a negative angle of −19.47°.
INSTANTIATE_TEST_SUITE_P(
    ComputeCohesionFriction, CohesionFrictionExample,
    testing::Values(EnvelopeCase{"SlopeThree", 100, 3, "28.87", "30.00"},
                    EnvelopeCase{"SlopeFour", 150, 4, "37.50", "36.87"},
                    EnvelopeCase{"SlopeOne", 100, 1, "50.00", "0.00"},
                    EnvelopeCase{"SlopeBelowOne", 100, 0.5f, "70.71", "-19.47"}),
    [](const testing::TestParamInfo<EnvelopeCase>& info) { return info.param.name; });

TEST(ComputeCohesionFriction, AngleComesFromTheStoredSingle) {
    // φ is stored as the Single 0.52359879 rad, so the angle is 29.9999975°, not 30.
    const CohesionFriction result = computeCohesionFriction(100, 3);
    // The tolerance of 5e-8 is small enough to tell 29.9999975 apart from 30.
    EXPECT_NEAR(result.frictionAngleDegrees, 29.9999975, 5e-8);
    EXPECT_NE(result.frictionAngleDegrees, 30.0);
}

struct SlopeCase {
    const char* name;
    float slope;
    ErrorKind kind;
    const char* detail;
};

class SlopeWithoutAngle : public testing::TestWithParam<SlopeCase> {};

// Each failure keeps the kind the envelope formula raises, and says what the slope gives.
TEST_P(SlopeWithoutAngle, SaysWhatTheSlopeGives) {
    const SlopeCase& c = GetParam();
    const auto error = test::errorOf([&] { computeCohesionFriction(100, c.slope); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), c.kind);
    EXPECT_EQ(error->detail(), c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    ComputeCohesionFriction, SlopeWithoutAngle,
    testing::Values(
        SlopeCase{"MinusOne", -1, ErrorKind::DivisionByZero,
                  "-1 is negative, but the slope must be positive: sin φ = (slope - 1)/(slope + "
                  "1) divides by zero"},
        SlopeCase{"Zero", 0, ErrorKind::DivisionByZero,
                  "0 is not positive, but the slope must be positive: sin φ = (slope - 1)/(slope "
                  "+ 1) would be -1, a friction angle of -90°, whose tangent sin φ/cos φ divides "
                  "by zero"},
        SlopeCase{"MinusAHalf", -0.5f, ErrorKind::InvalidCall,
                  "-0.5 is negative, but the slope must be positive: sin φ = (slope - 1)/(slope + "
                  "1) would be -3, beyond the ±1 of any sine"},
        SlopeCase{"MinusThree", -3, ErrorKind::InvalidCall,
                  "-3 is negative, but the slope must be positive: sin φ = (slope - 1)/(slope + "
                  "1) would be 2, beyond the ±1 of any sine"},
        // sin φ rounds to 1 as a float from a slope of 2^26 − 1 up.
        SlopeCase{"SoLargeThatSinePhiRoundsToOne", 7e7f, ErrorKind::DivisionByZero,
                  "7E+07 is too large: sin φ = (slope - 1)/(slope + 1) rounds to 1 as a Single, "
                  "a friction angle of 90°, whose tangent sin φ/cos φ divides by zero"}),
    [](const testing::TestParamInfo<SlopeCase>& info) { return info.param.name; });

TEST(ComputeCohesionFriction, ALargeSlopeBelowTheLimitHasAnAngle) {
    EXPECT_NO_THROW(computeCohesionFriction(100, 3e7f));
    // 67108860 is the largest float below 2^26, since floats there are 4 apart, and it still has
    // an angle. 67108864, which is 2^26, does not.
    EXPECT_NO_THROW(computeCohesionFriction(100, 67108860.0f));
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, 67108864.0f); }),
              ErrorKind::DivisionByZero);
}

TEST(ComputeCohesionFriction, CohesionTooLargeForASingleIsAnOverflow) {
    // By the formula the cases agree with, 3e38/(2·√0.01) = 1.5e39, which is beyond the largest
    // float.
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(3e38f, 0.01f); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::calculators
