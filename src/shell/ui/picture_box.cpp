#include "shell/ui/picture_box.h"

#include "shell/segment_clip.h"

#include "shell/recording_surface.h"
#include "shell/ui/twips.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tobu::ui {

namespace {

QColor toColour(shell::Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// One edge in device pixels, rounded as the raster engine rounds a filled rectangle's
// edges, and held within a pixel of the image so that no far-off coordinate overflows.
int deviceEdge(double logical, double ratio, int limit) {
    const double device = std::clamp(logical * ratio, -1.0, static_cast<double>(limit) + 1.0);
    return qRound(device);
}

} // namespace

void fillImageRect(QImage& image, const QRectF& rect, const QColor& colour) {
    if (image.format() != QImage::Format_RGB32) {
        QPainter painter(&image);
        painter.fillRect(rect, colour);
        return;
    }
    if (std::isnan(rect.left()) || std::isnan(rect.top()) || std::isnan(rect.right()) ||
        std::isnan(rect.bottom()))
        return;
    const double ratio = image.devicePixelRatio();
    int x1 = deviceEdge(rect.left(), ratio, image.width());
    int x2 = deviceEdge(rect.right(), ratio, image.width());
    int y1 = deviceEdge(rect.top(), ratio, image.height());
    int y2 = deviceEdge(rect.bottom(), ratio, image.height());
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image.width());
    y2 = std::min(y2, image.height());
    if (x1 >= x2 || y1 >= y2)
        return;
    const QRgb pixel = colour.rgb();
    for (int y = y1; y < y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + x1, line + x2, pixel);
    }
}

PictureBox::PictureBox(QWidget* parent, int widthTwips, int heightTwips,
                       const PictureLayout& layout)
    : QWidget(parent), scale_(layout.scale), background_(layout.background),
      font_(font()), position_{layout.scale.left, layout.scale.top} {
    setObjectName(QString::fromStdString(layout.name));
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    const qreal ratio = parent && parent->screen() ? parent->screen()->devicePixelRatio() : 1.0;
    image_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(background_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF PictureBox::toPixels(shell::PointF point) const {
    return QPointF(unitsToPixels(static_cast<double>(point.x) - scale_.left),
                   unitsToPixels(static_cast<double>(point.y) - scale_.top));
}

double PictureBox::unitsToPixels(double units) const {
    return units * scale_.twipsPerUnit / kTwipsPerPixel;
}

// The operation's text is only made when someone listens: a map draws a million cells.
template <class Describe> void PictureBox::tell(Describe&& describe) const {
    if (observer_)
        observer_(describe());
}

const QImage& PictureBox::image() const {
    finishPainting();
    return image_;
}

QPainter& PictureBox::painter() {
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void PictureBox::finishPainting() const {
    painter_.reset();
}

void PictureBox::changed() {
    if (repaintAsked_)
        return;
    repaintAsked_ = true;
    update();
}

void PictureBox::restore(const Snapshot& earlier) {
    finishPainting();
    image_ = earlier.image;
    position_ = earlier.position;
    changed();
}

void PictureBox::cls() {
    finishPainting();
    image_.fill(background_);
    position_ = shell::PointF{scale_.left, scale_.top};
    tell([] { return std::string("cls"); });
    changed();
}

void PictureBox::line(shell::PointF from, shell::PointF to, shell::Rgb colour) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(toColour(colour), 0)); // cosmetic: one device pixel wide
    // Only the part that can show goes to the rasteriser: ends far outside the picture (a huge
    // line length) would overflow its coordinates and the whole line would vanish.
    const QPointF a = toPixels(from);
    const QPointF b = toPixels(to);
    constexpr double margin = 2.0;
    const QSizeF logical = image_.deviceIndependentSize();
    if (const auto shown = shell::clipSegment(
            {{a.x(), a.y()}, {b.x(), b.y()}},
            {-margin, -margin, logical.width() + margin, logical.height() + margin}))
        p.drawLine(QPointF(shown->from.x, shown->from.y), QPointF(shown->to.x, shown->to.y));
    tell([&] { return shell::describeLine(from, to, colour); });
    changed();
}

void PictureBox::box(shell::PointF corner1, shell::PointF corner2) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(toPixels(corner1), toPixels(corner2)).normalized());
    tell([&] { return shell::describeBox(corner1, corner2); });
    changed();
}

void PictureBox::fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) {
    finishPainting();
    fillImageRect(image_, QRectF(toPixels(corner1), toPixels(corner2)).normalized(),
                  toColour(colour));
    tell([&] { return shell::describeFill(corner1, corner2, colour); });
    changed();
}

void PictureBox::circle(shell::PointF centre, float radius) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    const double r = unitsToPixels(static_cast<double>(radius));
    p.drawEllipse(toPixels(centre), r, r);
    tell([&] { return shell::describeCircle(centre, radius); });
    changed();
}

void PictureBox::print(std::string_view text, bool endsLine) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font_);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = toPixels(position_);
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), qtext);
    tell([&] { return shell::describePrint(position_, text, endsLine); });
    const double pixelsToUnits = kTwipsPerPixel / scale_.twipsPerUnit;
    if (endsLine)
        position_ = shell::PointF{
            scale_.left, position_.y + static_cast<float>(metrics.height() * pixelsToUnits)};
    else
        position_.x += static_cast<float>(metrics.horizontalAdvance(qtext) * pixelsToUnits);
    changed();
}

void PictureBox::showEvent(QShowEvent* event) {
    // Showing paints the whole image; a repaint asked for while hidden never came.
    repaintAsked_ = false;
    QWidget::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event) {
    repaintAsked_ = false;
    QWidget::hideEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    repaintAsked_ = false;
    finishPainting();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

} // namespace tobu::ui
