// Any bytes as the contour plotter's data file, loaded and drawn as "Load file" does it, with
// columns, mesh, palette and direction lines the fuzzer picks: the table holds the file's
// items under the plotter's capacities or the load fails with a run-time error, and
// everything drawn lies at finite coordinates.

#include "contour/contour_map.h"
#include "contour/contour_settings.h"
#include "contour/contour_table.h"
#include "contour/map_scale.h"
#include "contour/z_classes.h"
#include "finite_surface.h"
#include "fuzz_file.h"
#include "fuzz_support.h"
#include "shell/numeric_table.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace contour = tobu::contour;
namespace shell = tobu::shell;

constexpr double meshes[] = {1.0, 0.5, 2.0, 0.0, -1.0, 1e-30, 1e30, 0.001, 100.0, 1e-300};
constexpr double lineLengths[] = {1.0, 0.0, -2.0, 1e30, 1e-30};

// The picks: x, y, z and line columns 0..51 (51 is past the table), mesh, line length and
// the palette, one byte each.
struct Picks {
    std::int16_t x, y, z;
    std::int32_t lineColumn;
    double mesh, lineLength;
    contour::Palette palette;
};

Picks picksFrom(const std::uint8_t* b) {
    return {static_cast<std::int16_t>(b[0] % 52),
            static_cast<std::int16_t>(b[1] % 52),
            static_cast<std::int16_t>(b[2] % 52),
            static_cast<std::int32_t>(b[3] % 52),
            meshes[b[4] % std::size(meshes)],
            lineLengths[b[5] % std::size(lineLengths)],
            (b[5] & 0x80u) != 0 ? contour::Palette::Gray : contour::Palette::Colour};
}

// What "Load file" does after the file is read, with the found x-y and z ranges.
void loadAndDraw(const std::shared_ptr<const shell::NumericTable>& shared, const Picks& p,
                 tobu::fuzz::FiniteSurface& surface) {
    const shell::NumericTable& table = *shared;
    contour::ContourSettings settings;
    settings.xColumn = p.x;
    settings.yColumn = p.y;
    settings.zColumn = p.z;
    const std::size_t rows = table.lineCount();
    const auto found = contour::computeXYRange(table, rows, p.x, p.y);
    settings.xmin = static_cast<double>(found.xmin);
    settings.xmax = static_cast<double>(found.xmax);
    settings.ymin = static_cast<double>(found.ymin);
    settings.ymax = static_cast<double>(found.ymax);
    settings.mesh = p.mesh;
    const auto scale = contour::computeMapScale(settings.xmin, settings.xmax, settings.ymin,
                                                settings.ymax, settings.mesh);
    const auto z = contour::computeZRange(table, rows, p.z);
    settings.zmax = z.zmax;
    settings.zmin = z.zmin;
    const auto classes = contour::makeZClasses(z.zmin, z.zmax, 10, !z.widened);
    settings.palette = p.palette;
    contour::drawCells(surface, shared, settings, scale, classes);
    settings.lineColumn = p.lineColumn;
    if (settings.lineColumn != 0) {
        settings.lineLength = p.lineLength;
        contour::drawDirectionLines(surface, table, settings, scale);
    }
    contour::drawLegend(surface, classes, settings.palette);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tobu::fuzz::InputFile input;
    if (size < 6)
        return 0;
    const Picks picks = picksFrom(data);
    const std::string& path = input.holding(data + 6, size - 6);

    const auto table = attempt([&] {
        return std::make_shared<const shell::NumericTable>(contour::loadContourTable(path));
    });
    requireOutcome(table,
                   {ErrorKind::Overflow, ErrorKind::SubscriptOutOfRange, ErrorKind::TypeMismatch},
                   "loadContourTable");
    if (!table.ok())
        return 0;
    require((*table.value)->columns() <= 50 && (*table.value)->lineCount() <= 1'000'000,
            "a table past the plotter's capacities is accepted");

    tobu::fuzz::FiniteSurface surface;
    const auto drawn = attempt([&] {
        loadAndDraw(*table.value, picks, surface);
        return true;
    });
    requireOutcome(drawn,
                   {ErrorKind::Overflow, ErrorKind::DivisionByZero, ErrorKind::SubscriptOutOfRange,
                    ErrorKind::InvalidCall},
                   "drawing the contour map");
    if (picks.x > 50 || picks.y > 50 || picks.z > 50)
        require(!drawn.ok(), "a column past the table is accepted");
    return 0;
}
