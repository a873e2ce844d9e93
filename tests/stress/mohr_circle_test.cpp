/*
 * Checks Mohr-circle construction. planeMohr turns a plane stress into the circle's centre and
 * radius, the principal stresses, and points for the x face, the y face and the pole. Each of
 * those points, and each face rotated by rotatePlaneStress, must lie on the circle. Further tests
 * cover stresses near the largest double, the three circles between principal stresses given in
 * any order, and the face points of a full x-y-z tensor.
 */
#include "stress/mohr_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tobu::stress {
namespace {

struct PlaneCase {
    PlaneStress stress;
    double centre, radius, sig1, sig2;
};

// Worked states: a 3-4-5 triangle, pure shear, equal normal stresses, a tension-free case.
TEST(MohrCircle, PlaneCircleThroughBothFacesWithPoleAndPrincipalStresses) {
    // Worked example for (10, 2, 3): the centre is (10 + 2) / 2 = 6, the radius is hypot(4, 3) =
    // 5, and sig1 and sig2 are 6 ± 5. For (−20, −50, 10) the radius is hypot(15, 10) = √325.
    const PlaneCase cases[] = {
        {{10, 2, 3}, 6, 5, 11, 1},
        {{0, 0, 10}, 0, 10, 10, -10},
        {{5, 5, 0}, 5, 0, 5, 5},
        {{-20, -50, 10}, -35, std::sqrt(325.0), -35 + std::sqrt(325.0), -35 - std::sqrt(325.0)},
    };
    for (const PlaneCase& c : cases) {
        const PlaneMohr m = planeMohr(c.stress);
        EXPECT_DOUBLE_EQ(m.circle.centre, c.centre);
        EXPECT_DOUBLE_EQ(m.circle.radius, c.radius);
        EXPECT_DOUBLE_EQ(m.sig1, c.sig1);
        EXPECT_DOUBLE_EQ(m.sig2, c.sig2);
        EXPECT_EQ(m.xFace.normal, c.stress.sigx);
        EXPECT_EQ(m.xFace.shear, c.stress.tauxy);
        EXPECT_EQ(m.yFace.normal, c.stress.sigy);
        // The y face is plotted with the shear negated, so the two faces sit at opposite ends of a
        // diameter.
        EXPECT_EQ(m.yFace.shear, -c.stress.tauxy);
        // The pole takes the x face's normal stress with the y face's shear sign.
        EXPECT_EQ(m.pole.normal, c.stress.sigx);
        EXPECT_EQ(m.pole.shear, -c.stress.tauxy);
        // Every point lies on the circle.
        for (const MohrPoint& p : {m.xFace, m.yFace, m.pole})
            EXPECT_NEAR(std::hypot(p.normal - m.circle.centre, p.shear), m.circle.radius, 1e-12);
    }
}

// Rotated faces lie on the same circle: the plane tool's rotation stays on it.
TEST(MohrCircle, RotatedFacesLieOnTheCircle) {
    const PlaneStress s{10, 0, 5};
    const PlaneMohr m = planeMohr(s);
    for (const double alpha : {0.0, 22.5, 30.0, 90.0, -67.5}) {
        const PlaneStress r = rotatePlaneStress(s, alpha);
        // The tolerance allows for the small residue rotatePlaneStress leaves, about 5.2e-7 in the
        // plane-stress tests.
        EXPECT_NEAR(std::hypot(r.sigx - m.circle.centre, r.tauxy), m.circle.radius, 1e-5);
    }
}

TEST(MohrCircle, StressesNearTheLargestDoubleStayFinite) {
    // Half the largest double on either side makes the normal-stress difference the largest double
    // itself. The test expects a finite radius and a centre of exactly 0.
    const double big = std::numeric_limits<double>::max() / 2;
    const PlaneMohr m = planeMohr({big, -big, 0});
    EXPECT_TRUE(std::isfinite(m.circle.radius));
    EXPECT_DOUBLE_EQ(m.circle.centre, 0.0);
}

TEST(MohrCircle, ThreeCirclesOfThePrincipalStressesInAnyOrder) {
    // The circles are expected to be indexed by which principal stresses they join. With the
    // principals 30, 20 and 5, circle [0] spans 30 and 5 (centre 17.5, radius 12.5), [1] spans 30
    // and 20, and [2] spans 20 and 5. Both input orders must give this.
    for (const auto& [a, b, c] : {std::array{30.0, 20.0, 5.0}, std::array{5.0, 30.0, 20.0}}) {
        const auto circles = principalMohrCircles(a, b, c);
        EXPECT_DOUBLE_EQ(circles[0].centre, 17.5);
        EXPECT_DOUBLE_EQ(circles[0].radius, 12.5);
        EXPECT_DOUBLE_EQ(circles[1].centre, 25.0);
        EXPECT_DOUBLE_EQ(circles[1].radius, 5.0);
        EXPECT_DOUBLE_EQ(circles[2].centre, 12.5);
        EXPECT_DOUBLE_EQ(circles[2].radius, 7.5);
    }
}

TEST(MohrCircle, FacePointsOfATensor) {
    // The order is sigx, sigy, sigz, tauxy, tauyz, tauzx. Each face's shear is the magnitude of
    // its two shear components: x gets hypot(3, 12), y gets hypot(3, 4) = 5, and z gets hypot(4,
    // 12).
    const auto points = facePoints(StressTensorXYZ{10, 20, 30, 3, 4, 12});
    EXPECT_DOUBLE_EQ(points[0].normal, 10);
    EXPECT_DOUBLE_EQ(points[0].shear, std::hypot(3.0, 12.0));
    EXPECT_DOUBLE_EQ(points[1].normal, 20);
    EXPECT_DOUBLE_EQ(points[1].shear, 5);
    EXPECT_DOUBLE_EQ(points[2].normal, 30);
    EXPECT_DOUBLE_EQ(points[2].shear, std::hypot(4.0, 12.0));
}

} // namespace
} // namespace tobu::stress
