#pragma once
// A direction line: a segment through the centre of a cell, lineLength data units long,
// at an angle in degrees measured anticlockwise from the map's x axis as the map shows it
// (whatever the directions of the axes). π is the decimal 3.141593.

#include "contour/map_scale.h"
#include "shell/surface.h"

namespace tobu::contour {

struct Segment {
    shell::PointF from;
    shell::PointF to;
};

// Centre (cx, cy) of the cell, half length h = s·(lineLength / 2), t = 3.141593·a / 180,
// dx = cos(t)·h, dy = sin(t)·h; the segment runs from (cx − dx, cy + dy) to (cx + dx, cy − dy).
// An end that does not fit a Single raises overflow.
Segment directionSegment(const CellCorners& cell, double angleDegrees, double lineLength, double s);

} // namespace tobu::contour
