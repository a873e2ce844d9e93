/*
 * Checks the three-dimensional principal stress computation. computePrincipalStresses3D turns an
 * E-N-V tensor into s1 ≥ s2 ≥ s3, each with a value and the angles phai and theta of its axis, and
 * reports how many Jacobi rotations it took. The steps are also tested on their own: tensorMatrix
 * with jacobiEigen3 for eigenvalues and eigenvectors, and orderEigenvalues for which index becomes
 * s1, s2 and s3. Further tests cover anglesFromDirection and directionFromAngles between an axis
 * and its angles, and tensorFromPrincipalStresses back to a tensor. Most figures are compared as
 * text through shows, a high-precision table checks several scales tightly, and overflow must
 * raise ErrorKind::Overflow.
 */
#include "stress/principal_stress_3d.h"

#include "stress/shown.h"
#include "support/case_name.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace tobu::stress {
namespace {

using shell::ErrorKind;
using test::errorKindOf;
using test::shows;

// One principal stress as its value, azimuth phai and angle from the vertical theta, each as the
// text it must show.
struct ShownPrincipal {
    const char* value;
    const char* phai;
    const char* theta;
};

// rotations is compared exactly, so any change to the stopping rule of the Jacobi iteration shows
// up here, even when the figures stay the same.
struct ForwardCase {
    const char* name;
    StressTensorENV tensor;
    ShownPrincipal s1;
    ShownPrincipal s2;
    ShownPrincipal s3;
    int rotations;
};

// The tensor overload further down compares all six components the same way.
void expectShown(const PrincipalStress& actual, const ShownPrincipal& expected) {
    EXPECT_TRUE(shows(actual.value, expected.value));
    EXPECT_TRUE(shows(actual.phai, expected.phai));
    EXPECT_TRUE(shows(actual.theta, expected.theta));
}

class ForwardTable : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(ForwardTable, ShowsTheNinePrincipalFigures) {
    const ForwardCase& c = GetParam();
    const PrincipalSet result = computePrincipalStresses3D(c.tensor);
    {
        // The trace labels which principal stress a failing check belongs to, since all three use
        // the same helper.
        SCOPED_TRACE("s1");
        expectShown(result.s1, c.s1);
    }
    {
        SCOPED_TRACE("s2");
        expectShown(result.s2, c.s2);
    }
    {
        SCOPED_TRACE("s3");
        expectShown(result.s3, c.s3);
    }
    // Compared exactly against the count in the case.
    EXPECT_EQ(result.rotations, c.rotations);
}

// In NoShear, s1 = 10 lies along E (phai 0), s2 = 5 along N (phai 90) and s3 = 1 along V. Theta is
// 90 for the two horizontal axes and 0 for the vertical one.
INSTANTIATE_TEST_SUITE_P(
    PrincipalStresses3D, ForwardTable,
    ::testing::Values(
        // No shear: no rotation; the axis along V is reported at phai 270 with theta 0.
        ForwardCase{"NoShear",
                    {10, 5, 1, 0, 0, 0},
                    {"10.00", "0.00", "90.00"},
                    {"5.00", "90.00", "90.00"},
                    {"1.00", "270.00", "0.00"},
                    0},
        // Three equal values: the lowest index is s3 (E), then N before V.
        ForwardCase{"Isotropic",
                    {5, 5, 5, 0, 0, 0},
                    {"5.00", "90.00", "90.00"},
                    {"5.00", "270.00", "0.00"},
                    {"5.00", "0.00", "90.00"},
                    0},
        // Equal diagonal: a rotation by the fixed angle 0.785398, then one more to take
        // out what that literal leaves of the shear (10·cos(2·0.785398) = 3.3e-6).
        ForwardCase{"PureShear",
                    {0, 0, 0, 10, 0, 0},
                    {"10.00", "45.00", "90.00"},
                    {"0.00", "270.00", "0.00"},
                    {"-10.00", "315.00", "90.00"},
                    2},
        // s1 along NW-SE: a horizontal axis takes its azimuth between 270 and 360.
        ForwardCase{"NegativePureShear",
                    {0, 0, 0, -10, 0, 0},
                    {"10.00", "315.00", "90.00"},
                    {"0.00", "270.00", "0.00"},
                    {"-10.00", "45.00", "90.00"},
                    2},
        ForwardCase{"General",
                    {10, 20, 30, 5, 3, -2},
                    {"30.85", "97.27", "14.75"},
                    {"21.63", "244.72", "77.49"},
                    {"7.52", "336.43", "82.32"},
                    // Until the pivot is rounding: two more than a stop at 1e-5 took.
                    8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrincipalStresses3D, AHorizontalAxisIsReportedWithThetaJustOverNinety) {
    // 1.5708 rad times 57.2958 is 90.0002 degrees, still shown as 90.00.
    const PrincipalSet result = computePrincipalStresses3D({10, 5, 1, 0, 0, 0});
    // The tolerance accepts the 90.0002 offset but not a plain 90.
    EXPECT_NEAR(result.s1.theta, 90.0002, 5e-5);
    EXPECT_NEAR(result.s3.phai, 270.0007, 5e-5);
    // A vertical axis must give theta exactly zero with a positive sign, because the displayed
    // text must not carry a minus.
    EXPECT_EQ(result.s3.theta, 0.0);
    EXPECT_FALSE(std::signbit(result.s3.theta)) << "a vertical axis must not show -0.00";
}

TEST(PrincipalStresses3D, AllPrincipalValuesAboveTheOldSentinelAreStillOrdered) {
    // Values of order 1e30 must still be sorted by size. 4e30 along N becomes s1 (phai 90), 3e30
    // along V becomes s2 (phai 270) and 2e30 along E becomes s3 (phai 0).
    const PrincipalSet result = computePrincipalStresses3D({2e30, 4e30, 3e30, 0, 0, 0});
    EXPECT_EQ(result.s1.value, 4e30);
    EXPECT_EQ(result.s2.value, 3e30);
    EXPECT_EQ(result.s3.value, 2e30);
    EXPECT_TRUE(shows(result.s1.phai, "90.00"));
    EXPECT_TRUE(shows(result.s2.phai, "270.00"));
    EXPECT_TRUE(shows(result.s3.phai, "0.00"));
}

TEST(PrincipalStresses3D, OverflowIsAnErrorNotInfinity) {
    // sigE - sigN does not fit a Double.
    EXPECT_EQ(errorKindOf([] {
                  computePrincipalStresses3D({1e308, -1e308, 0, 1e308, 0, 0});
              }),
              ErrorKind::Overflow);
    // 2 tauEN does not fit a Double.
    EXPECT_EQ(errorKindOf([] {
                  computePrincipalStresses3D({1, 0, 0, 1e308, 0, 0});
              }),
              ErrorKind::Overflow);
}

TEST(PrincipalStresses3D, HugeButRepresentableTensorGivesFiniteResults) {
    // 2·tauEN = 1e308 still fits in a double. The principal values are then about ±5e307, with s1
    // horizontal at 45°.
    const PrincipalSet result = computePrincipalStresses3D({0, 0, 0, 5e307, 0, 0});
    EXPECT_NEAR(result.s1.value / 5e307, 1.0, 1e-6);
    EXPECT_NEAR(result.s3.value / 5e307, -1.0, 1e-6);
    EXPECT_TRUE(shows(result.s1.phai, "45.00"));
}

TEST(JacobiEigen3, ShearsBelowTheRoundingOfALargeTensorTakeNoRotation) {
    // Shears of 1 to 3 beside 3e20 are below its rounding: nothing to rotate away. An
    // absolute stop at 1e-5 used to rotate rounding noise a hundred times instead.
    const Matrix3 matrix = tensorMatrix({3e20, 3e20, 3e20, 1, 2, 3});
    // The stop compares the shears with the rounding of the whole tensor, not with a fixed size.
    // Shears of 1 to 3 beside 3e20 therefore count as zero and the diagonal is returned unchanged.
    const EigenSystem3 result = jacobiEigen3(matrix);
    EXPECT_EQ(result.rotations, 0);
    EXPECT_TRUE(result.converged);
    for (const double value : result.values)
        EXPECT_EQ(value, 3e20);
}

// Checks that values and vectors stay paired by index and that each vector has unit length. This
// holds after the same eight rotations as the General case.
TEST(JacobiEigen3, EigenvectorKBelongsToEigenvalueK) {
    const Matrix3 a = tensorMatrix({10, 20, 30, 5, 3, -2});
    const EigenSystem3 result = jacobiEigen3(a);
    EXPECT_TRUE(result.converged);
    EXPECT_EQ(result.rotations, 8);
    for (std::size_t k = 0; k < 3; ++k) {
        const Vector3& v = result.vectors[k];
        for (std::size_t i = 0; i < 3; ++i) {
            // Row i of A·v, compared with λ·v[i] to 1e-13.
            const double av = a[i][0] * v[0] + a[i][1] * v[1] + a[i][2] * v[2];
            EXPECT_NEAR(av, result.values[k] * v[i], 1e-13) << "vector " << k << " row " << i;
        }
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, 1e-12);
    }
}

TEST(JacobiEigen3, ADiagonalMatrixIsLeftAsItIs) {
    const EigenSystem3 result = jacobiEigen3(tensorMatrix({1, -2, 3, 0, 0, 0}));
    EXPECT_EQ(result.rotations, 0);
    EXPECT_TRUE(result.converged);
    // The eigenvalues come back in diagonal order, unsorted. Ordering them is orderEigenvalues'
    // job.
    EXPECT_EQ(result.values, (std::array<double, 3>{1, -2, 3}));
    // With no rotation each eigenvector is a column of the identity, so vector 1 is the N axis.
    EXPECT_EQ(result.vectors[1], (Vector3{0, 1, 0}));
}

TEST(JacobiEigen3, ShearBelowRoundingTakesNoRotation) {
    // Two unit round-offs of a tensor of norm √14 are 8.3e-16.
    const EigenSystem3 result = jacobiEigen3(tensorMatrix({1, 2, 3, 8e-16, -8e-16, 8e-16}));
    EXPECT_EQ(result.rotations, 0);
    EXPECT_EQ(result.values, (std::array<double, 3>{1, 2, 3}));
    // A shear of 9e-6 is no rounding beside 1, 2 and 3: it is rotated away.
    EXPECT_GT(jacobiEigen3(tensorMatrix({1, 2, 3, 9e-6, -9e-6, 9e-6})).rotations, 0);
}

// A principal stress of a 50-digit eigen-decomposition, the angles by the same conventions
// (57.2958, 1.5708, the upward end), and how the window shows it.
struct ReferencePrincipal {
    // The value is compared as a ratio and the angles to 1e-5, so the same table checks all
    // scales. shown holds the two-decimal text the window must display.
    double value, phai, theta;
    ShownPrincipal shown;
};

struct ReferenceCase {
    const char* name;
    StressTensorENV tensor;
    // The entries are in order s1, s2, s3 and must match the result's order.
    std::array<ReferencePrincipal, 3> principal; // s1, s2, s3
};

class HighPrecisionReference : public ::testing::TestWithParam<ReferenceCase> {};

// The scaled cases repeat General at 1e-3, 1e3 and 1e-290. The angles must stay the same, while
// the shown values round: at GPa 0.0075 shows as 0.01, and at 1e-290 every value shows as 0.00.
TEST_P(HighPrecisionReference, DirectionsAgreeAtAnyScale) {
    const ReferenceCase& c = GetParam();
    const PrincipalSet result = computePrincipalStresses3D(c.tensor);
    const std::array<PrincipalStress, 3> actual = {result.s1, result.s2, result.s3};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("s" + std::to_string(k + 1));
        const ReferencePrincipal& expected = c.principal[k];
        // A ratio to 1e-10 holds equally for values near 1e-290 and for values near 3e4.
        EXPECT_NEAR(actual[k].value / expected.value, 1.0, 1e-10);
        EXPECT_NEAR(actual[k].phai, expected.phai, 1e-5);
        EXPECT_NEAR(actual[k].theta, expected.theta, 1e-5);
        expectShown(actual[k], expected.shown);
    }
}

// The general example in MPa again, in GPa, in kPa and at 1e-290; then principal values
// 1e-6 apart (two tensors built from known axes, typed to nine decimals), and a shear of
// 9e-6 that a stop at 1e-5 used to ignore.
INSTANTIATE_TEST_SUITE_P(
    PrincipalStresses3D, HighPrecisionReference,
    ::testing::Values(
        ReferenceCase{
            "General",
            {10, 20, 30, 5, 3, -2},
            {{{30.8500505416, 97.266417744, 14.7493857821, {"30.85", "97.27", "14.75"}},
              {21.625315319, 244.718276079, 77.4878519665, {"21.63", "244.72", "77.49"}},
              {7.52463413933, 336.43365776, 82.3154553434, {"7.52", "336.43", "82.32"}}}}},
        ReferenceCase{
            "GeneralInGPa",
            {0.01, 0.02, 0.03, 0.005, 0.003, -0.002},
            {{{0.0308500505416, 97.266417744, 14.7493857821, {"0.03", "97.27", "14.75"}},
              {0.021625315319, 244.718276079, 77.4878519665, {"0.02", "244.72", "77.49"}},
              {0.00752463413933, 336.43365776, 82.3154553434, {"0.01", "336.43", "82.32"}}}}},
        ReferenceCase{
            "GeneralInKPa",
            {10000, 20000, 30000, 5000, 3000, -2000},
            {{{30850.0505416, 97.266417744, 14.7493857821, {"30850.05", "97.27", "14.75"}},
              {21625.315319, 244.718276079, 77.4878519665, {"21625.32", "244.72", "77.49"}},
              {7524.63413933, 336.43365776, 82.3154553434, {"7524.63", "336.43", "82.32"}}}}},
        ReferenceCase{
            "GeneralAtTheBottomOfTheRange",
            {1e-290, 2e-290, 3e-290, 5e-291, 3e-291, -2e-291},
            {{{30.8500505416e-291, 97.266417744, 14.7493857821, {"0.00", "97.27", "14.75"}},
              {21.625315319e-291, 244.718276079, 77.4878519665, {"0.00", "244.72", "77.49"}},
              {7.52463413933e-291, 336.43365776, 82.3154553434, {"0.00", "336.43", "82.32"}}}}},
        ReferenceCase{
            "CloseS1AndS2",
            {47.786126677, 39.818596623, 32.3952777, 4.747666666, 13.388084511, -6.242966107},
            {{{50.0000010004, 89.5860228947, 52.8415201597, {"50.00", "89.59", "52.84"}},
              {49.9999999994, 189.420933047, 77.2998970422, {"50.00", "189.42", "77.30"}},
              {20.0000000001, 294.999976757, 40.0000143025, {"20.00", "295.00", "40.00"}}}}},
        ReferenceCase{
            "CloseS2AndS3",
            {47.091611904, 60.984163968, 31.924226128, -23.012371425, 7.721431786, -5.73481668},
            {{{80.0000000003, 126.602255961, 78.686673963, {"80.00", "126.60", "78.69"}},
              {30.0000019999, 223.954767652, 57.394335957, {"30.00", "223.95", "57.39"}},
              {29.9999999999, 19.9945350603, 34.9913910875, {"30.00", "19.99", "34.99"}}}}},
        ReferenceCase{
            "SmallShear",
            {1, 2, 3, 9e-6, -9e-6, 9e-6},
            {{{3.00000000012, 296.564925363, 0.000576524753005, {"3.00", "296.56", "0.00"}},
              {2.0, 89.9995165139, 89.9995165232, {"2.00", "90.00", "90.00"}},
              {0.999999999878, 179.999969615, 89.9997743474, {"1.00", "180.00", "90.00"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order array gives the indices of s1, s2 and s3 within values.
struct OrderCase {
    std::array<double, 3> values;
    std::array<std::size_t, 3> order; // indices of s1, s2, s3
};

class OrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTable, PicksS1S2S3) {
    EXPECT_EQ(orderEigenvalues(GetParam().values), GetParam().order);
}

// Worked example for {2, 3, 1}: the largest, 3, is at index 1 and becomes s1, then 2 at index 0,
// and 1 at index 2 becomes s3. For {5, 5, 5}, index 0 is s3 and, of indices 1 and 2, the earlier
// one is s1.
INSTANTIATE_TEST_SUITE_P(
    OrderEigenvalues, OrderTable,
    ::testing::Values(OrderCase{{1, 2, 3}, {2, 1, 0}}, OrderCase{{3, 2, 1}, {0, 1, 2}},
                      OrderCase{{2, 3, 1}, {1, 0, 2}},
                      // Equal values: the lowest index is s3, and of the rest the earlier
                      // one is s1 unless the later one is strictly larger.
                      OrderCase{{5, 5, 5}, {1, 2, 0}}, OrderCase{{2, 1, 2}, {0, 2, 1}},
                      OrderCase{{1, 1, 2}, {2, 1, 0}}, OrderCase{{2, 1, 1}, {0, 2, 1}},
                      OrderCase{{3e30, 2e30, 4e30}, {2, 0, 1}}),
    [](const auto& info) {
        // Names come from the three values, so no two cases may share them.
        const auto& v = info.param.values;
        return test::caseName(v[0], v[1], v[2]);
    });

// An axis direction of any length, with the angles it must show as text.
struct AnglesCase {
    const char* name;
    Vector3 direction;
    const char* phai;
    const char* theta;
};

class AnglesTable : public ::testing::TestWithParam<AnglesCase> {};

// Opposite ends of an axis must give the same angles. Inclined axes report the upward end, so
// DownNE gives 225 / 45, the same as up towards SW. Horizontal axes give E and W both 0 and NW and
// SE both −45.
TEST_P(AnglesTable, DescribesTheUpwardEnd) {
    const AnglesCase& c = GetParam();
    const AxisAngles angles = anglesFromDirection(c.direction);
    EXPECT_TRUE(shows(angles.phai, c.phai));
    EXPECT_TRUE(shows(angles.theta, c.theta));
}

INSTANTIATE_TEST_SUITE_P(
    AnglesFromDirection, AnglesTable,
    ::testing::Values(AnglesCase{"AlongE", {1, 0, 0}, "0.00", "90.00"},
                      AnglesCase{"AlongW", {-1, 0, 0}, "0.00", "90.00"},
                      AnglesCase{"AlongN", {0, 1, 0}, "90.00", "90.00"},
                      AnglesCase{"Up", {0, 0, 1}, "270.00", "0.00"},
                      AnglesCase{"Down", {0, 0, -1}, "270.00", "0.00"},
                      // Horizontal NW-SE: phai -45 here, shown as 315 after the shift.
                      AnglesCase{"AlongNW", {-1, 1, 0}, "-45.00", "90.00"},
                      AnglesCase{"AlongSE", {1, -1, 0}, "-45.00", "90.00"},
                      AnglesCase{"AnyLength", {2, 2, 0}, "45.00", "90.00"},
                      AnglesCase{"UpNE", {1, 1, 1.4142135623730951}, "45.00", "45.00"},
                      AnglesCase{"DownNE", {1, 1, -1.4142135623730951}, "225.00", "45.00"},
                      AnglesCase{"UpW", {-1, 0, 1}, "180.00", "45.00"},
                      AnglesCase{"UpN", {0, 1, 1}, "90.00", "45.00"},
                      AnglesCase{"UpS", {0, -1, 1}, "270.00", "45.00"},
                      // Components of 1e-6 or less count as zero.
                      AnglesCase{"NearlyE", {1, 1e-6, -1e-6}, "0.00", "90.00"},
                      AnglesCase{"NearlyN", {1e-6, 1, 0}, "90.00", "90.00"},
                      AnglesCase{"JustOffE", {1, 2e-6, 0}, "0.00", "90.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnglesFromDirection, AZeroVectorIsAnError) {
    // A zero vector and one of length 1e200 are both expected to raise ErrorKind::Overflow.
    EXPECT_EQ(errorKindOf([] { anglesFromDirection({0, 0, 0}); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { anglesFromDirection({1e200, 0, 0}); }), ErrorKind::Overflow);
}

TEST(DirectionFromAngles, UsesTheToolsPi) {
    // With π = 3.141593 a horizontal direction keeps a vertical component of -1.73e-7.
    const Vector3 e = directionFromAngles(0, 90);
    EXPECT_NEAR(e[0], 1.0, 1e-12);
    EXPECT_EQ(e[1], 0.0);
    EXPECT_NEAR(e[2], -1.7320510e-7, 1e-13);
    const Vector3 n = directionFromAngles(90, 90);
    EXPECT_NEAR(n[0], -1.7320510e-7, 1e-13);
    EXPECT_NEAR(n[1], 1.0, 1e-12);
    // Theta 0 is vertical whatever the azimuth, and the vertical case comes out exact.
    EXPECT_EQ(directionFromAngles(123, 0), (Vector3{0, 0, 1}));
    // At theta 45 the horizontal part is sin45 ≈ 0.707, split by phai 45 into 0.5 towards E and
    // 0.5 towards N. The vertical part is cos45.
    const Vector3 d = directionFromAngles(45, 45);
    EXPECT_NEAR(d[0], 0.5, 1e-6);
    EXPECT_NEAR(d[1], 0.5, 1e-6);
    EXPECT_NEAR(d[2], 0.70710678, 1e-6);
}

TEST(DirectionFromAngles, AnAngleTooLargeForRadiansIsAnError) {
    // Either angle alone too large to convert is expected to fail.
    EXPECT_EQ(errorKindOf([] { directionFromAngles(1e308, 0); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { directionFromAngles(0, -1e308); }), ErrorKind::Overflow);
}

// The six E-N-V components as the text they must show.
struct ShownTensor {
    const char* sigE;
    const char* sigN;
    const char* sigV;
    const char* tauEN;
    const char* tauNV;
    const char* tauVE;
};

void expectShown(const StressTensorENV& t, const ShownTensor& expected) {
    EXPECT_TRUE(shows(t.sigE, expected.sigE));
    EXPECT_TRUE(shows(t.sigN, expected.sigN));
    EXPECT_TRUE(shows(t.sigV, expected.sigV));
    EXPECT_TRUE(shows(t.tauEN, expected.tauEN));
    EXPECT_TRUE(shows(t.tauNV, expected.tauNV));
    EXPECT_TRUE(shows(t.tauVE, expected.tauVE));
}

TEST(TensorFromPrincipalStresses, TheDisplayedFiguresGiveTheTensorBack) {
    // The arguments are the values of s1, s2 and s3, then phai and theta of s1, then phai and
    // theta of s2. The rounded General figures must give back 10, 20, 30, 5, 3 and −2.
    const StressTensorENV t =
        tensorFromPrincipalStresses(30.85, 21.63, 7.52, 97.27, 14.75, 244.72, 77.49);
    expectShown(t, {"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"});
}

TEST(TensorFromPrincipalStresses, HorizontalAxesLeaveTinyNegativeShears) {
    // s1 along E and s2 along N give the diagonal 10, 5, 1. The π residue of the horizontal
    // directions leaves each shear slightly below zero.
    const StressTensorENV t = tensorFromPrincipalStresses(10, 5, 1, 0, 90, 90, 90);
    expectShown(t, {"10.00", "5.00", "1.00", "-0.00", "-0.00", "-0.00"});
    EXPECT_LT(t.tauEN, 0.0);
    EXPECT_LT(t.tauNV, 0.0);
    EXPECT_LT(t.tauVE, 0.0);
}

TEST(TensorFromPrincipalStresses, ChecksNeitherOrderNorPerpendicularity) {
    // s3 above s1: taken as given.
    expectShown(tensorFromPrincipalStresses(1, 5, 10, 0, 90, 90, 90),
                {"1.00", "5.00", "10.00", "-0.00", "0.00", "0.00"});
    // Both along E: d3 is the zero vector and s3 drops out.
    const StressTensorENV t = tensorFromPrincipalStresses(10, 5, 1, 0, 90, 0, 90);
    // With both axes along E, s1 and s2 add on E (10 + 5 = 15) and nothing remains on N or V.
    EXPECT_TRUE(shows(t.sigE, "15.00"));
    EXPECT_TRUE(shows(t.sigN, "0.00"));
    EXPECT_TRUE(shows(t.sigV, "0.00"));
}

TEST(TensorFromPrincipalStresses, OverflowIsAnError) {
    // The first case puts 1e308 + 1e308 on E. The second gives s1 an azimuth of 1e308 degrees.
    EXPECT_EQ(errorKindOf([] { tensorFromPrincipalStresses(1e308, 1e308, 0, 0, 90, 0, 90); }),
              ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { tensorFromPrincipalStresses(1, 1, 1, 1e308, 90, 0, 90); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::stress
