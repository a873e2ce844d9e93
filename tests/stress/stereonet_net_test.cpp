/*
 * Checks the stereonet geometry of both projections against closed forms and against each other.
 * It compares projectDirection with projectAxis, checks greatCircle for horizontal, vertical,
 * dipping and principal planes, and checks the layout of polarNet. Plot coordinates put the
 * primitive circle at radius 200 about the origin, with x towards E and y towards S, as the
 * horizontal-axis test fixes. Two helpers measure distances in the plane and invert the equal-area
 * projection, so a plotted point can be checked against the plane it should lie in.
 */
#include "stress/stereonet_net.h"

#include "support/case_name.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tobu::stress {
namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
// Every geometric test loops over both, so each claim holds for equal angle and equal area alike.
constexpr Projection kBoth[] = {Projection::EqualAngle, Projection::EqualArea};

double distance(PlotPoint a, PlotPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a point is from the polyline.
double distanceTo(const Polyline& line, PlotPoint p) {
    // Starting from the first vertex lets a one-point polyline still give a distance. Each segment
    // then tests the foot of the perpendicular, clamped to the segment's ends so the nearest point
    // never lies beyond them.
    double nearest = distance(line.front(), p);
    for (std::size_t k = 1; k < line.size(); ++k) {
        const PlotPoint a = line[k - 1];
        const PlotPoint b = line[k];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t =
            std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, distance({a.x + t * dx, a.y + t * dy}, p));
    }
    return nearest;
}

// The lower-hemisphere direction an equal-area point came from: 1 + v = (r/200)².
Vector3 fromEqualArea(PlotPoint p) {
    // r is 0 at the centre and 1 on the primitive circle, so v runs from −1 (straight down) to 0
    // (horizontal). The plot's y is negated because it grows towards S, while the vector's second
    // component grows towards N.
    const double r = std::hypot(p.x, p.y) / 200.0;
    const double v = r * r - 1.0;
    const double horizontal = std::sqrt(1.0 - v * v);
    // The centre is handled apart because the azimuth p/r is undefined there.
    return r == 0.0 ? Vector3{0, 0, -1}
                    : Vector3{p.x / (r * 200.0) * horizontal, -p.y / (r * 200.0) * horizontal, v};
}

TEST(ProjectDirection, AgreesWithTheAnglesOfTheAxisAtEitherEnd) {
    for (const Projection projection : kBoth)
        for (const double theta : {0.0, 10.0, 45.0, 72.5, 89.0})
            for (const double phai : {0.0, 33.0, 181.0, 270.0}) {
                const PlotPoint expected = projectAxis(projection, phai, theta);
                const Vector3 up = directionFromAngles(phai, theta);
                // An axis and its reversed, rescaled vector must land on the same point: the lower
                // end is plotted whichever way the vector points.
                for (const double length : {1.0, -3.5}) {
                    const PlotPoint p = projectDirection(
                        projection, {length * up[0], length * up[1], length * up[2]});
                    // The tool's literal π in the angles: about 1e-4 units.
                    EXPECT_LT(distance(p, expected), 1e-3);
                }
            }
}

TEST(ProjectDirection, AHorizontalAxisLandsWhereItsVectorPoints) {
    for (const Projection projection : kBoth) {
        const PlotPoint east = projectDirection(projection, {1, 0, 0});
        // Length 2 shows the input need not be a unit vector.
        const PlotPoint south = projectDirection(projection, {0, -2, 0});
        EXPECT_NEAR(east.x, 200.0, 1e-12);
        EXPECT_NEAR(east.y, 0.0, 1e-12);
        EXPECT_NEAR(south.x, 0.0, 1e-12);
        EXPECT_NEAR(south.y, 200.0, 1e-12);
    }
}

TEST(ProjectDirection, AZeroVectorIsAnError) {
    // A direction with no length has no point and no plane, and both calls report it as Overflow.
    EXPECT_EQ(test::errorKindOf([] {
                  projectDirection(Projection::EqualArea, {0, 0, 0});
              }),
              shell::ErrorKind::Overflow);
    EXPECT_EQ(test::errorKindOf([] {
                  greatCircle(Projection::EqualAngle, {0, 0, 0});
              }),
              shell::ErrorKind::Overflow);
}

TEST(GreatCircle, AHorizontalPlaneIsThePrimitiveCircle) {
    for (const Projection projection : kBoth) {
        // A vertical normal, here pointing down, gives the horizontal plane.
        const Polyline circle = greatCircle(projection, {0, 0, -2});
        // The first and last points meet, so the polyline closes.
        EXPECT_LT(distance(circle.front(), circle.back()), 1e-9);
        for (const PlotPoint p : circle)
            EXPECT_NEAR(std::hypot(p.x, p.y), 200.0, 1e-9);
        // It goes all the way round: a point in every quadrant.
        for (const auto& [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            EXPECT_TRUE(std::any_of(circle.begin(), circle.end(),
                                    [&](PlotPoint p) { return p.x * sx > 1.0 && p.y * sy > 1.0; }));
    }
}

TEST(GreatCircle, AVerticalPlaneIsADiameter) {
    // The plane with normal E is the N–S vertical plane: the line x = 0 from rim to rim.
    for (const Projection projection : kBoth) {
        const Polyline line = greatCircle(projection, {1, 0, 0});
        for (const PlotPoint p : line)
            EXPECT_NEAR(p.x, 0.0, 1e-9);
        EXPECT_NEAR(std::fabs(line.front().y), 200.0, 1e-9);
        // The line runs from one end of the rim to the opposite one.
        EXPECT_NEAR(line.back().y, -line.front().y, 1e-9);
    }
}

// A plane dipping delta towards E, whose normal leans delta from the vertical towards E.
class DippingPlane : public ::testing::TestWithParam<double> {};

TEST_P(DippingPlane, EndsOnTheStrikeAndPassesThroughTheDipLine) {
    const double delta = GetParam();
    const Vector3 normal{std::sin(delta * kDegrees), 0, std::cos(delta * kDegrees)};
    // The dip line plunges delta towards E: theta 90° − delta from the vertical.
    const double half = (90.0 - delta) / 2.0 * kDegrees;
    const double dipLine[] = {200.0 * std::tan(half), 200.0 * std::sqrt(2.0) * std::sin(half)};
    for (const Projection projection : kBoth) {
        const Polyline line = greatCircle(projection, normal);
        // An odd count leaves one middle point, the one checked against the dip line.
        ASSERT_EQ(line.size() % 2, 1u);
        EXPECT_NEAR(std::fabs(line.front().y), 200.0, 1e-9);
        EXPECT_NEAR(line.front().x, 0.0, 1e-9);
        EXPECT_NEAR(line.back().y, -line.front().y, 1e-9);
        const PlotPoint middle = line[line.size() / 2];
        // The bool indexes dipLine: 0 for equal angle, 1 for equal area. For delta 30, half is
        // 30°, giving 115.47 and 141.42.
        EXPECT_NEAR(middle.x, dipLine[projection == Projection::EqualArea], 1e-9);
        EXPECT_NEAR(middle.y, 0.0, 1e-9);
    }
    // Equal angle: an arc of the circle of radius 200/cos delta centred 200·tan delta to the W.
    const double radius = 200.0 / std::cos(delta * kDegrees);
    // For delta 60 the radius is 400 and the centre x is −346.41, so the arc crosses y = 0 at
    // 53.59, which is 200·tan 15°, the dip line's point.
    const PlotPoint centre{-200.0 * std::tan(delta * kDegrees), 0.0};
    for (const PlotPoint p : greatCircle(Projection::EqualAngle, normal))
        EXPECT_NEAR(distance(p, centre), radius, 1e-9);
    // Equal area: every point comes from a direction in the plane.
    for (const PlotPoint p : greatCircle(Projection::EqualArea, normal)) {
        const Vector3 d = fromEqualArea(p);
        // The dot product with the normal vanishes for any direction in the plane.
        EXPECT_NEAR(d[0] * normal[0] + d[1] * normal[1] + d[2] * normal[2], 0.0, 1e-9);
    }
}

// Five dips from shallow to steep; each case is named from its dip through caseName.
INSTANTIATE_TEST_SUITE_P(Dips, DippingPlane, ::testing::Values(10.0, 30.0, 45.0, 60.0, 80.0),
                         [](const auto& info) { return "Dip" + test::caseName(info.param); });

TEST(GreatCircle, APrincipalPlanePassesThroughTheOtherTwoAxes) {
    const PrincipalSet set = computePrincipalStresses3D({10, 20, 30, 5, 3, -2});
    const PrincipalStress* axes[] = {&set.s1, &set.s2, &set.s3};
    for (const Projection projection : kBoth)
        for (int k = 0; k < 3; ++k) {
            // Principal axes are mutually perpendicular, so each one, taken as a normal, gives the
            // plane that holds the other two.
            const Polyline plane =
                greatCircle(projection, directionFromAngles(axes[k]->phai, axes[k]->theta));
            // The axis of the plane itself is its pole, 90° from every point of its circle, so it
            // must lie well clear of the line.
            for (int other = 0; other < 3; ++other) {
                const PlotPoint p = projectAxis(projection, axes[other]->phai, axes[other]->theta);
                // Segments 2° apart stay within a tenth of a unit of the circle.
                if (other == k)
                    EXPECT_GT(distanceTo(plane, p), 50.0);
                else
                    EXPECT_LT(distanceTo(plane, p), 0.1) << k << " " << other;
            }
        }
}

TEST(PolarNet, SmallCirclesEveryTenDegreesAndRadialLinesBetweenThem) {
    for (const Projection projection : kBoth) {
        const std::vector<Polyline> net = polarNet(projection);
        // The eight small circles come first, then the 32 radial lines.
        ASSERT_EQ(net.size(), 8u + 32u);
        for (int k = 0; k < 8; ++k) {
            // Circle k sits at theta (k + 1)·10°, and half is its half-angle. The first, at 10°,
            // has radius 17.50 in equal angle and 24.65 in equal area.
            const double half = (k + 1) * 5.0 * kDegrees;
            const double radius = projection == Projection::EqualArea
                                      ? 200.0 * std::sqrt(2.0) * std::sin(half)
                                      : 200.0 * std::tan(half);
            const Polyline& circle = net[static_cast<std::size_t>(k)];
            EXPECT_LT(distance(circle.front(), circle.back()), 1e-3);
            for (const PlotPoint p : circle)
                EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-3);
        }
        // The radials start on the innermost, 10° circle, whose radius is read from its first
        // point.
        const double inner = std::hypot(net[0][0].x, net[0][0].y);
        for (std::size_t k = 8; k < net.size(); ++k) {
            const Polyline& radial = net[k];
            ASSERT_EQ(radial.size(), 2u);
            // Each radial runs from the innermost circle out to the rim.
            EXPECT_NEAR(std::hypot(radial[0].x, radial[0].y), inner, 1e-4);
            EXPECT_NEAR(std::hypot(radial[1].x, radial[1].y), 200.0, 1e-4);
            // Along one azimuth, never one of the cross's.
            EXPECT_NEAR(radial[0].x * radial[1].y - radial[0].y * radial[1].x, 0.0, 1e-3);
            EXPECT_GT(std::fabs(radial[1].x), 30.0);
            EXPECT_GT(std::fabs(radial[1].y), 30.0);
        }
    }
}

} // namespace
} // namespace tobu::stress
