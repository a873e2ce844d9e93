#include "contour/direction_line.h"
#include "support/error_of.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tobu::contour {
namespace {

using shell::PointF;

// The cell (1700, 9700)-(5700, 5700) of the three-row example: centre (3700, 7700).
constexpr CellCorners kCell{1700.0f, 9700.0f, 5700.0f, 5700.0f};
constexpr double kPi = 3.141593;

TEST(DirectionSegment, ZeroDegreesIsHorizontalThroughTheCentre) {
    // s = 4000 and a length of 1 give a half length of 2000.
    const Segment segment = directionSegment(kCell, 0.0, 1.0, 4000.0);
    EXPECT_EQ(segment.from, (PointF{1700.0f, 7700.0f}));
    EXPECT_EQ(segment.to, (PointF{5700.0f, 7700.0f}));
}

TEST(DirectionSegment, NinetyDegreesPointsUpTheSurface) {
    // cos(3.141593 / 2) is not quite 0: π is the decimal the tool has always used.
    const Segment segment = directionSegment(kCell, 90.0, 1.0, 4000.0);
    const double dx = std::cos(kPi * 90.0 / 180.0) * 2000.0;
    EXPECT_EQ(segment.from, (PointF{static_cast<float>(3700.0 - dx), 9700.0f}));
    EXPECT_EQ(segment.to, (PointF{static_cast<float>(3700.0 + dx), 5700.0f}));
    EXPECT_NE(dx, 0.0);
}

TEST(DirectionSegment, FortyFiveDegreesWithAShorterLine) {
    const Segment segment = directionSegment(kCell, 45.0, 0.5, 4000.0);
    const double t = kPi * 45.0 / 180.0;
    const double h = 4000.0 * (0.5 / 2.0);
    EXPECT_EQ(segment.from, (PointF{static_cast<float>(3700.0 - std::cos(t) * h),
                                    static_cast<float>(7700.0 + std::sin(t) * h)}));
    EXPECT_EQ(segment.to, (PointF{static_cast<float>(3700.0 + std::cos(t) * h),
                                  static_cast<float>(7700.0 - std::sin(t) * h)}));
}

TEST(DirectionSegment, TheAngleIsTakenAsTheMapShowsItWhateverTheAxisDirections) {
    // A cell of a reversed x axis runs right to left; the line still goes by the surface.
    const CellCorners reversed{1700.0f, 9700.0f, -300.0f, 7700.0f};
    const Segment segment = directionSegment(reversed, 0.0, 1.0, 2000.0);
    EXPECT_EQ(segment.from, (PointF{-300.0f, 8700.0f}));
    EXPECT_EQ(segment.to, (PointF{1700.0f, 8700.0f}));
}

TEST(DirectionSegment, AnEndThatDoesNotFitASingleIsAnOverflow) {
    EXPECT_EQ(tobu::test::errorKindOf([] { directionSegment(kCell, 0.0, 1e300, 4000.0); }),
              shell::ErrorKind::Overflow);
    EXPECT_EQ(tobu::test::errorKindOf([] { directionSegment(kCell, 90.0, 1e308, 1e10); }),
              shell::ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::contour
