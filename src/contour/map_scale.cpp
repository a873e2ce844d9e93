/*
 * Finds the data's x–y limits and turns limits and mesh into one scale factor for the map.
 * computeXYRange scans the chosen columns, computeMapScale gives each axis its factor and keeps
 * the one smaller in magnitude, and checkedCellCorners rounds corners to floats with overflow
 * checked.
 */
#include "contour/map_scale.h"

#include "contour/contour_table.h"
#include "shell/checked_math.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tobu::contour {

namespace {

// For zero rows the minimum starts at 1e10 and the maximum at −1e10, so the limits are inverted.
constexpr float kRangeStart = 1e10f;

// One axis's factor: the extent over the range plus one mesh, turned positive for a
// reversed range whose span is still wider than the mesh.
double axisFactor(double low, double high, double mesh, const std::string& range) {
    const double span = shell::checkedFinite((high - low) + mesh, range + " plus the Mesh size");
    double factor = shell::checkedDivide(
        kMapExtent, span, range + " plus the Mesh size is 0, so the map's scale over it");
    // For xmin 10, xmax 0 and mesh 1, the span is −9 and the factor is −E/9, which the flip makes
    // E/9. For xmin 10 and xmax 9.5, the span is 0.5, so the flip leaves the factor negative.
    if (low > high)
        factor = -factor;
    return factor;
}

} // namespace

FoundXYRange computeXYRange(const shell::NumericTable& table, std::size_t rows,
                            std::int16_t xColumn, std::int16_t yColumn) {
    const ColumnReader xs(table, checkedColumn(xColumn, "the x column"));
    const ColumnReader ys(table, checkedColumn(yColumn, "the y column"));
    if (rows == 0)
        return {kRangeStart, -kRangeStart, kRangeStart, -kRangeStart};
    // The first row sets the limits, the others widen them; rows past the table read 0.
    FoundXYRange range{xs.at(0), xs.at(0), ys.at(0), ys.at(0)};
    const auto widen = [&range](float x, float y) {
        range.xmin = x < range.xmin ? x : range.xmin;
        range.xmax = x > range.xmax ? x : range.xmax;
        range.ymin = y < range.ymin ? y : range.ymin;
        range.ymax = y > range.ymax ? y : range.ymax;
    };
    const std::size_t inTable = std::min(rows, table.lineCount());
    for (std::size_t r = 1; r < inTable; ++r)
        widen(xs.inTable(r), ys.inTable(r));
    // Every row past the table reads 0, so a single widen covers them all. For an empty table the
    // first row already read 0, hence the max with 1.
    if (rows > std::max<std::size_t>(inTable, 1))
        widen(0.0f, 0.0f);
    return range;
}

MapScale computeMapScale(double xmin, double xmax, double ymin, double ymax, double mesh) {
    const double sx = axisFactor(xmin, xmax, mesh, "the x range xmax - xmin");
    const double sy = axisFactor(ymin, ymax, mesh, "the y range ymax - ymin");
    MapScale scale;
    // Taking the smaller magnitude makes the wider axis fill the extent and keeps the other one
    // inside it; on a tie, sy is kept.
    scale.s = std::fabs(sy) > std::fabs(sx) ? sx : sy;
    // Equal limits count as a reversed axis, so ex or ey becomes −1.
    scale.ex = xmax > xmin ? 1 : -1;
    scale.ey = ymax > ymin ? 1 : -1;
    scale.xmin = xmin;
    scale.ymin = ymin;
    return scale;
}

CellCorners checkedCellCorners(double x1, double y1, double x2, double y2) {
    const char* what = "a cell corner on the map";
    return {
        shell::checkedSingle(x1, what),
        shell::checkedSingle(y1, what),
        shell::checkedSingle(x2, what),
        shell::checkedSingle(y2, what),
    };
}

} // namespace tobu::contour
