#include "contour/contour_map.h"
#include "contour/map_scale.h"
#include "contour/z_classes.h"
#include "shell/ui/picture_box.h"
#include "support/error_of.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tobu::contour {
namespace {

// Hands every operation to a picture box one by one: the map's cells arrive as fill() calls,
// as the surface's general fillBoxes gives them.
class OneByOne : public shell::Surface {
public:
    explicit OneByOne(ui::PictureBox& target) : target_(target) {}
    void cls() override { target_.cls(); }
    void line(shell::PointF from, shell::PointF to, shell::Rgb colour) override {
        target_.line(from, to, colour);
    }
    void box(shell::PointF corner1, shell::PointF corner2) override {
        target_.box(corner1, corner2);
    }
    void fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) override {
        target_.fill(corner1, corner2, colour);
    }
    void circle(shell::PointF centre, float radius) override { target_.circle(centre, radius); }
    void setTextPosition(shell::PointF position) override { target_.setTextPosition(position); }
    shell::PointF textPosition() const override { return target_.textPosition(); }
    void print(std::string_view text, bool endsLine) override { target_.print(text, endsLine); }

private:
    ui::PictureBox& target_;
};

struct MapCase {
    std::string name;
    std::vector<float> items; // x, y, z row after row
    ContourSettings settings;
    // The x-y range the scale is made from: the found one unless typed.
    std::optional<FoundXYRange> typed;
    // Typed z limits, or the found ones with Single differences.
    std::optional<std::pair<double, double>> zLimits;
    // The failure that stops the drawing, if any, and the row (from 0) where it does.
    std::optional<shell::ErrorKind> fails;
    std::size_t failingRow = 0;
};

// A grid of columns × rows points from (x0, y0) in steps of step, z at random in [zLow, zHigh].
std::vector<float> grid(int columns, int rows, float x0, float y0, float step, float zLow,
                        float zHigh, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> z(zLow, zHigh);
    std::vector<float> items;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            items.push_back(x0 + static_cast<float>(c) * step);
            items.push_back(y0 + static_cast<float>(r) * step);
            items.push_back(z(random));
        }
    return items;
}

MapCase mapCase(std::string name, std::vector<float> items) {
    return {std::move(name), std::move(items), {}, std::nullopt, std::nullopt, std::nullopt, 0};
}

std::vector<MapCase> mapCases() {
    std::vector<MapCase> cases;
    // Cells of about half a pixel, as a million-point map has them.
    cases.push_back(mapCase("HalfPixelCells", grid(60, 45, 0.0f, 0.0f, 1.0f, 10.0f, 90.0f, 1)));
    // Cells of several pixels whose edges fall on arbitrary fractions, in gray.
    MapCase wide = mapCase("WideGrayCells", grid(7, 9, -3.3f, 2.1f, 0.37f, -5.0f, 5.0f, 2));
    wide.settings.palette = Palette::Gray;
    wide.settings.mesh = 0.37;
    cases.push_back(wide);
    // A reversed typed range runs both axes the other way: corners come reversed.
    MapCase reversed = mapCase("ReversedRange", grid(30, 20, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 3));
    reversed.typed = FoundXYRange{29.0f, 0.0f, 19.0f, 0.0f};
    cases.push_back(reversed);
    // A typed range far smaller than the data: most corners lie far off the picture.
    MapCase farOff = mapCase("FarOffCorners", grid(40, 40, -2e5f, -2e5f, 1e4f, 0.0f, 9.0f, 4));
    farOff.typed = FoundXYRange{0.0f, 1.0f, 0.0f, 1.0f};
    cases.push_back(farOff);
    // Typed z limits that leave values below and above the ten classes.
    MapCase outside =
        mapCase("ValuesOutsideTheClasses", grid(25, 25, 0.0f, 0.0f, 1.0f, -50.0f, 150.0f, 5));
    outside.zLimits = std::pair{20.0, 80.0};
    cases.push_back(outside);
    // Points anywhere, not on a grid: hardly two cells share an edge.
    MapCase scattered = mapCase("ScatteredPoints", {});
    std::mt19937 random(9);
    std::uniform_real_distribution<float> coordinate(-40.0f, 40.0f);
    for (int i = 0; i < 2500; ++i)
        scattered.items.insert(scattered.items.end(),
                               {coordinate(random), coordinate(random), coordinate(random)});
    scattered.settings.mesh = 2.5;
    cases.push_back(scattered);
    // A class width so small that most quotients lie past the integers: those cells are made
    // the checked way, one by one among the others, and take the end colours.
    MapCase narrow =
        mapCase("QuotientsPastTheIntegers", grid(40, 30, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 10));
    narrow.zLimits = std::pair{0.5, 0.5 + 1e-9};
    for (std::size_t i = 0; i < 1200; i += 3)
        narrow.items[3 * i + 2] = 0.5f;
    cases.push_back(narrow);
    // A corner past a Single in the second thousand cells: the cells before it are drawn.
    MapCase huge = mapCase("ACornerPastASingle", grid(50, 40, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 6));
    huge.typed = FoundXYRange{0.0f, 49.0f, 0.0f, 39.0f};
    huge.items[3 * 1500] = 3e38f;
    huge.fails = shell::ErrorKind::Overflow;
    huge.failingRow = 1500;
    cases.push_back(huge);
    // A z whose difference from the found Min is past a Single, in the first thousand cells.
    MapCase far = mapCase("AClassPastASingle", grid(30, 30, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 7));
    far.items[2] = -3e38f;
    far.items[3 * 700 + 2] = 3e38f;
    far.fails = shell::ErrorKind::Overflow;
    far.failingRow = 700;
    cases.push_back(far);
    // Max equal to Min: the classes have no width and the first cell fails.
    MapCase flat = mapCase("NoClassWidth", grid(10, 10, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 8));
    flat.zLimits = std::pair{4.0, 4.0};
    flat.fails = shell::ErrorKind::DivisionByZero;
    cases.push_back(flat);
    return cases;
}

// A failing case names itself, not its bytes.
void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.name;
}

class ContourMapPicture : public ::testing::TestWithParam<MapCase> {};

TEST_P(ContourMapPicture, CellsDrawnAtOnceAreTheCellsDrawnOneByOne) {
    const MapCase& c = GetParam();
    const std::size_t rows = c.items.size() / 3;
    const auto table = std::make_shared<const shell::NumericTable>(
        shell::LargeArray<float>(c.items.begin(), c.items.end()), rows);
    const FoundXYRange range = c.typed.value_or(computeXYRange(*table, rows, 1, 2));
    const MapScale scale =
        computeMapScale(range.xmin, range.xmax, range.ymin, range.ymax, c.settings.mesh);
    const ZRange found = computeZRange(*table, rows, 3);
    const ZClasses classes = c.zLimits
                                 ? makeZClasses(c.zLimits->first, c.zLimits->second, 10, false)
                                 : makeZClasses(found.zmin, found.zmax, 10, !found.widened);

    ui::PictureLayout layout{"Picture1", ui::UserScale{0.0f, 0.0f, 0.9918755},
                             QColor(0xE0, 0xE0, 0xE0)};
    QWidget parent;
    ui::PictureBox atOnce(&parent, 10000, 10000, layout);
    ui::PictureBox oneByOne(&parent, 10000, 10000, layout);
    std::vector<std::string> told[2];
    atOnce.setObserver([&](const std::string& line) { told[0].push_back(line); });
    oneByOne.setObserver([&](const std::string& line) { told[1].push_back(line); });
    OneByOne forwarding(oneByOne);
    const auto drawOn = [&](shell::Surface& surface) {
        return test::errorOf([&] {
            drawCells(surface, table, c.settings, scale, classes);
            drawLegend(surface, classes, c.settings.palette);
        });
    };
    const auto failed = drawOn(atOnce);
    const auto failedOneByOne = drawOn(forwarding);

    ASSERT_EQ(failed.has_value(), c.fails.has_value());
    ASSERT_EQ(failedOneByOne.has_value(), c.fails.has_value());
    if (failed) {
        EXPECT_EQ(failed->kind(), *c.fails);
        EXPECT_EQ(failedOneByOne->kind(), *c.fails);
        EXPECT_EQ(failed->detail(), failedOneByOne->detail());
    }
    // The background, the cells up to the failing one, and the legend unless it failed.
    constexpr std::size_t legend = 32;
    EXPECT_EQ(told[0].size(), 1 + (c.fails ? c.failingRow : rows + legend));
    EXPECT_EQ(told[0], told[1]);
    EXPECT_EQ(atOnce.image(), oneByOne.image());
    EXPECT_EQ(atOnce.svg(), oneByOne.svg());
}

INSTANTIATE_TEST_SUITE_P(Maps, ContourMapPicture, ::testing::ValuesIn(mapCases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tobu::contour
