#include "shell/ui/picture_box.h"

#include "shell/segment_clip.h"

#include "shell/recording_surface.h"
#include "shell/ui/picture_file.h"
#include "shell/ui/twips.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tobu::ui {

namespace {

QColor toColour(shell::Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// One edge in device pixels, rounded as the raster engine rounds a filled rectangle's
// edges, and held within a pixel of the image so that no far-off coordinate overflows.
[[gnu::always_inline]] inline int deviceEdge(double logical, double ratio, int limit) {
    const double device = std::clamp(logical * ratio, -1.0, static_cast<double>(limit) + 1.0);
    return qRound(device);
}

// Changes the hint only when it differs: every change starts a new group in an SVG, and a
// net of a thousand lines would otherwise be a thousand groups.
void antialias(QPainter& p, bool on) {
    if (p.testRenderHint(QPainter::Antialiasing) != on)
        p.setRenderHint(QPainter::Antialiasing, on);
}

// The device pixels a filled rectangle covers, clipped to the image; empty when x1 >= x2 or
// y1 >= y2.
struct PixelSpan {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool empty() const { return x1 >= x2 || y1 >= y2; }
};

// The device pixels along one axis, low to high, clipped to the image; none when low >= high.
struct AxisSpan {
    int low = 0;
    int high = 0;
};

// One axis of a rectangle given its edges in logical pixels, as QPainter::fillRect covers it
// without antialiasing; an edge that is not a number leaves the rectangle empty.
[[gnu::always_inline]] inline AxisSpan axisSpan(double near, double far, double ratio, int limit) {
    if (std::isnan(near) || std::isnan(far))
        return {};
    int low = deviceEdge(near, ratio, limit);
    int high = deviceEdge(far, ratio, limit);
    if (high < low)
        std::swap(low, high);
    return {std::max(low, 0), std::min(high, limit)};
}

PixelSpan pixelSpan(AxisSpan across, AxisSpan down) {
    return {across.low, down.low, across.high, down.high};
}

// Fills the span of an RGB32 image whose first line is at bits.
void fillSpan(uchar* bits, qsizetype bytesPerLine, const PixelSpan& span, QRgb pixel) {
    for (int y = span.y1; y < span.y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        std::fill(line + span.x1, line + span.x2, pixel);
    }
}

// The two edges along one axis of QRectF(a, b).normalized(), computed as it computes them:
// the far edge is the near one plus the size, which may differ from the corner in the last
// bit.
std::pair<double, double> normalizedEdges(double a, double b) {
    const double size = b - a;
    if (size < 0)
        return {a + size, (a + size) + -size};
    return {a, a + size};
}

// The spans of one axis by the pair of corner coordinates they come from. The cells of a map
// share their edges by column and row, so each distinct pair is worked out once while it
// stays in the table; a pair pushed out by another of the same slot is worked out again.
template <class Work> class AxisMemo {
public:
    explicit AxisMemo(Work work)
        : work_(std::move(work)), last_{0, work_(0.0f, 0.0f)}, entries_(kSize, last_) {}
    AxisSpan operator()(float a, float b) {
        const std::uint64_t key =
            std::bit_cast<std::uint32_t>(a) | std::uint64_t{std::bit_cast<std::uint32_t>(b)} << 32;
        // A row of a grid has the same edges along y from cell to cell.
        if (key == last_.key)
            return last_.span;
        Entry& entry = entries_[(key * 0x9E3779B97F4A7C15u) >> (64 - kBits)];
        if (entry.key != key)
            entry = {key, work_(a, b)};
        last_ = entry;
        return entry.span;
    }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    // The key 0 is the pair (0, 0), whose span every entry (and the last one) starts with.
    struct Entry {
        std::uint64_t key;
        AxisSpan span;
    };
    Work work_;
    Entry last_;
    std::vector<Entry> entries_;
};

} // namespace

void fillImageRect(QImage& image, const QRectF& rect, const QColor& colour) {
    if (image.format() != QImage::Format_RGB32) {
        QPainter painter(&image);
        painter.fillRect(rect, colour);
        return;
    }
    const double ratio = image.devicePixelRatio();
    const PixelSpan span = pixelSpan(axisSpan(rect.left(), rect.right(), ratio, image.width()),
                                     axisSpan(rect.top(), rect.bottom(), ratio, image.height()));
    if (!span.empty())
        fillSpan(image.bits(), image.bytesPerLine(), span, colour.rgb());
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

PictureBox::Snapshot PictureBox::takeAndClear() {
    Snapshot taken{image(), position_, std::move(operations_), std::move(texts_),
                   std::move(boxes_)};
    cls();
    return taken;
}

void PictureBox::restore(Snapshot earlier) {
    finishPainting();
    image_ = std::move(earlier.image);
    position_ = earlier.position;
    operations_ = std::move(earlier.operations);
    texts_ = std::move(earlier.texts);
    boxes_ = std::move(earlier.boxes);
    changed();
}

void PictureBox::cls() {
    finishPainting();
    image_.fill(background_);
    operations_.clear();
    texts_.clear();
    boxes_.clear();
    position_ = shell::PointF{scale_.left, scale_.top};
    tell([] { return std::string("cls"); });
    changed();
}

void PictureBox::paintOperation(QPainter& p, const Operation& op, const QString& text,
                                double penWidth) const {
    using Kind = Operation::Kind;
    switch (op.kind) {
    case Kind::Line: {
        antialias(p, false);
        p.setPen(QPen(toColour(op.colour), penWidth));
        // Only the part that can show goes to the rasteriser: ends far outside the picture (a
        // huge line length) would overflow its coordinates and the whole line would vanish.
        const QPointF a = toPixels(op.a);
        const QPointF b = toPixels(op.b);
        constexpr double margin = 2.0;
        const QSizeF logical = size();
        if (const auto shown = shell::clipSegment(
                {{a.x(), a.y()}, {b.x(), b.y()}},
                {-margin, -margin, logical.width() + margin, logical.height() + margin}))
            p.drawLine(QPointF(shown->from.x, shown->from.y), QPointF(shown->to.x, shown->to.y));
        break;
    }
    case Kind::Box:
        antialias(p, false);
        p.setPen(QPen(Qt::black, penWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(toPixels(op.a), toPixels(op.b)).normalized());
        break;
    case Kind::FilledBoxes: // paintPicture hands them over box by box, as fills
        break;
    case Kind::Fill: {
        // As fillImageRect does it on screen, held to the picture so no far-off corner
        // overflows the target.
        antialias(p, false);
        const QRectF whole = QRectF(QPointF(-1, -1), QSizeF(size()) + QSizeF(2, 2));
        p.fillRect(QRectF(toPixels(op.a), toPixels(op.b)).normalized().intersected(whole),
                   toColour(op.colour));
        break;
    }
    case Kind::Circle: {
        antialias(p, true);
        p.setPen(QPen(Qt::black, penWidth));
        p.setBrush(Qt::NoBrush);
        const double r = unitsToPixels(static_cast<double>(op.b.x));
        p.drawEllipse(toPixels(op.a), r, r);
        break;
    }
    case Kind::Print: {
        antialias(p, false);
        p.setFont(font_);
        p.setPen(Qt::black);
        const QFontMetricsF metrics(font_, p.device());
        const QPointF topLeft = toPixels(op.a);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
        break;
    }
    }
}

void PictureBox::line(shell::PointF from, shell::PointF to, shell::Rgb colour) {
    const Operation op{Operation::Kind::Line, colour, from, to};
    record(op);
    paintOperation(painter(), op, {}, 0.0); // cosmetic: one device pixel wide
    tell([&] { return shell::describeLine(from, to, colour); });
    changed();
}

void PictureBox::box(shell::PointF corner1, shell::PointF corner2) {
    const Operation op{Operation::Kind::Box, shell::kBlack, corner1, corner2};
    record(op);
    paintOperation(painter(), op, {}, 0.0);
    tell([&] { return shell::describeBox(corner1, corner2); });
    changed();
}

void PictureBox::fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) {
    record(Operation{Operation::Kind::Fill, colour, corner1, corner2});
    finishPainting();
    fillImageRect(image_, QRectF(toPixels(corner1), toPixels(corner2)).normalized(),
                  toColour(colour));
    tell([&] { return shell::describeFill(corner1, corner2, colour); });
    changed();
}

void PictureBox::fillBoxes(std::shared_ptr<const shell::BoxSource> source) {
    if (source->size() == 0)
        return;
    // The source is kept before its operation is recorded: should recording fail (memory), no
    // operation is left without the boxes a replay takes for it.
    boxes_.push_back({source, 0});
    std::size_t& count = boxes_.back().count;
    record(Operation{Operation::Kind::FilledBoxes, {}, {}, {}});
    finishPainting();
    changed();
    const auto tellChunk = [this](std::span<const shell::FilledBox> chunk) {
        if (observer_)
            for (const shell::FilledBox& box : chunk)
                observer_(shell::describeFill(box.corner1, box.corner2, box.colour));
    };
    if (image_.format() != QImage::Format_RGB32) {
        shell::drawBoxChunks(*source, source->size(), [&](std::span<const shell::FilledBox> chunk) {
            for (const shell::FilledBox& box : chunk)
                fillImageRect(image_,
                              QRectF(toPixels(box.corner1), toPixels(box.corner2)).normalized(),
                              toColour(box.colour));
            count += chunk.size();
            tellChunk(chunk);
        });
        return;
    }
    // What fill() does for each box, without a call, a QRectF or a QColor for any, and the
    // pixel edges of each distinct pair of corners worked out once.
    const double ratio = image_.devicePixelRatio();
    const int width = image_.width();
    const int height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    const auto axis = [this, ratio](double origin, int limit) {
        return [this, ratio, origin, limit](float a, float b) {
            const auto [near, far] =
                normalizedEdges(unitsToPixels(static_cast<double>(a) - origin),
                                unitsToPixels(static_cast<double>(b) - origin));
            return axisSpan(near, far, ratio, limit);
        };
    };
    AxisMemo across(axis(static_cast<double>(scale_.left), width));
    AxisMemo down(axis(static_cast<double>(scale_.top), height));
    shell::drawBoxChunks(*source, source->size(), [&](std::span<const shell::FilledBox> chunk) {
        for (const shell::FilledBox& box : chunk) {
            // Cells narrower than a pixel often cover none: their y edges are not needed.
            const AxisSpan x = across(box.corner1.x, box.corner2.x);
            if (x.low >= x.high)
                continue;
            const PixelSpan span = pixelSpan(x, down(box.corner1.y, box.corner2.y));
            if (!span.empty())
                fillSpan(bits, bytesPerLine, span,
                         qRgb(box.colour.red, box.colour.green, box.colour.blue));
        }
        count += chunk.size();
        tellChunk(chunk);
    });
}

void PictureBox::circle(shell::PointF centre, float radius) {
    const Operation op{Operation::Kind::Circle, shell::kBlack, centre, {radius, 0.0f}};
    record(op);
    paintOperation(painter(), op, {}, 0.0);
    tell([&] { return shell::describeCircle(centre, radius); });
    changed();
}

void PictureBox::print(std::string_view text, bool endsLine) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const Operation op{Operation::Kind::Print, shell::kBlack, position_, {}};
    texts_.emplace_back(text); // before its operation, as the boxes above
    record(op);
    paintOperation(painter(), op, qtext, 0.0);
    tell([&] { return shell::describePrint(position_, text, endsLine); });
    const QFontMetricsF metrics(font_, &image_);
    const double pixelsToUnits = kTwipsPerPixel / scale_.twipsPerUnit;
    if (endsLine)
        position_ = shell::PointF{
            scale_.left, position_.y + static_cast<float>(metrics.height() * pixelsToUnits)};
    else
        position_.x += static_cast<float>(metrics.horizontalAdvance(qtext) * pixelsToUnits);
    changed();
}

void PictureBox::paintPicture(QPainter& p) const {
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), background_);
    auto text = texts_.begin();
    auto boxes = boxes_.begin();
    for (const Operation& op : operations_) {
        if (op.kind == Operation::Kind::FilledBoxes) {
            const KeptBoxes& kept = *boxes++;
            shell::drawBoxChunks(*kept.source, kept.count,
                                 [&](std::span<const shell::FilledBox> chunk) {
                                     for (const shell::FilledBox& box : chunk)
                                         paintOperation(p,
                                                        Operation{Operation::Kind::Fill, box.colour,
                                                                  box.corner1, box.corner2},
                                                        {}, 1.0);
                                 });
            continue;
        }
        QString qtext;
        if (op.kind == Operation::Kind::Print)
            qtext = QString::fromStdString(*text++);
        paintOperation(p, op, qtext, 1.0);
    }
}

void PictureBox::save(const std::string& path) const {
    finishPainting();
    const auto paint = [this](QPaintDevice& device) {
        QPainter p(&device);
        paintPicture(p);
    };
    const auto pngAt = [this, &paint](double scale) {
        QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        paint(image);
        return image;
    };
    writePicture(path, size(), paint, pngAt, 1.0);
}

QByteArray PictureBox::svg() const {
    return svgOf(
        size(),
        [this](QPaintDevice& device) {
            QPainter p(&device);
            paintPicture(p);
        },
        QStringLiteral("tobu picture"));
}

QByteArray PictureBox::svgForClipboard() const {
    // Each box of a batch is an element of its own; the batch's operation is none.
    std::size_t elements = 0;
    for (const Operation& op : operations_)
        elements += op.kind != Operation::Kind::FilledBoxes;
    for (const KeptBoxes& kept : boxes_)
        elements += kept.count;
    return elements <= kLargestCopiedSvg ? svg() : QByteArray();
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
