#include "contour/contour_map.h"

#include "contour/contour_table.h"
#include "contour/direction_line.h"
#include "contour/palette.h"
#include "shell/large_pages.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tobu::contour {

namespace {

using shell::PointF;

constexpr shell::Rgb kWhite{255, 255, 255};
constexpr float kSurfaceSize = 10000.0f;
constexpr int kLabels = 11;

PointF point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The box of class c (0 for classes 0 and below, 9 for 9 and up) in the legend, level with
// the label of its lower bound in either palette, and outlined: the white box of the top class
// stands on the legend's white background.
void legendBox(shell::Surface& surface, int c, Palette palette) {
    const shell::PointF top = point(200.0, 9500.0 - 200.0 * c);
    const shell::PointF bottom = point(500.0, 9600.0 - 200.0 * c);
    surface.fill(top, bottom, classColour(c, palette));
    surface.box(top, bottom);
}

} // namespace

void drawCells(shell::Surface& surface, const shell::NumericTable& table,
               const ContourSettings& settings, const MapScale& scale, const ZClasses& classes) {
    surface.fill({0.0f, 0.0f}, {kSurfaceSize, kSurfaceSize}, kWhite);
    const ColumnReader x(table, checkedColumn(settings.xColumn, "the x column"));
    const ColumnReader y(table, checkedColumn(settings.yColumn, "the y column"));
    const ColumnReader z(table, checkedColumn(settings.zColumn, "the z column"));
    const std::size_t rows = table.lineCount();
    // Classes below 0 have the colour of 0, those above the top one its colour.
    constexpr int kTopClass = 9;
    std::array<shell::Rgb, kTopClass + 1> colours;
    for (int k = 0; k <= kTopClass; ++k)
        colours[static_cast<std::size_t>(k)] = classColour(k, settings.palette);
    // The surface keeps the batches: large ones, in large pages, cost fewer page faults.
    constexpr std::size_t kBatch = std::size_t{1} << 17;
    std::vector<shell::FilledBox> cells;
    const auto room = [&] {
        cells.reserve(std::min(rows, kBatch));
        shell::adviseLargePages(cells.data(), cells.capacity() * sizeof(shell::FilledBox));
    };
    const auto handOver = [&] {
        surface.fillBoxes(std::move(cells));
        cells = {};
        room();
    };
    room();
    try {
        for (std::size_t r = 0; r < rows; ++r) {
            const CellCorners cell = cellCorners(
                static_cast<double>(x.at(r)), static_cast<double>(y.at(r)), settings.mesh, scale);
            const int k = std::clamp(classOf(z.at(r), classes), 0, kTopClass);
            cells.push_back(
                {{cell.x1, cell.y1}, {cell.x2, cell.y2}, colours[static_cast<std::size_t>(k)]});
            if (cells.size() == kBatch)
                handOver();
        }
    } catch (const shell::RunTimeError&) {
        // The cells before the one that failed are drawn, as they would be one by one.
        surface.fillBoxes(std::move(cells));
        throw;
    }
    surface.fillBoxes(std::move(cells));
}

void drawDirectionLines(shell::Surface& surface, const shell::NumericTable& table,
                        const ContourSettings& settings, const MapScale& scale) {
    if (settings.lineColumn == 0)
        return;
    const std::size_t xc = checkedColumn(settings.xColumn, "the x column");
    const std::size_t yc = checkedColumn(settings.yColumn, "the y column");
    const std::size_t ac = checkedColumn(settings.lineColumn, "the line column");
    const std::size_t rows = table.lineCount();
    for (std::size_t r = 1; r <= rows; ++r) {
        const CellCorners cell =
            cellCorners(static_cast<double>(table.cell(r, xc)),
                        static_cast<double>(table.cell(r, yc)), settings.mesh, scale);
        const Segment segment = directionSegment(cell, static_cast<double>(table.cell(r, ac)),
                                                 settings.lineLength, scale.s);
        surface.line(segment.from, segment.to, kWhite);
    }
}

void drawLegend(shell::Surface& surface, const ZClasses& classes, Palette palette) {
    surface.fill({100.0f, 7500.0f}, {1400.0f, 9700.0f}, kWhite);
    for (int c = 0; c <= 9; ++c)
        legendBox(surface, c, palette);
    for (int i = 1; i <= kLabels; ++i) {
        surface.setTextPosition(point(600.0, 9700.0 - 200.0 * i));
        const double value = classes.zmin + (i - 1) * classes.w;
        surface.print(shell::formatNumber(value, "####.####"), true);
    }
}

} // namespace tobu::contour
