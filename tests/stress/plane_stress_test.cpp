/*
 * Checks computePlaneStress, which gives a plane state's principal stresses sig1 and sig2 and its
 * angle alpha, and rotatePlaneStress, which gives the components on axes turned by an angle.
 * Results are compared as text through formatNumber: three decimals for stresses, two for angles
 * and for the rotated shear. A tiny negative residue therefore shows as -0.00. Here an angle of
 * exactly 90 degrees is kept, while 112.5 folds onto -67.5.
 */
#include "shell/number_text.h"
#include "stress/plane_stress.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tobu::stress {
namespace {

using shell::formatNumber;

struct PrincipalCase {
    double sigx, sigy, tauxy;
    const char *sig1, *sig2, *alpha;
};

class PlaneStressTable : public ::testing::TestWithParam<PrincipalCase> {};

// The format strings fix the decimals the expected strings must match: three for the stresses, two
// for alpha.
TEST_P(PlaneStressTable, ShowsThePrincipalStressesAndAngle) {
    const auto& c = GetParam();
    const PlanePrincipal p = computePlaneStress({c.sigx, c.sigy, c.tauxy});
    EXPECT_EQ(formatNumber(p.sig1, "####0.000"), c.sig1);
    EXPECT_EQ(formatNumber(p.sig2, "####0.000"), c.sig2);
    EXPECT_EQ(formatNumber(p.alpha, "####0.00"), c.alpha);
}

// Worked examples: (0, 10, 5) has centre 5 and radius hypot(5, 5) = 7.071, giving 12.071 and
// −2.071, and tan 2α = 10 / −10 gives 2α = 135, so 67.5. (−20, −50, 10) has centre −35 and radius
// √325 = 18.028, and 2α = atan(20 / 30) = 33.69, so 16.85.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneStressTable,
                         ::testing::Values(PrincipalCase{10, 0, 0, "10.000", "0.000", "0.00"},
                                           // exactly 90 degrees is kept, not folded
                                           PrincipalCase{0, 10, 0, "10.000", "0.000", "90.00"},
                                           PrincipalCase{5, 5, 3, "8.000", "2.000", "45.00"},
                                           PrincipalCase{5, 5, -3, "8.000", "2.000", "-45.00"},
                                           PrincipalCase{5, 5, 0, "5.000", "5.000", "0.00"},
                                           PrincipalCase{0, 10, 5, "12.071", "-2.071", "67.50"},
                                           // 112.5 degrees folds onto -67.5
                                           PrincipalCase{0, 10, -5, "12.071", "-2.071", "-67.50"},
                                           PrincipalCase{10, 0, 5, "12.071", "-2.071", "22.50"},
                                           PrincipalCase{-20, -50, 10, "-16.972", "-53.028",
                                                         "16.85"}),
                         [](const auto& info) {
                             // Names come from the three inputs, so no two cases may share a
                             // triple.
                             return test::caseName(info.param.sigx, info.param.sigy,
                                                   info.param.tauxy);
                         });

TEST(PlaneStress, ExactlyNinetyDegreesIsNotFolded) {
    // An exact comparison confirms the unfolded angle is exactly 90, not merely shown as 90.00.
    EXPECT_EQ(computePlaneStress({0, 10, 0}).alpha, 90.0);
}

struct RotationCase {
    double sigx, sigy, tauxy, alpha;
    const char *sx, *sy, *txy;
};

class RotationTable : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationTable, ShowsTheRotatedComponents) {
    const auto& c = GetParam();
    // The rotated shear is formatted with two decimals, which is where a negative residue becomes
    // visible as -0.00.
    const PlaneStress r = rotatePlaneStress({c.sigx, c.sigy, c.tauxy}, c.alpha);
    EXPECT_EQ(formatNumber(r.sigx, "####0.000"), c.sx);
    EXPECT_EQ(formatNumber(r.sigy, "####0.000"), c.sy);
    EXPECT_EQ(formatNumber(r.tauxy, "####0.00"), c.txy);
}

// Worked example for (10, 0, 0) at 30°: sx = 10·cos²30 = 7.5, sy = 10·sin²30 = 2.5 and txy =
// −10·sin30·cos30 = −4.33. At 90° the two normals swap.
INSTANTIATE_TEST_SUITE_P(Cases, RotationTable,
                         ::testing::Values(RotationCase{10, 0, 0, 30, "7.500", "2.500", "-4.33"},
                                           RotationCase{10, 0, 0, 90, "0.000", "10.000", "0.00"},
                                           // 3.141593 is not π: a tiny negative residue shows
                                           RotationCase{5, 5, 3, 45, "8.000", "2.000", "-0.00"}),
                         [](const auto& info) {
                             return test::caseName(info.param.sigx, info.param.sigy,
                                                   info.param.tauxy) +
                                    "_Alpha" + test::caseName(info.param.alpha);
                         });

// Rotating by the computed alpha should land on the principal axes. The normals then equal sig1
// and sig2 and the shear is gone, within the 1e-5 left by the conversion of the angle.
TEST(PlaneStress, RotatingByAlphaGivesThePrincipalStresses) {
    const PlaneStress stress{-20, -50, 10};
    const PlanePrincipal p = computePlaneStress(stress);
    const PlaneStress r = rotatePlaneStress(stress, p.alpha);
    EXPECT_NEAR(r.sigx, p.sig1, 1e-5);
    EXPECT_NEAR(r.sigy, p.sig2, 1e-5);
    EXPECT_NEAR(r.tauxy, 0.0, 1e-5);
}

TEST(PlaneStress, TinyNegativeShearResidueIsAboutFiveTenthsOfAMillionth) {
    // At 45°, 2α in radians is 3.141593 / 2, which is π/2 + 1.73e-7. So the shear 3·cos 2α is
    // about 3·(−1.73e-7) = −5.2e-7.
    const PlaneStress r = rotatePlaneStress({5, 5, 3}, 45);
    EXPECT_LT(r.tauxy, 0.0);
    EXPECT_NEAR(r.tauxy, -5.2e-7, 1e-7);
}

} // namespace
} // namespace tobu::stress
