#include "contour/palette.h"

#include <array>

namespace tobu::contour {

namespace {

// Index 0 is class 0 and below, index 9 class 9 and up. The colour scale keeps 127, not
// 128, in classes 1 and 3: maps made before look the same.
constexpr std::array<shell::Rgb, 10> kColours{{
    {0, 0, 0},
    {0, 0, 127},
    {0, 0, 255},
    {0, 127, 255},
    {0, 255, 0},
    {255, 255, 0},
    {255, 192, 0},
    {255, 128, 0},
    {255, 64, 0},
    {255, 0, 0},
}};

constexpr std::array<shell::Rgb, 10> kGrays{{
    {0, 0, 0},
    {28, 28, 28},
    {57, 57, 57},
    {85, 85, 85},
    {113, 113, 113},
    {142, 142, 142},
    {170, 170, 170},
    {198, 198, 198},
    {226, 226, 226},
    {255, 255, 255},
}};

} // namespace

shell::Rgb classColour(int k, Palette palette) {
    const std::size_t index = k <= 0 ? 0 : k >= 9 ? 9 : static_cast<std::size_t>(k);
    return palette == Palette::Gray ? kGrays[index] : kColours[index];
}

} // namespace tobu::contour
