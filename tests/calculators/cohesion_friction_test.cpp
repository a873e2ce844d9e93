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

TEST_P(CohesionFrictionExample, ShowsTheWorkedFigures) {
    const EnvelopeCase& c = GetParam();
    const CohesionFriction result = computeCohesionFriction(c.qu, c.slope);
    EXPECT_EQ(shell::formatNumber(result.cohesion, "####0.00"), c.cohesion);
    EXPECT_EQ(shell::formatNumber(result.frictionAngleDegrees, "####0.00"), c.angle);
}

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
    EXPECT_NEAR(result.frictionAngleDegrees, 29.9999975, 5e-8);
    EXPECT_NE(result.frictionAngleDegrees, 30.0);
}

TEST(ComputeCohesionFriction, SlopeMustBePositive) {
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, -1); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, 0); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, -0.5f); }), ErrorKind::InvalidCall);
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, -3); }), ErrorKind::InvalidCall);
}

TEST(ComputeCohesionFriction, SlopeSoLargeThatSinePhiRoundsToOneDividesByZero) {
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(100, 7e7f); }), ErrorKind::DivisionByZero);
    EXPECT_NO_THROW(computeCohesionFriction(100, 3e7f));
}

TEST(ComputeCohesionFriction, CohesionTooLargeForASingleIsAnOverflow) {
    EXPECT_EQ(errorKindOf([] { computeCohesionFriction(3e38f, 0.01f); }), ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::calculators
