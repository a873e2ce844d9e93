#include "contour/contour_map.h"
#include "contour/table_support.h"
#include "shell/recording_surface.h"
#include "support/error_of.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tobu::contour {
namespace {

using shell::ErrorKind;
using Operations = std::vector<std::string>;

struct Drawn {
    shell::RecordingSurface surface;
    ContourSettings settings;
    MapScale scale = computeMapScale(0, 1, 0, 1, 1);
    ZClasses classes = makeZClasses(0, 10, 10, true);
};

const Operations kColourLegend = {
    "fill 100 7500 1400 9700 255 255 255", "fill 200 9500 500 9600 0 0 0",
    "fill 200 9300 500 9400 0 0 127",      "fill 200 9100 500 9200 0 0 255",
    "fill 200 8900 500 9000 0 127 255",    "fill 200 8700 500 8800 0 255 0",
    "fill 200 8500 500 8600 255 255 0",    "fill 200 8300 500 8400 255 192 0",
    "fill 200 8100 500 8200 255 128 0",    "fill 200 7900 500 8000 255 64 0",
    "fill 200 7700 500 7800 255 0 0",
};

const Operations kZeroToTenLabels = {
    "println 600 9500 .",  "println 600 9300 1.", "println 600 9100 2.",  "println 600 8900 3.",
    "println 600 8700 4.", "println 600 8500 5.", "println 600 8300 6.",  "println 600 8100 7.",
    "println 600 7900 8.", "println 600 7700 9.", "println 600 7500 10.",
};

Operations joined(std::initializer_list<Operations> parts) {
    Operations all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ContourMap, DrawsTheThreeRowExample) {
    Drawn d;
    const auto table = test::threeRows();
    drawCells(d.surface, table, d.settings, d.scale, d.classes);
    drawDirectionLines(d.surface, table, d.settings, d.scale);
    drawLegend(d.surface, d.classes, d.settings.palette);
    const Operations cells = {
        "fill 0 0 10000 10000 255 255 255",
        "fill 1700 9700 5700 5700 0 0 0",
        "fill 5700 9700 9700 5700 255 255 0",
        "fill 1700 5700 5700 1700 255 0 0",
    };
    EXPECT_EQ(d.surface.operations(), joined({cells, kColourLegend, kZeroToTenLabels}));
}

TEST(ContourMap, TheGrayLegendStandsHigherThanItsLabels) {
    Drawn d;
    drawLegend(d.surface, d.classes, Palette::Gray);
    const Operations grayLegend = {
        "fill 100 7500 1400 9700 255 255 255", "fill 200 5250 500 5400 0 0 0",
        "fill 200 5050 500 5200 28 28 28",     "fill 200 4850 500 5000 57 57 57",
        "fill 200 4650 500 4800 85 85 85",     "fill 200 4450 500 4600 113 113 113",
        "fill 200 4250 500 4400 142 142 142",  "fill 200 4050 500 4200 170 170 170",
        "fill 200 3850 500 4000 198 198 198",  "fill 200 3650 500 3800 226 226 226",
        "fill 200 3450 500 3600 255 255 255",
    };
    EXPECT_EQ(d.surface.operations(), joined({grayLegend, kZeroToTenLabels}));
}

TEST(ContourMap, GrayCellsTakeTheGrayPalette) {
    Drawn d;
    d.settings.palette = Palette::Gray;
    drawCells(d.surface, test::threeRows(), d.settings, d.scale, d.classes);
    const Operations expected = {
        "fill 0 0 10000 10000 255 255 255",
        "fill 1700 9700 5700 5700 0 0 0",
        "fill 5700 9700 9700 5700 142 142 142",
        "fill 1700 5700 5700 1700 255 255 255",
    };
    EXPECT_EQ(d.surface.operations(), expected);
}

TEST(ContourMap, LabelsFollowTheClassWidth) {
    Drawn d;
    drawLegend(d.surface, makeZClasses(2.5, 3.5, 10, false), Palette::Colour);
    const Operations& ops = d.surface.operations();
    ASSERT_EQ(ops.size(), 22u);
    EXPECT_EQ(ops[11], "println 600 9500 2.5");
    EXPECT_EQ(ops[12], "println 600 9300 2.6");
    EXPECT_EQ(ops[21], "println 600 7500 3.5");

    shell::RecordingSurface negative;
    drawLegend(negative, makeZClasses(-1.25, 1.0 / 3.0, 10, false), Palette::Colour);
    EXPECT_EQ(negative.operations()[11], "println 600 9500 -1.25");
    EXPECT_EQ(negative.operations()[21], "println 600 7500 .3333");
}

TEST(ContourMap, LaterRowsPaintOverEarlierOnes) {
    Drawn d;
    drawCells(d.surface, test::tableOf({{0, 0, 0}, {0, 0, 10}, {1, 1, 5}}), d.settings, d.scale,
              d.classes);
    const Operations& ops = d.surface.operations();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1], "fill 1700 9700 5700 5700 0 0 0");
    EXPECT_EQ(ops[2], "fill 1700 9700 5700 5700 255 0 0");
}

TEST(ContourMap, DirectionLinesGoThroughEveryCellInWhite) {
    Drawn d;
    d.settings.lineColumn = 4;
    d.settings.lineLength = 0.5;
    const auto table = test::tableOf({{0, 0, 0, 0}, {1, 1, 10, 180}});
    drawDirectionLines(d.surface, table, d.settings, d.scale);
    const Operations& ops = d.surface.operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0], "line 2700 7700 4700 7700 255 255 255");
    // 180 degrees with π = 3.141593 leaves a sliver of sine.
    EXPECT_EQ(ops[1].substr(0, 10), "line 8700 ");
}

TEST(ContourMap, ALineColumnOutsideTheTableIsOutOfRange) {
    Drawn d;
    d.settings.lineColumn = 51;
    EXPECT_EQ(tobu::test::errorKindOf(
                  [&] { drawDirectionLines(d.surface, test::threeRows(), d.settings, d.scale); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_TRUE(d.surface.operations().empty());
}

TEST(ContourMap, AZeroClassWidthStopsAtTheFirstCellOverTheWhiteBackground) {
    Drawn d;
    d.classes = makeZClasses(4, 4, 10, false);
    EXPECT_EQ(tobu::test::errorKindOf(
                  [&] { drawCells(d.surface, test::threeRows(), d.settings, d.scale, d.classes); }),
              ErrorKind::DivisionByZero);
    EXPECT_EQ(d.surface.operations(), Operations{"fill 0 0 10000 10000 255 255 255"});
}

TEST(ContourMap, AHugeCoordinateStopsTheDrawingAsAnOverflow) {
    Drawn d;
    const auto table = test::tableOf({{0, 0, 0}, {3e38f, 0, 5}});
    EXPECT_EQ(tobu::test::errorKindOf(
                  [&] { drawCells(d.surface, table, d.settings, d.scale, d.classes); }),
              ErrorKind::Overflow);
    EXPECT_EQ(d.surface.operations().size(), 2u);
}

} // namespace
} // namespace tobu::contour
