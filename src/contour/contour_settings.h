#pragma once
// Everything one "Load file" of the contour plotter takes from its window. The window
// fills it step by step, reading each field where the load first needs it, so a field that
// cannot be read stops the load at that step and not earlier.

#include <cstdint>

namespace tobu::contour {

enum class Palette { Colour, Gray };

struct ContourSettings {
    std::int16_t xColumn = 1;
    std::int16_t yColumn = 2;
    std::int16_t zColumn = 3;
    double mesh = 1.0; // side of a cell, in data units
    // Typed x-y range (xyManual) or the found one.
    bool xyManual = false;
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    // Typed z range (zManual) or the found one.
    bool zManual = false;
    double zmax = 0.0;
    double zmin = 0.0;
    Palette palette = Palette::Colour;
    std::int32_t lineColumn = 0; // column of the direction angle; 0 draws no lines
    double lineLength = 1.0;     // in data units
};

} // namespace tobu::contour
