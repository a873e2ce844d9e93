/*
 * Table-driven tests of clipSegment against one fixed box. Each case pairs a segment with the part
 * expected to be shown, or with nullopt when no part of it lies in the box.
 */
#include "shell/segment_clip.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tobu::shell {
namespace {

// The expected clips show the box spans x from 0 to 100 and y from 0 to 50.
constexpr RectD kBox{0.0, 0.0, 100.0, 50.0};

struct ClipCase {
    const char* name;
    SegmentD segment;
    std::optional<SegmentD> shown;
};

class ClipSegment : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipSegment, KeepsThePartInsideTheRectangle) {
    EXPECT_EQ(clipSegment(GetParam().segment, kBox), GetParam().shown);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// HugeVerticalReversed shows the clip keeps the segment's direction, running from y 50 down to 0.
// AlongAnEdge shows a segment lying on the boundary counts as inside. PointInside shows a
// zero-length segment survives, and InfiniteEnd expects nothing shown for a segment with an
// infinite end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipSegment,
    ::testing::Values(
        ClipCase{
            "InsideUnchanged", {{10.1, 20.3}, {90.7, 30.9}}, SegmentD{{10.1, 20.3}, {90.7, 30.9}}},
        ClipCase{"HugeHorizontal", {{-1e10, 25}, {1e10, 25}}, SegmentD{{0, 25}, {100, 25}}},
        ClipCase{"HugeVerticalReversed", {{40, 1e12}, {40, -1e12}}, SegmentD{{40, 50}, {40, 0}}},
        ClipCase{"DiagonalThroughCorners", {{-100, -50}, {200, 100}}, SegmentD{{0, 0}, {100, 50}}},
        ClipCase{"OneEndOutside", {{50, 25}, {150, 25}}, SegmentD{{50, 25}, {100, 25}}},
        ClipCase{"AlongAnEdge", {{-10, 0}, {110, 0}}, SegmentD{{0, 0}, {100, 0}}},
        ClipCase{"AboveTheBox", {{-10, -1}, {110, -1}}, std::nullopt},
        ClipCase{"MissesACorner", {{90, -20}, {130, 20}}, std::nullopt},
        ClipCase{"PointInside", {{5, 5}, {5, 5}}, SegmentD{{5, 5}, {5, 5}}},
        ClipCase{"PointOutside", {{-5, 5}, {-5, 5}}, std::nullopt},
        ClipCase{"InfiniteEnd", {{0, 0}, {kInf, 0}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tobu::shell
