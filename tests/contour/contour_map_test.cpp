/*
 * Checks the contour drawing calls against the operations a RecordingSurface records as text.
 * drawCells paints a white background and then one filled rectangle per table row in its class
 * colour, and drawDirectionLines adds white lines taken from a line column. drawLegend paints a
 * background, a filled and outlined box per class, and one label per class boundary. Each test
 * draws into a fresh Drawn and compares the recorded strings; after an error, whatever was drawn
 * before it stays recorded.
 */
#include "contour/contour_map.h"
#include "contour/table_support.h"
#include "shell/recording_surface.h"
#include "support/error_of.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tobu::contour {
namespace {

using shell::ErrorKind;
using Operations = std::vector<std::string>;

// Starting state shared by the tests: default settings, a unit map scale and ten classes from 0 to
// 10. Each test gets its own, so recorded operations never carry over between tests.
struct Drawn {
    shell::RecordingSurface surface;
    ContourSettings settings;
    MapScale scale = computeMapScale(0, 1, 0, 1, 1);
    ZClasses classes = makeZClasses(0, 10, 10, true);
};

// The legend's background, then each class's box filled in its colour and outlined.
Operations legend(const std::vector<std::string>& colours) {
    // The legend background is white and runs from (100, 7500) to (1400, 9700).
    Operations ops = {"fill 100 7500 1400 9700 255 255 255"};
    for (std::size_t c = 0; c < colours.size(); ++c) {
        // Box c spans x 200 to 500 and moves down 200 per class, so class 0 covers 9500–9600 and
        // class 9 covers 7700–7800.
        const std::string corners =
            "200 " + std::to_string(9500 - 200 * c) + " 500 " + std::to_string(9600 - 200 * c);
        ops.push_back("fill " + corners + " " + colours[c]);
        ops.push_back("box " + corners);
    }
    return ops;
}

// The colour palette's ten class colours as "r g b", in class order.
const Operations kColourLegend =
    legend({"0 0 0", "0 0 127", "0 0 255", "0 127 255", "0 255 0", "255 255 0", "255 192 0",
            "255 128 0", "255 64 0", "255 0 0"});

// Eleven labels for the eleven boundaries of ten classes, 200 apart from 9500 down to 7500. The
// legend prints 0 as "." and whole numbers with a trailing point.
const Operations kZeroToTenLabels = {
    "println 600 9500 .",  "println 600 9300 1.", "println 600 9100 2.",  "println 600 8900 3.",
    "println 600 8700 4.", "println 600 8500 5.", "println 600 8300 6.",  "println 600 8100 7.",
    "println 600 7900 8.", "println 600 7700 9.", "println 600 7500 10.",
};

// The table as the map shares it.
std::shared_ptr<const shell::NumericTable> shared(shell::NumericTable table) {
    return std::make_shared<const shell::NumericTable>(std::move(table));
}

// Concatenates the expected parts in order, since the surface records operations in the order they
// are drawn.
Operations joined(std::initializer_list<Operations> parts) {
    Operations all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ContourMap, DrawsTheThreeRowExample) {
    Drawn d;
    const auto table = test::threeRows();
    drawCells(d.surface, shared(table), d.settings, d.scale, d.classes);
    drawDirectionLines(d.surface, table, d.settings, d.scale);
    drawLegend(d.surface, d.classes, d.settings.palette);
    // The background comes first, then the three rows' cells in the colours of classes 0, 5 and 9
    // from kColourLegend. drawDirectionLines adds no operation in this case.
    const Operations cells = {
        "fill 0 0 10000 10000 255 255 255",
        "fill 1700 9700 5700 5700 0 0 0",
        "fill 5700 9700 9700 5700 255 255 0",
        "fill 1700 5700 5700 1700 255 0 0",
    };
    EXPECT_EQ(d.surface.operations(), joined({cells, kColourLegend, kZeroToTenLabels}));
}

TEST(ContourMap, TheGrayLegendStandsLevelWithItsLabelsAsTheColourOneDoes) {
    Drawn d;
    drawLegend(d.surface, d.classes, Palette::Gray);
    // Ten gray levels from 0 to 255, drawn in the same box positions as the colour legend.
    const Operations grayLegend =
        legend({"0 0 0", "28 28 28", "57 57 57", "85 85 85", "113 113 113", "142 142 142",
                "170 170 170", "198 198 198", "226 226 226", "255 255 255"});
    EXPECT_EQ(d.surface.operations(), joined({grayLegend, kZeroToTenLabels}));
}

TEST(ContourMap, GrayCellsTakeTheGrayPalette) {
    Drawn d;
    d.settings.palette = Palette::Gray;
    drawCells(d.surface, shared(test::threeRows()), d.settings, d.scale, d.classes);
    // The same cells as the colour example, now in gray levels 0, 142 and 255, which are classes
    // 0, 5 and 9.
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
    // 1 background + 10 classes × 2 (fill and box) + 11 labels = 32 operations, so the labels
    // start at index 21.
    ASSERT_EQ(ops.size(), 32u);
    EXPECT_EQ(ops[21], "println 600 9500 2.5");
    EXPECT_EQ(ops[22], "println 600 9300 2.6");
    EXPECT_EQ(ops[31], "println 600 7500 3.5");

    shell::RecordingSurface negative;
    // In this case the labels keep four decimals, and 1/3 prints as .3333 without a leading zero.
    drawLegend(negative, makeZClasses(-1.25, 1.0 / 3.0, 10, false), Palette::Colour);
    EXPECT_EQ(negative.operations()[21], "println 600 9500 -1.25");
    EXPECT_EQ(negative.operations()[31], "println 600 7500 .3333");
}

TEST(ContourMap, LaterRowsPaintOverEarlierOnes) {
    Drawn d;
    drawCells(d.surface, shared(test::tableOf({{0, 0, 0}, {0, 0, 10}, {1, 1, 5}})), d.settings,
              d.scale, d.classes);
    const Operations& ops = d.surface.operations();
    // The background plus one fill per row; the second row covers the first row's black cell with
    // red at the same corners.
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
    // Column 51 is past the 50 allowed, and the error comes before anything is drawn.
    EXPECT_EQ(tobu::test::errorKindOf(
                  [&] { drawDirectionLines(d.surface, test::threeRows(), d.settings, d.scale); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_TRUE(d.surface.operations().empty());
}

TEST(ContourMap, AZeroClassWidthStopsAtTheFirstCellOverTheWhiteBackground) {
    Drawn d;
    d.classes = makeZClasses(4, 4, 10, false);
    // Equal bounds give a zero class width; dividing by it fails at the first cell, after the
    // background is painted.
    EXPECT_EQ(tobu::test::errorKindOf([&] {
                  drawCells(d.surface, shared(test::threeRows()), d.settings, d.scale, d.classes);
              }),
              ErrorKind::DivisionByZero);
    EXPECT_EQ(d.surface.operations(), Operations{"fill 0 0 10000 10000 255 255 255"});
}

TEST(ContourMap, AHugeCoordinateStopsTheDrawingAsAnOverflow) {
    Drawn d;
    const auto table = test::tableOf({{0, 0, 0}, {3e38f, 0, 5}});
    EXPECT_EQ(tobu::test::errorKindOf(
                  [&] { drawCells(d.surface, shared(table), d.settings, d.scale, d.classes); }),
              ErrorKind::Overflow);
    // The background and the first row's cell are recorded before the 3e38 row stops the drawing.
    EXPECT_EQ(d.surface.operations().size(), 2u);
}

} // namespace
} // namespace tobu::contour
