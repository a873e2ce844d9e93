#include "stress/stereonet.h"

#include "shell/number_text.h"
#include "shell/recording_surface.h"
#include "support/case_name.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tobu::stress {
namespace {

using shell::ErrorKind;
using Operations = std::vector<std::string>;

// Coordinates agree within a fiftieth of a pixel (a unit is about a third of one).
constexpr double kUnitTolerance = 0.01;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// The same operation: same kind and texts, coordinates within the tolerance. A printed
// text is compared letter by letter even when it is a number.
::testing::AssertionResult sameOperation(const std::string& actual, const std::string& expected) {
    const auto a = words(actual);
    const auto e = words(expected);
    const bool printed = e.front() == "print" || e.front() == "println";
    bool same = a.size() == e.size() && a.front() == e.front();
    for (std::size_t i = 1; same && i < e.size(); ++i) {
        const bool text = printed && i + 1 == e.size();
        if (!text && shell::isNumberText(e[i]) && shell::isNumberText(a[i]))
            same =
                std::fabs(shell::textToDouble(a[i]) - shell::textToDouble(e[i])) <= kUnitTolerance;
        else
            same = a[i] == e[i];
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "drew \"" << actual << "\", expected \"" << expected << '"';
}

void expectOperations(const Operations& actual, const Operations& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sameOperation(actual[i], expected[i])) << "operation " << i;
}

const Operations kEnwsLabels{"println -10 -280 N", "println -5 240 S", "println 270 -10 E",
                             "println -270 -10 W"};
const Operations kXyLabels{"println -10 -280 y", "println 270 -10 x"};
const Operations kNet{"circle 0 0 54", "circle 0 0 115", "circle 0 0 200",
                      "line -225 0 225 0 0 0 0", "line 0 -225 0 225 0 0 0"};

Operations joined(std::initializer_list<Operations> parts) {
    Operations all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Operations drawn(const PrincipalSet& set, PlotOptions options) {
    shell::RecordingSurface surface({-300.0f, -300.0f}, 20.0f);
    drawStereonet(surface, set, options);
    return surface.operations();
}

// sigE 10, sigN 5, sigV 1: s1 along E, s2 along N, s3 vertical.
const PrincipalSet kNoShear = computePrincipalStresses3D({10, 5, 1, 0, 0, 0});
// tauEN 10: s1 along 45°, s3 along 315°, s2 vertical.
const PrincipalSet kPureShear = computePrincipalStresses3D({0, 0, 0, 10, 0, 0});

// s1 circle at (-200, 0), s2 triangle at (0, 200), s3 square at the centre.
const Operations kNoShearMarkers{"circle -200 0 16", "line -17 210 17 210 0 0 0",
                                 "line 17 210 0 180 0 0 0", "line 0 180 -17 210 0 0 0",
                                 "box -15 -15 15 15"};

struct PointCase {
    double phai;
    double theta;
    double x;
    double y;
};

class PointTable : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointTable, ProjectsTheLowerEnd) {
    const PointCase& c = GetParam();
    const PlotPoint p = stereonetPoint(c.phai, c.theta);
    EXPECT_NEAR(p.x, c.x, kUnitTolerance);
    EXPECT_NEAR(p.y, c.y, kUnitTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    StereonetPoint, PointTable,
    ::testing::Values(
        // Vertical: the centre, whatever the azimuth.
        PointCase{0, 0, 0, 0}, PointCase{270.0007, 0, 0, 0}, PointCase{123, 0, 0, 0},
        // Horizontal axes land on the primitive circle, at the far end (N is up).
        PointCase{0, 90, -200, 0}, PointCase{90, 90, 0, 200}, PointCase{180, 90, 200, 0},
        PointCase{270, 90, 0, -200}, PointCase{45, 90, -141.42, 141.42},
        PointCase{315, 90, -141.42, -141.42},
        // phai before the shift into [0, 360) gives the same point.
        PointCase{-45, 90, -141.42, -141.42},
        // The small circles of theta 30 and 60 degrees.
        PointCase{0, 30, -53.59, 0}, PointCase{0, 60, -115.47, 0}),
    [](const auto& info) {
        return "Phai" + test::caseName(info.param.phai) + "_Theta" +
               test::caseName(info.param.theta);
    });

// Both projections against their closed forms: distance 200·tan(theta/2) (equal angle) or
// 200·√2·sin(theta/2) (equal area) from the centre, towards phai + 180° with N up.
struct ProjectionCase {
    Projection projection;
    double phai;
    double theta;
    double x;
    double y;
};

class ProjectionTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTable, MatchesTheClosedForm) {
    const ProjectionCase& c = GetParam();
    const PlotPoint p = projectAxis(c.projection, c.phai, c.theta);
    // The equal-angle projection keeps the tool's literal π, good to about 1e-5 units here.
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
}

constexpr auto kAngle = Projection::EqualAngle;
constexpr auto kArea = Projection::EqualArea;

INSTANTIATE_TEST_SUITE_P(
    BothProjections, ProjectionTable,
    ::testing::Values(
        // The vertical axis lands on the centre whatever its azimuth.
        ProjectionCase{kAngle, 0, 0, 0, 0}, ProjectionCase{kArea, 0, 0, 0, 0},
        ProjectionCase{kArea, 217, 0, 0, 0},
        // Horizontal axes: the primitive circle, radius 200 in both (200·√2·sin 45° = 200).
        ProjectionCase{kAngle, 0, 90, -200, 0}, ProjectionCase{kArea, 0, 90, -200, 0},
        ProjectionCase{kArea, 90, 90, 0, 200}, ProjectionCase{kArea, 180, 90, 200, 0},
        ProjectionCase{kArea, 45, 90, -141.421356, 141.421356},
        // theta 30°: 200·tan 15° = 200·(2 − √3); 200·√2·sin 15° = 100·(√3 − 1).
        ProjectionCase{kAngle, 270, 30, 0, -53.589838},
        ProjectionCase{kArea, 270, 30, 0, -73.205081},
        // theta 45°: 200·(√2 − 1); 200·√2·sin 22.5° = 200·√(1 − √2/2).
        ProjectionCase{kAngle, 180, 45, 82.842712, 0},
        ProjectionCase{kArea, 180, 45, 108.239220, 0},
        // theta 60°: 200/√3; 200·√2·sin 30° = 100·√2.
        ProjectionCase{kAngle, 0, 60, -115.470054, 0}, ProjectionCase{kArea, 0, 60, -141.421356, 0},
        // Symmetric azimuths: phai and phai − 360° agree, phai + 180° mirrors through the centre.
        ProjectionCase{kArea, 135, 60, 100, 100}, ProjectionCase{kArea, -225, 60, 100, 100},
        ProjectionCase{kArea, 315, 60, -100, -100},
        ProjectionCase{kAngle, 135, 60, 81.649658, 81.649658},
        ProjectionCase{kAngle, 315, 60, -81.649658, -81.649658}),
    [](const auto& info) {
        return std::string(info.param.projection == kArea ? "Area" : "Angle") + "_Phai" +
               test::caseName(info.param.phai) + "_Theta" + test::caseName(info.param.theta);
    });

TEST(ProjectAxis, EqualAngleIsTheSmallPlotsProjection) {
    for (const double theta : {0.0, 12.5, 45.0, 89.9})
        for (const double phai : {0.0, 77.0, 300.0}) {
            const PlotPoint a = projectAxis(Projection::EqualAngle, phai, theta);
            const PlotPoint b = stereonetPoint(phai, theta);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
        }
}

TEST(StereonetPoint, ATooLargeAngleIsAnError) {
    EXPECT_EQ(test::errorKindOf([] { stereonetPoint(0, 1e308); }), ErrorKind::Overflow);
}

TEST(DrawStereonet, WritesLabelsNetMarkersAndCaptions) {
    expectOperations(drawn(kNoShear, {}),
                     joined({kEnwsLabels,
                             kNet,
                             kNoShearMarkers,
                             {"print -220 20 S1", "println -140 20 10.00", "print -20 220 S2",
                              "println 60 220 5.00", "print -20 20 S3", "println 60 20 1.00"}}));
}

TEST(DrawStereonet, PureShearMarkers) {
    // s1 at the SW end of the 45° axis, s3 at the NW end of the 315° axis, s2 at the centre.
    expectOperations(
        drawn(kPureShear, {}),
        joined(
            {kEnwsLabels,
             kNet,
             {"circle -141.42 141.42 16", "line -17 10 17 10 0 0 0", "line 17 10 0 -20 0 0 0",
              "line 0 -20 -17 10 0 0 0", "box -156.42 -156.42 -126.42 -126.42",
              "print -161.42 161.42 S1", "println -81.42 161.42 10.00", "print -20 20 S2",
              "println 60 20 0.00", "print -161.42 -121.42 S3", "println -81.42 -121.42 -10.00"}}));
}

TEST(DrawStereonet, OmitStressValuesWritesOnlyTheNames) {
    expectOperations(drawn(kNoShear, {CaptionMode::OmitStressValues, AxisLabels::ENWS}),
                     joined({kEnwsLabels,
                             kNet,
                             kNoShearMarkers,
                             {"print -220 20 S1", "print -20 220 S2", "print -20 20 S3"}}));
}

TEST(DrawStereonet, OmitAllCaptionsStillWritesTheLabels) {
    expectOperations(drawn(kNoShear, {CaptionMode::OmitAllCaptions, AxisLabels::ENWS}),
                     joined({kEnwsLabels, kNet, kNoShearMarkers}));
}

TEST(DrawStereonet, XAndYLabelsOnlyAtTheTopAndRight) {
    expectOperations(drawn(kNoShear, {CaptionMode::OmitAllCaptions, AxisLabels::XY}),
                     joined({kXyLabels, kNet, kNoShearMarkers}));
    // The geometry and the captions do not change.
    const Operations enws = drawn(kNoShear, {});
    const Operations xy = drawn(kNoShear, {CaptionMode::WriteAll, AxisLabels::XY});
    EXPECT_EQ(Operations(xy.begin() + 2, xy.end()), Operations(enws.begin() + 4, enws.end()));
}

TEST(DrawStereonet, DrawsOnTopWithoutClearing) {
    shell::RecordingSurface surface({-300.0f, -300.0f}, 20.0f);
    drawStereonet(surface, kNoShear, {});
    drawStereonet(surface, kNoShear, {});
    const Operations& all = surface.operations();
    ASSERT_EQ(all.size() % 2, 0u);
    const auto half = all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2);
    EXPECT_EQ(Operations(all.begin(), half), Operations(half, all.end()));
    for (const auto& operation : all)
        EXPECT_NE(operation, "cls");
}

} // namespace
} // namespace tobu::stress
