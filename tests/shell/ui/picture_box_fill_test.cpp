#include "shell/ui/picture_box.h"
#include "support/case_name.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <random>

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

} // namespace
} // namespace tobu::ui
