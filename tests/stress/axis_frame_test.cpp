/*
 * Checks the conversion of a stress tensor between east-north-vertical (E-N-V) components and an
 * x-y-z frame built from two axis directions. Each table case builds a frame from the angle pairs
 * of x and y and checks the frame's perpendicular flag. It then converts the shared tensor kTensor
 * to x-y-z and compares the six figures as text. For a perpendicular frame it also converts back
 * and expects the original figures. The remaining tests cover the cross-product z axis, the
 * perpendicularity tolerance, what a skew frame does on the way back, a direct x-y-z to E-N-V
 * conversion, and overflow reported as ErrorKind::Overflow.
 */
#include "stress/axis_frame.h"

#include "stress/shown.h"
#include "support/case_name.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tobu::stress {
namespace {

using shell::ErrorKind;
using test::errorKindOf;
using test::shows;

// The components are in the order sigE, sigN, sigV, tauEN, tauNV, tauVE, as the round-trip checks
// read them back. Every frame case converts this one tensor, so each row of expected figures can
// be compared across frames.
const StressTensorENV kTensor{10, 20, 30, 5, 3, -2};

// Expected figures are held as text and compared through shows rather than by a tolerance. A case
// therefore fixes each figure as it appears to two decimals, sign included.
struct ShownXYZ {
    const char* sigx;
    const char* sigy;
    const char* sigz;
    const char* tauxy;
    const char* tauyz;
    const char* tauzx;
};

// phai is measured from E towards N (0 is E, 90 is N, 180 is W) and theta from the vertical (90 is
// horizontal). The Default case (x along E, y along N) and the XAlongNYAlongW case bear this out.
struct FrameCase {
    const char* name;
    double phaiX;
    double thetaX;
    double phaiY;
    double thetaY;
    bool perpendicular;
    ShownXYZ xyz;
};

class FrameTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTable, TransformsToXYZAndBack) {
    const FrameCase& c = GetParam();
    const AxisFrame frame = buildAxisFrame(c.phaiX, c.thetaX, c.phaiY, c.thetaY);
    // The flag is checked before any figures, because the round trip further down depends on it.
    EXPECT_EQ(frame.perpendicular, c.perpendicular);
    const StressTensorXYZ t = transformToXYZ(kTensor, frame);
    EXPECT_TRUE(shows(t.sigx, c.xyz.sigx));
    EXPECT_TRUE(shows(t.sigy, c.xyz.sigy));
    EXPECT_TRUE(shows(t.sigz, c.xyz.sigz));
    EXPECT_TRUE(shows(t.tauxy, c.xyz.tauxy));
    EXPECT_TRUE(shows(t.tauyz, c.xyz.tauyz));
    EXPECT_TRUE(shows(t.tauzx, c.xyz.tauzx));
    if (!c.perpendicular)
        return; // the two directions are not inverse to each other then
    // The back conversion is expected to restore kTensor only for a perpendicular frame. For a
    // skew frame, ASkewFrameDoesNotTransformBack shows what comes out instead.
    const StressTensorENV back = transformToENV(t, frame);
    EXPECT_TRUE(shows(back.sigE, "10.00"));
    EXPECT_TRUE(shows(back.sigN, "20.00"));
    EXPECT_TRUE(shows(back.sigV, "30.00"));
    EXPECT_TRUE(shows(back.tauEN, "5.00"));
    EXPECT_TRUE(shows(back.tauNV, "3.00"));
    EXPECT_TRUE(shows(back.tauVE, "-2.00"));
}

// Worked example for XAlongNYAlongW: x is N, y is W = −E and z is V. So sigx = sigN = 20, sigy =
// sigE = 10, tauxy = N·S·(−E) = −tauEN = −5, tauyz = −tauVE = 2 and tauzx = tauNV = 3.
INSTANTIATE_TEST_SUITE_P(
    AxisFrame, FrameTable,
    ::testing::Values(
        FrameCase{
            "Default", 0, 90, 90, 90, true, {"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"}},
        FrameCase{"XAlongNYAlongW",
                  90,
                  90,
                  180,
                  90,
                  true,
                  {"20.00", "10.00", "30.00", "-5.00", "2.00", "3.00"}},
        FrameCase{
            "Oblique", 30, 60, 120, 90, true, {"19.92", "13.17", "26.91", "7.71", "-0.30", "5.59"}},
        // z is the zero vector; the conversion still writes its figures.
        FrameCase{"BothAlongE",
                  0,
                  90,
                  0,
                  90,
                  false,
                  {"10.00", "10.00", "0.00", "10.00", "0.00", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With x along N (0,1,0) and y along W (−1,0,0), the cross product x × y is (0,0,1), straight up.
TEST(AxisFrame, ZIsTheCrossProductOfXAndY) {
    const AxisFrame frame = buildAxisFrame(90, 90, 180, 90);
    // The horizontal components carry the residue of the angle conversion, so they get a looser
    // tolerance than the vertical one.
    EXPECT_NEAR(frame.z[0], 0.0, 1e-6);
    EXPECT_NEAR(frame.z[1], 0.0, 1e-6);
    EXPECT_NEAR(frame.z[2], 1.0, 1e-12);
    // Not normalised: 89.4 degrees apart, z is sin(89.4°) long.
    const AxisFrame skew = buildAxisFrame(0, 90, 89.4, 90);
    // The expected length uses 3.141593, the same π the frame code is expected to use, so the
    // comparison can hold to 1e-9.
    EXPECT_NEAR(skew.z[2], std::sin(89.4 * 3.141593 / 180.0), 1e-9);
}

// The threshold lies between cos(89.5°) ≈ 0.0087 and cos(89.4°) ≈ 0.0105. It applies to the
// absolute value of x·y, so 90.5 and 90.6 behave like 89.5 and 89.4.
TEST(AxisFrame, PerpendicularWithinACosineOfOneHundredth) {
    // |x·y| = 0.0087 passes silently, 0.0105 warns.
    EXPECT_TRUE(buildAxisFrame(0, 90, 89.5, 90).perpendicular);
    EXPECT_FALSE(buildAxisFrame(0, 90, 89.4, 90).perpendicular);
    EXPECT_TRUE(buildAxisFrame(0, 90, 90.5, 90).perpendicular);
    EXPECT_FALSE(buildAxisFrame(0, 90, 90.6, 90).perpendicular);
    // The same test out of the horizontal plane.
    EXPECT_TRUE(buildAxisFrame(0, 90, 0, 0.5).perpendicular);
    EXPECT_FALSE(buildAxisFrame(0, 90, 0, 0.6).perpendicular);
}

// Both x and y are along E, so the forward figures are sigx = sigy = tauxy = 10 and z is the zero
// vector.
TEST(AxisFrame, ASkewFrameDoesNotTransformBack) {
    const AxisFrame frame = buildAxisFrame(0, 90, 0, 90);
    const StressTensorENV back = transformToENV(transformToXYZ(kTensor, frame), frame);
    // S_EE gathers sigx, sigy and twice tauxy.
    EXPECT_TRUE(shows(back.sigE, "40.00"));
    // Nothing in the skew frame points north, and z is zero, so every N contribution vanishes.
    EXPECT_TRUE(shows(back.sigN, "0.00"));
}

TEST(AxisFrame, XYZTensorTransformsToENV) {
    // x along N, y along W: the figures from the x-y-z fields give the E-N-V tensor.
    const AxisFrame frame = buildAxisFrame(90, 90, 180, 90);
    // The input is the XAlongNYAlongW row of the table, given in x-y-z order. Converting it should
    // give kTensor exactly as shown.
    const StressTensorENV t = transformToENV({20, 10, 30, -5, 2, 3}, frame);
    EXPECT_TRUE(shows(t.sigE, "10.00"));
    EXPECT_TRUE(shows(t.sigN, "20.00"));
    EXPECT_TRUE(shows(t.sigV, "30.00"));
    EXPECT_TRUE(shows(t.tauEN, "5.00"));
    EXPECT_TRUE(shows(t.tauNV, "3.00"));
    EXPECT_TRUE(shows(t.tauVE, "-2.00"));
}

TEST(AxisFrame, OverflowIsAnError) {
    // At 45° the x axis has E and N components of about 0.707 each. Then sigx ≈ 0.5·1e308 +
    // 0.5·1e308 + 1e308 = 2e308, which is beyond the largest double.
    const AxisFrame frame = buildAxisFrame(45, 90, 135, 90);
    EXPECT_EQ(errorKindOf([&] {
                  transformToXYZ({1e308, 1e308, 0, 1e308, 0, 0}, frame);
              }),
              ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([&] {
                  transformToENV({1e308, 1e308, 0, 1e308, 0, 0}, frame);
              }),
              ErrorKind::Overflow);
    // An azimuth of 1e308 degrees is expected to fail too, as an angle too large to convert.
    EXPECT_EQ(errorKindOf([] { buildAxisFrame(1e308, 90, 90, 90); }), ErrorKind::Overflow);
}

// The inputs are E-N plane components. The expected s1, s2 and alpha are text compared through
// shows.
struct PlaneCase {
    double sigE;
    double sigN;
    double tauEN;
    const char* s1;
    const char* s2;
    const char* alpha;
};

class PlaneTable : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneTable, ShowsS1S2Alpha) {
    const PlaneCase& c = GetParam();
    // Worked example for (10, 20, 5): the centre is 15 and the radius is hypot(−5, 5) = 7.07,
    // giving s1 22.07 and s2 7.93. Also tan 2α = 2·5 / (10 − 20) = −1, taken in the quadrant that
    // gives 2α = 135, so alpha = 67.5.
    const PlanePrincipalEN p = computePlanePrincipalEN(c.sigE, c.sigN, c.tauEN);
    EXPECT_TRUE(shows(p.s1, c.s1));
    EXPECT_TRUE(shows(p.s2, c.s2));
    EXPECT_TRUE(shows(p.alpha, c.alpha));
}

INSTANTIATE_TEST_SUITE_P(ComputePlanePrincipalEN, PlaneTable,
                         ::testing::Values(PlaneCase{10, 20, 5, "22.07", "7.93", "67.50"},
                                           PlaneCase{20, 10, 5, "22.07", "7.93", "22.50"},
                                           PlaneCase{10, 20, -5, "22.07", "7.93", "-67.50"},
                                           PlaneCase{10, 10, 5, "15.00", "5.00", "45.00"},
                                           PlaneCase{10, 10, -5, "15.00", "5.00", "-45.00"},
                                           PlaneCase{10, 10, 0, "10.00", "10.00", "0.00"},
                                           PlaneCase{20, 10, 0, "20.00", "10.00", "0.00"},
                                           // alpha 90 wraps to -90.
                                           PlaneCase{10, 20, 0, "20.00", "10.00", "-90.00"}),
                         [](const auto& info) {
                             // Test names are built from the three input values, so every case
                             // needs a distinct triple.
                             return test::caseName(info.param.sigE, info.param.sigN,
                                                   info.param.tauEN);
                         });

TEST(ComputePlanePrincipalEN, AlphaOfNinetyWrapsToMinusNinety) {
    // An exact comparison pins the wrapped value itself, not just its two-decimal text. In the E-N
    // version 90 becomes −90, whereas computePlaneStress keeps 90.
    EXPECT_EQ(computePlanePrincipalEN(10, 20, 0).alpha, -90.0);
}

TEST(ComputePlanePrincipalEN, OverflowIsAnError) {
    // Each call is expected to throw ErrorKind::Overflow. The three cases are a normal difference
    // of 2e308, a near-zero difference beside a shear of 1e10, and all three components at 1e308.
    EXPECT_EQ(errorKindOf([] { computePlanePrincipalEN(1e308, -1e308, 0); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { computePlanePrincipalEN(1e-300, 0, 1e10); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { computePlanePrincipalEN(1e308, 1e308, 1e308); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::stress
