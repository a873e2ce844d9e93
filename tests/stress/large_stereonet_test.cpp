#include "stress/large_stereonet.h"

#include "shell/recording_surface.h"
#include "stress/stereonet_net.h"
#include "stress/ui/drawing_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tobu::stress {
namespace {

using test::joined;
using test::Operations;
using test::sameOperations;

// sigE 10, sigN 5, sigV 1: s1 along E, s2 along N, s3 vertical.
const PrincipalSet kNoShear = computePrincipalStresses3D({10, 5, 1, 0, 0, 0});

Operations drawn(const PrincipalSet& set, LargeStereonetOptions options) {
    shell::RecordingSurface surface({-300.0f, -300.0f}, 20.0f);
    drawLargeStereonet(surface, set, options);
    return surface.operations();
}

long linesIn(const Operations& operations, shell::Rgb colour) {
    const std::string ending = " " + std::to_string(colour.red) + " " +
                               std::to_string(colour.green) + " " + std::to_string(colour.blue);
    return std::count_if(operations.begin(), operations.end(), [&](const std::string& op) {
        return op.rfind("line ", 0) == 0 && op.size() > ending.size() &&
               op.compare(op.size() - ending.size(), ending.size(), ending) == 0;
    });
}

TEST(DrawLargeStereonet, PlainNetAxesLabelsAndProjection) {
    EXPECT_TRUE(sameOperations(
        drawn(kNoShear, {}),
        joined({{"circle 0 0 200", "line -225 0 225 0 0 0 0", "line 0 -225 0 225 0 0 0"},
                test::kNoShearMarkers,
                {"println -178 4 S1 10.00", "println 22 204 S2 5.00", "println 22 4 S3 1.00"},
                test::kEnwsLabels,
                {"println -290 268 Equal angle, lower hemisphere"}})));
}

TEST(DrawLargeStereonet, EqualAreaMovesTheAxesAndSaysSo) {
    // A tensor whose three axes are all inclined.
    const PrincipalSet set = computePrincipalStresses3D({4, 2, 9, 3, -4, 1});
    const Operations angle = drawn(set, {});
    const Operations area = drawn(set, {Projection::EqualArea, false, false});
    ASSERT_EQ(angle.size(), area.size());
    EXPECT_EQ(area.back(), "println -290 268 Equal area, lower hemisphere");
    const PlotPoint s1 = equalAreaPoint(set.s1.phai, set.s1.theta);
    EXPECT_EQ(area[3], "circle " + shell::shortestText(static_cast<float>(s1.x)) + " " +
                           shell::shortestText(static_cast<float>(s1.y)) + " 16");
    EXPECT_NE(area[3], angle[3]);
    // The primitive circle, the cross and the labels stay where they are.
    EXPECT_EQ(Operations(area.begin(), area.begin() + 3),
              Operations(angle.begin(), angle.begin() + 3));
    EXPECT_EQ(Operations(area.end() - 5, area.end() - 1),
              Operations(angle.end() - 5, angle.end() - 1));
}

TEST(DrawLargeStereonet, TheNetComesFirstInItsLightColour) {
    for (const Projection projection : {Projection::EqualAngle, Projection::EqualArea}) {
        const Operations plain = drawn(kNoShear, {projection, false, false});
        const Operations withNet = drawn(kNoShear, {projection, true, false});
        // Eight small circles of 72 segments and 32 radial lines.
        const long netLines = 8 * 72 + 32;
        EXPECT_EQ(linesIn(withNet, kNetColour), netLines);
        EXPECT_EQ(linesIn(plain, kNetColour), 0);
        EXPECT_EQ(Operations(withNet.begin() + netLines, withNet.end()), plain);
    }
}

TEST(DrawLargeStereonet, GreatCirclesOfThePrincipalPlanesBeforeTheAxes) {
    const Operations plain = drawn(kNoShear, {});
    const Operations circles = drawn(kNoShear, {Projection::EqualAngle, false, true});
    // The planes normal to s1 and s2 are vertical (half turns of 90 segments); the one normal to
    // the vertical s3 is the whole primitive circle (180).
    const long lines = 90 + 90 + 180;
    EXPECT_EQ(linesIn(circles, kGreatCircleColour), lines);
    ASSERT_EQ(circles.size(), plain.size() + static_cast<std::size_t>(lines));
    EXPECT_EQ(Operations(circles.begin(), circles.begin() + 3),
              Operations(plain.begin(), plain.begin() + 3));
    EXPECT_EQ(Operations(circles.begin() + 3 + lines, circles.end()),
              Operations(plain.begin() + 3, plain.end()));
    // The plane normal to s1 (E) is the N–S diameter, from S in steps of 2°: 200·tan 44°.
    EXPECT_TRUE(test::sameOperation(circles[3], "line 0 200 0 193.14 0 90 200"));
}

} // namespace
} // namespace tobu::stress
