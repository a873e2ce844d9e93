/*
 * Checks classColour for sample classes in both palettes through one parameter table. Class 0 and
 * below are black in both palettes. Classes 1 to 8 step through blues, green, yellow and oranges
 * in colour, and through rising grays in gray. Classes 9, 10 and the largest int are red in colour
 * and white in gray. The int extremes check that clamping holds at both ends.
 */
#include "contour/palette.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace tobu::contour {
namespace {

// One class with its expected colour and gray.
struct ColourCase {
    int k;
    shell::Rgb colour;
    shell::Rgb gray;
};

class ClassColourTable : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ClassColourTable, GivesBothPalettes) {
    const auto& c = GetParam();
    // The streamed class number identifies which row failed.
    EXPECT_EQ(classColour(c.k, Palette::Colour), c.colour) << "class " << c.k;
    EXPECT_EQ(classColour(c.k, Palette::Gray), c.gray) << "class " << c.k;
}

// Each case is named from its class, so the negative and extreme classes still give readable test
// names.
INSTANTIATE_TEST_SUITE_P(Classes, ClassColourTable,
                         ::testing::Values(ColourCase{-2147483647 - 1, {0, 0, 0}, {0, 0, 0}},
                                           ColourCase{-3, {0, 0, 0}, {0, 0, 0}},
                                           ColourCase{0, {0, 0, 0}, {0, 0, 0}},
                                           // 127, not 128, in classes 1 and 3.
                                           ColourCase{1, {0, 0, 127}, {28, 28, 28}},
                                           ColourCase{2, {0, 0, 255}, {57, 57, 57}},
                                           ColourCase{3, {0, 127, 255}, {85, 85, 85}},
                                           ColourCase{4, {0, 255, 0}, {113, 113, 113}},
                                           ColourCase{5, {255, 255, 0}, {142, 142, 142}},
                                           ColourCase{6, {255, 192, 0}, {170, 170, 170}},
                                           ColourCase{7, {255, 128, 0}, {198, 198, 198}},
                                           ColourCase{8, {255, 64, 0}, {226, 226, 226}},
                                           ColourCase{9, {255, 0, 0}, {255, 255, 255}},
                                           ColourCase{10, {255, 0, 0}, {255, 255, 255}},
                                           ColourCase{2147483647, {255, 0, 0}, {255, 255, 255}}),
                         [](const auto& info) { return "Class" + test::caseName(info.param.k); });

} // namespace
} // namespace tobu::contour
