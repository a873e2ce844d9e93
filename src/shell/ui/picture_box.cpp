#include "shell/ui/picture_box.h"

#include "shell/recording_surface.h"
#include "shell/ui/twips.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace tobu::ui {

namespace {

QColor toColour(shell::Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

PictureBox::PictureBox(QWidget* parent, int widthTwips, int heightTwips, const PictureSpec& spec)
    : QWidget(parent), scale_(spec.scale), background_(spec.background),
      font_(font()), position_{spec.scale.left, spec.scale.top} {
    setObjectName(QString::fromStdString(spec.name));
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

void PictureBox::tell(const std::string& operation) const {
    if (observer_)
        observer_(operation);
}

void PictureBox::cls() {
    image_.fill(background_);
    position_ = shell::PointF{scale_.left, scale_.top};
    tell("cls");
    update();
}

void PictureBox::line(shell::PointF from, shell::PointF to, shell::Rgb colour) {
    QPainter painter(&image_);
    painter.setPen(QPen(toColour(colour), 0)); // cosmetic: one device pixel wide
    painter.drawLine(toPixels(from), toPixels(to));
    tell(shell::describeLine(from, to, colour));
    update();
}

void PictureBox::box(shell::PointF corner1, shell::PointF corner2) {
    QPainter painter(&image_);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(toPixels(corner1), toPixels(corner2)).normalized());
    tell(shell::describeBox(corner1, corner2));
    update();
}

void PictureBox::fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) {
    QPainter painter(&image_);
    painter.fillRect(QRectF(toPixels(corner1), toPixels(corner2)).normalized(), toColour(colour));
    tell(shell::describeFill(corner1, corner2, colour));
    update();
}

void PictureBox::circle(shell::PointF centre, float radius) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    const double r = unitsToPixels(static_cast<double>(radius));
    painter.drawEllipse(toPixels(centre), r, r);
    tell(shell::describeCircle(centre, radius));
    update();
}

void PictureBox::print(std::string_view text, bool endsLine) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font_, &image_);
    const QPointF topLeft = toPixels(position_);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), qtext);
    tell(shell::describePrint(position_, text, endsLine));
    const double pixelsToUnits = kTwipsPerPixel / scale_.twipsPerUnit;
    if (endsLine)
        position_ = shell::PointF{
            scale_.left, position_.y + static_cast<float>(metrics.height() * pixelsToUnits)};
    else
        position_.x += static_cast<float>(metrics.horizontalAdvance(qtext) * pixelsToUnits);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

} // namespace tobu::ui
