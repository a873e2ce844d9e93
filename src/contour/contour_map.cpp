#include "contour/contour_map.h"

#include "contour/contour_table.h"
#include "contour/direction_line.h"
#include "contour/palette.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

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

// The cell of every row, worked out whenever the cells are drawn.
class MapCells final : public shell::BoxSource {
public:
    MapCells(std::shared_ptr<const shell::NumericTable> table, const ContourSettings& settings,
             const MapScale& scale, const ZClasses& classes)
        : x_(*table, checkedColumn(settings.xColumn, "the x column")),
          y_(*table, checkedColumn(settings.yColumn, "the y column")),
          z_(*table, checkedColumn(settings.zColumn, "the z column")), rows_(table->lineCount()),
          mesh_(settings.mesh), scale_(scale), classes_(classes), table_(std::move(table)) {
        for (int k = 0; k <= kTopClass; ++k)
            colours_[static_cast<std::size_t>(k)] = classColour(k, settings.palette);
    }

    std::size_t size() const override { return rows_; }

private:
    // The corners of rows first + from, ... up to the end of out or the first whose corners
    // may not fit; returns where it stopped. Members are copied to locals the compiler may keep
    // in registers: the boxes written could alias them.
    std::size_t corneredUntil(std::size_t first, std::span<shell::FilledBox> out,
                              std::size_t from) const {
        const ColumnReader x = x_;
        const ColumnReader y = y_;
        const double mesh = mesh_;
        const MapScale scale = scale_;
        // The rows of a grid share their y: its corners are worked out again only when it
        // changes (compared bit for bit, so that a value that is not a number is no match).
        const auto downOf = [&](float yi) {
            return quickAxisCorners(yCorners(static_cast<double>(yi), mesh, scale));
        };
        std::uint32_t lastY = std::bit_cast<std::uint32_t>(y.inTable(first + from));
        std::optional<SingleCorners> down = downOf(y.inTable(first + from));
        std::size_t i = from;
        for (; i < out.size(); ++i) {
            const float yi = y.inTable(first + i);
            if (std::bit_cast<std::uint32_t>(yi) != lastY) {
                lastY = std::bit_cast<std::uint32_t>(yi);
                down = downOf(yi);
            }
            const std::optional<SingleCorners> across =
                quickAxisCorners(xCorners(static_cast<double>(x.inTable(first + i)), mesh, scale));
            if (!across || !down)
                break;
            out[i].corner1 = {across->low, down->low};
            out[i].corner2 = {across->high, down->high};
        }
        return i;
    }

    // The colours of rows first + from, ... up to first + to or the first whose class may fail.
    std::size_t colouredUntil(std::size_t first, std::span<shell::FilledBox> out, std::size_t from,
                              std::size_t to) const {
        const ColumnReader z = z_;
        const ZClasses classes = classes_;
        const std::array<shell::Rgb, kTopClass + 1> colours = colours_;
        std::size_t i = from;
        for (; i < to; ++i) {
            const int k = quickColourIndex(z.inTable(first + i), classes);
            if (k == kNoQuickIndex)
                break;
            out[i].colour = colours[static_cast<std::size_t>(k)];
        }
        return i;
    }

public:
    // Two quick passes over the chunk, the corners and then the colours, each stopping at a row
    // where a step may fail; that row is then made the checked way, which names its failure
    // (its corners before its class) or makes it after all. Apart, each pass is short enough
    // for the processor to work on many rows at once.
    void make(std::size_t first, std::span<shell::FilledBox> out,
              std::size_t& made) const override {
        std::size_t i = 0;
        std::size_t cornered = 0; // rows before it have their corners
        try {
            while (i < out.size()) {
                if (cornered <= i)
                    cornered = corneredUntil(first, out, i);
                i = colouredUntil(first, out, i, cornered);
                if (i < out.size()) {
                    const std::size_t r = first + i;
                    const CellCorners cell =
                        cellCorners(static_cast<double>(x_.inTable(r)),
                                    static_cast<double>(y_.inTable(r)), mesh_, scale_);
                    const int k = colourIndexOf(z_.inTable(r), classes_);
                    out[i].corner1 = {cell.x1, cell.y1};
                    out[i].corner2 = {cell.x2, cell.y2};
                    out[i].colour = colours_[static_cast<std::size_t>(k)];
                    ++i;
                }
            }
        } catch (...) {
            made = i;
            throw;
        }
        made = i;
    }

private:
    ColumnReader x_;
    ColumnReader y_;
    ColumnReader z_;
    std::size_t rows_;
    double mesh_;
    MapScale scale_;
    ZClasses classes_;
    std::array<shell::Rgb, kTopClass + 1> colours_;
    // The readers point into it.
    std::shared_ptr<const shell::NumericTable> table_;
};

} // namespace

void drawCells(shell::Surface& surface, std::shared_ptr<const shell::NumericTable> table,
               const ContourSettings& settings, const MapScale& scale, const ZClasses& classes) {
    surface.fill({0.0f, 0.0f}, {kSurfaceSize, kSurfaceSize}, kWhite);
    surface.fillBoxes(std::make_shared<MapCells>(std::move(table), settings, scale, classes));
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
