#pragma once
// Drawing the contour map on a surface whose user units run from (0, 0) at the top left,
// y downward, the map square being (1700, 1700)-(9700, 9700). One load draws, in order:
// the white background and the cells (drawCells), the direction lines (drawDirectionLines,
// once the window has read their settings), then the legend (drawLegend). A failure stops
// the drawing where it happens: what was drawn before stays on the surface.

#include "contour/contour_settings.h"
#include "contour/map_scale.h"
#include "contour/z_classes.h"
#include "shell/numeric_table.h"
#include "shell/surface.h"

#include <memory>

namespace tobu::contour {

// The white box (0, 0)-(10000, 10000), then the cell of every row 1..lineCount in order,
// filled with the colour of its z class in the settings' palette; later rows paint over
// earlier ones. The cells go to the surface's fillBoxes at once, as a source that works them
// out from the table, which it shares. Uses xColumn, yColumn, zColumn, mesh and palette.
void drawCells(shell::Surface& surface, std::shared_ptr<const shell::NumericTable> table,
               const ContourSettings& settings, const MapScale& scale, const ZClasses& classes);

// When lineColumn is not 0, a white segment through the cell of every row, at the angle of
// column lineColumn (outside 0..50: subscript out of range) and lineLength long.
void drawDirectionLines(shell::Surface& surface, const shell::NumericTable& table,
                        const ContourSettings& settings, const MapScale& scale);

// The white legend box (100, 7500)-(1400, 9700), the ten class boxes of the palette, and
// eleven labels zmin + (i − 1)·w, i = 1..11, written "####.####" at (600, 9700 − 200·i).
void drawLegend(shell::Surface& surface, const ZClasses& classes, Palette palette);

} // namespace tobu::contour
