#include "shell/ui/picture_box.h"
#include "support/box_list.h"
#include "support/case_name.h"
#include "support/error_of.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tobu::ui {
namespace {

QImage blank(double ratio) {
    QImage image(QSize(120, 90), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    return image;
}

// Edges on whole, half and arbitrary pixel positions, inside, across and beyond the image.
std::vector<QRectF> sampleRects() {
    std::vector<QRectF> rects = {
        QRectF(QPointF(10, 10), QPointF(20, 20)),
        QRectF(QPointF(10.5, 10.5), QPointF(20.5, 20.5)),
        QRectF(QPointF(-5, -5), QPointF(3.49, 3.51)),
        QRectF(QPointF(100, 80), QPointF(300, 200)),
        QRectF(QPointF(30.2, 40.7), QPointF(30.4, 40.9)),
        QRectF(QPointF(-1e6, 5), QPointF(1e6, 6)),
        QRectF(QPointF(60, 0), QPointF(60, 90)),
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-20.0, 140.0);
    std::uniform_int_distribution<int> halves(-40, 280);
    for (int i = 0; i < 400; ++i) {
        if (i % 2 == 0)
            rects.emplace_back(QPointF(coordinate(random), coordinate(random)),
                               QPointF(coordinate(random), coordinate(random)));
        else
            rects.emplace_back(QPointF(halves(random) / 2.0, halves(random) / 2.0),
                               QPointF(halves(random) / 2.0, halves(random) / 2.0));
    }
    return rects;
}

class FillImageRect : public ::testing::TestWithParam<double> {};

TEST_P(FillImageRect, TouchesTheSamePixelsAsAPainter) {
    const double ratio = GetParam();
    int index = 0;
    for (const QRectF& rect : sampleRects()) {
        const QColor colour =
            QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (index * 2654435761u)));
        QImage painted = blank(ratio);
        {
            QPainter painter(&painted);
            painter.fillRect(rect.normalized(), colour);
        }
        QImage filled = blank(ratio);
        fillImageRect(filled, rect.normalized(), colour);
        ASSERT_EQ(filled, painted)
            << "rect " << index << " (" << rect.left() << ", " << rect.top() << ")-("
            << rect.right() << ", " << rect.bottom() << ") at ratio " << ratio;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, FillImageRect, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) { return "Ratio" + test::caseName(info.param); });

TEST(FillImageRectElsewhere, AnImageOfAnotherFormatIsPainted) {
    QImage image(QSize(10, 10), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    fillImageRect(image, QRectF(2, 2, 3, 3), Qt::red);
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(6, 6).alpha(), 0);
}

// Draws the boxes one by one on one picture and from two sources on another, the second of
// which may stop at a box that cannot be made (numbered in the whole list, in its second
// half): the pixels, the picture drawn again as SVG and the operation lines must be the same.
void expectSourcesDrawAsFills(const UserScale& scale, const std::vector<shell::FilledBox>& boxes,
                              std::optional<std::size_t> failing = {}) {
    PictureLayout layout;
    layout.name = "Picture1";
    layout.scale = scale;
    QWidget parent;
    PictureBox oneByOne(&parent, 1800, 1350, layout);
    PictureBox batched(&parent, 1800, 1350, layout);
    std::vector<std::string> told[2];
    oneByOne.setObserver([&](const std::string& line) { told[0].push_back(line); });
    batched.setObserver([&](const std::string& line) { told[1].push_back(line); });
    for (std::size_t i = 0; i < failing.value_or(boxes.size()); ++i)
        oneByOne.fill(boxes[i].corner1, boxes[i].corner2, boxes[i].colour);
    const std::size_t half = boxes.size() / 2;
    const auto middle = boxes.begin() + static_cast<std::ptrdiff_t>(half);
    batched.fillBoxes(test::boxList({boxes.begin(), middle}));
    if (failing) {
        const auto second = test::boxList({middle, boxes.end()}, *failing - half);
        EXPECT_EQ(test::errorKindOf([&] { batched.fillBoxes(second); }),
                  shell::ErrorKind::Overflow);
    } else {
        batched.fillBoxes(test::boxList({middle, boxes.end()}));
    }

    EXPECT_EQ(batched.image(), oneByOne.image());
    EXPECT_EQ(told[1], told[0]);
    EXPECT_EQ(batched.svg(), oneByOne.svg());
    // A snapshot keeps the boxes, and an erase drops them.
    const PictureBox::Snapshot kept = batched.snapshot();
    batched.cls();
    batched.restore(kept);
    EXPECT_EQ(batched.svg(), oneByOne.svg());
    // Taken out, the picture leaves the box as an erase does, and comes back whole.
    PictureBox::Snapshot taken = batched.takeAndClear();
    PictureBox erased(&parent, 1800, 1350, layout);
    EXPECT_EQ(batched.svg(), erased.svg());
    EXPECT_EQ(batched.image(), erased.image());
    batched.restore(std::move(taken));
    EXPECT_EQ(batched.svg(), oneByOne.svg());
    EXPECT_EQ(batched.image(), oneByOne.image());
}

// Copy offers the SVG up to the limit of elements, counted box by box, and no further.
TEST(PictureBoxClipboard, OffersTheSvgOfAPictureUpToTheLimitOfElements) {
    PictureLayout layout;
    layout.name = "Picture1";
    layout.scale = UserScale{0.0f, 0.0f, 1.0};
    QWidget parent;
    PictureBox box(&parent, 1800, 1350, layout);
    box.line({0.0f, 0.0f}, {100.0f, 100.0f}, shell::kBlack);
    const std::size_t room = PictureBox::kLargestCopiedSvg - 1;
    std::vector<shell::FilledBox> cells(room, {{1.0f, 1.0f}, {2.0f, 2.0f}, shell::kBlack});
    box.fillBoxes(test::boxList({cells.begin(), cells.begin() + 10}));
    box.fillBoxes(test::boxList({cells.begin() + 10, cells.end()}));
    EXPECT_EQ(box.svgForClipboard(), box.svg());
    box.fill({3.0f, 3.0f}, {4.0f, 4.0f}, shell::kBlack);
    EXPECT_TRUE(box.svgForClipboard().isEmpty());
    EXPECT_FALSE(box.svg().isEmpty());
}

// Corners at whole, half and arbitrary pixels, reversed, far off, and a map's small cells,
// at the map's own scale, moved.
TEST(PictureBoxFillBoxes, DrawRecordAndTellWhatFillsOneByOneDo) {
    constexpr double twipsPerUnit = 0.9918755;
    std::vector<shell::FilledBox> boxes;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-2000.0f, 2000.0f);
    std::uniform_int_distribution<int> halfPixels(-60, 300);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto colour = [&] {
        return shell::Rgb{static_cast<std::uint8_t>(channel(random)),
                          static_cast<std::uint8_t>(channel(random)),
                          static_cast<std::uint8_t>(channel(random))};
    };
    const auto half = [&] {
        return static_cast<float>(halfPixels(random) * 7.5 / twipsPerUnit) - 120.0f;
    };
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0)
            boxes.push_back({{unit(random), unit(random)}, {unit(random), unit(random)}, colour()});
        else if (i % 3 == 1)
            boxes.push_back({{half(), half() + 155.5f}, {half(), half() + 155.5f}, colour()});
        else
            boxes.push_back({{half(), unit(random)}, {half() + 8.0f, 0.0f}, colour()});
    }
    boxes.push_back({{-3e38f, 100.0f}, {3e38f, 140.0f}, colour()});
    boxes.push_back({{50.0f, -1e30f}, {60.0f, 1e30f}, colour()});
    const UserScale scale{-120.0f, 35.5f, twipsPerUnit};
    expectSourcesDrawAsFills(scale, boxes);
    // Stopped by a box that cannot be made: at the start of a source and past its first chunk
    // of boxes.
    for (const std::size_t failing : {boxes.size() / 2, boxes.size() / 2 + 1100})
        expectSourcesDrawAsFills(scale, boxes, failing);
}

// Many boxes on few distinct edges, as a map's grid has them, with rows and columns that share
// a slot of the memo of pixel edges: each box still gets its own edges.
TEST(PictureBoxFillBoxes, AGridOfCellsDrawsAsItsFillsOneByOne) {
    constexpr double twipsPerUnit = 0.9918755;
    std::vector<shell::FilledBox> boxes;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<float> edges;
    for (int i = 0; i <= 300; ++i)
        edges.push_back(1700.0f + static_cast<float>(i) * 8000.0f / 300.0f);
    for (std::size_t row = 0; row + 1 < edges.size(); ++row)
        for (std::size_t column = 0; column + 1 < edges.size(); column += 1 + row % 3)
            boxes.push_back({{edges[column], 9700.0f - edges[row] + 1700.0f},
                             {edges[column + 1], 9700.0f - edges[row + 1] + 1700.0f},
                             {static_cast<std::uint8_t>(channel(random)), 0, 255}});
    expectSourcesDrawAsFills(UserScale{0.0f, 0.0f, twipsPerUnit}, boxes);
}

} // namespace
} // namespace tobu::ui
