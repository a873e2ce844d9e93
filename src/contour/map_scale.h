#pragma once
// Where the grid points land on the drawing surface. The map's origin (xmin, ymin) sits at
// surface point (1700, 9700); x grows to the right and y upward, with one scale for both
// axes, chosen so that the longer data range plus one mesh spans 8000 surface units. A
// reversed range (min above max) runs its axis the other way from the same origin.

#include "shell/checked_math.h"
#include "shell/numeric_table.h"

#include <cmath>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tobu::contour {

inline constexpr double kMapLeft = 1700.0;
inline constexpr double kMapBottom = 9700.0;
inline constexpr double kMapExtent = 8000.0;

// The range as found in the table: Singles.
struct FoundXYRange {
    float xmin = 0.0f;
    float xmax = 0.0f;
    float ymin = 0.0f;
    float ymax = 0.0f;
};

struct MapScale {
    double s = 0.0; // surface units per data unit
    int ex = 1;     // +1 or −1
    int ey = 1;
    double xmin = 0.0;
    double ymin = 0.0;
};

// The cell of a point, in surface units, as the drawing takes them.
struct CellCorners {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};

// The smallest and largest x and y over rows 1..rows. A column outside 0..50 raises
// subscript out of range. The limits start at ±1e10 but the first row always sets them,
// so data beyond ±1e10 is found as it is.
FoundXYRange computeXYRange(const shell::NumericTable& table, std::size_t rows,
                            std::int16_t xColumn, std::int16_t yColumn);

// sx = 8000 / ((xmax − xmin) + mesh), negated when xmin > xmax; sy alike; s is the one of
// smaller magnitude (sy on a tie). ex = +1 when xmax > xmin, else −1; ey alike.
// A range plus mesh of 0 raises division by zero; one that is not finite, or a scale
// that is not, raises overflow.
MapScale computeMapScale(double xmin, double xmax, double ymin, double ymax, double mesh);

// The corners rounded to Singles, in the order given; the first that does not fit a Single
// raises overflow.
CellCorners checkedCellCorners(double x1, double y1, double x2, double y2);

// x1 = 1700 + ex·s·(x − xmin), x2 = 1700 + ex·s·(x + mesh − xmin),
// y1 = 9700 − ey·s·(y − ymin), y2 = 9700 − ey·s·(y + mesh − ymin), in double, before they are
// rounded to Singles: the two corners along one axis, x1 and x2 of x or y1 and y2 of y.
struct AxisCorners {
    double low = 0.0; // x1 or y1
    double high = 0.0;
};

inline AxisCorners xCorners(double x, double mesh, const MapScale& scale) {
    const double ex = scale.ex;
    return {kMapLeft + ex * scale.s * (x - scale.xmin),
            kMapLeft + ex * scale.s * (x + mesh - scale.xmin)};
}

inline AxisCorners yCorners(double y, double mesh, const MapScale& scale) {
    const double ey = scale.ey;
    return {kMapBottom - ey * scale.s * (y - scale.ymin),
            kMapBottom - ey * scale.s * (y + mesh - scale.ymin)};
}

// The two corners of an axis as Singles, or nothing when one does not fit (one comparison
// each, false for a value that is not a number).
struct SingleCorners {
    float low = 0.0f;
    float high = 0.0f;
};

inline std::optional<SingleCorners> quickAxisCorners(AxisCorners c) {
    const auto fits = [](double v) { return std::fabs(v) < shell::kSingleLimit; };
    if (!(fits(c.low) && fits(c.high)))
        return std::nullopt;
    return SingleCorners{static_cast<float>(c.low), static_cast<float>(c.high)};
}

// The corners rounded to Singles; the first that does not fit a Single (x1, y1, x2, y2)
// raises overflow, named by the checked way. Inline: a map works out a million cells.
inline CellCorners cellCorners(double x, double y, double mesh, const MapScale& scale) {
    const AxisCorners xs = xCorners(x, mesh, scale);
    const AxisCorners ys = yCorners(y, mesh, scale);
    const std::optional<SingleCorners> across = quickAxisCorners(xs);
    const std::optional<SingleCorners> down = quickAxisCorners(ys);
    if (across && down)
        return {across->low, down->low, across->high, down->high};
    return checkedCellCorners(xs.low, ys.low, xs.high, ys.high);
}

} // namespace tobu::contour
