#pragma once
// A drawing surface on a window: it draws in user units onto a persistent image kept at the
// screen's pixel density, so drawings survive repainting and can go to the clipboard whole.
// It also keeps every drawing operation since the last erase, so the same picture can be
// drawn again, operation for operation, as vectors (SVG, PDF) or as a larger image.

#include "shell/surface.h"
#include "shell/ui/control_table.h"
#include "shell/ui/twips.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tobu::ui {

// Fills rect (in the image's device-independent pixels) with an opaque colour, touching
// exactly the pixels QPainter::fillRect would without antialiasing: each edge is scaled
// by the device pixel ratio and rounded to the nearest pixel boundary, then clipped to
// the image. Writes straight into the pixels of an RGB32 image (any other format goes
// through a painter), so a map of a million cells needs no painter per cell.
void fillImageRect(QImage& image, const QRectF& rect, const QColor& colour);

class PictureBox : public QWidget, public shell::Surface {
    Q_OBJECT
public:
    // size in twips; the image is made at the device pixel ratio of the screen.
    PictureBox(QWidget* parent, int widthTwips, int heightTwips, const PictureLayout& layout);

    void cls() override;
    void line(shell::PointF from, shell::PointF to, shell::Rgb colour) override;
    void box(shell::PointF corner1, shell::PointF corner2) override;
    void fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) override;
    // Kept as one operation with its source, and drawn straight into the image's pixels in one
    // pass, each distinct pair of edges worked out in pixels once.
    void fillBoxes(std::shared_ptr<const shell::BoxSource> boxes) override;
    void circle(shell::PointF centre, float radius) override;
    void setTextPosition(shell::PointF position) override { position_ = position; }
    shell::PointF textPosition() const override { return position_; }
    void print(std::string_view text, bool endsLine) override;

    // The whole surface as a bitmap, with every drawing operation so far in it.
    const QImage& image() const;

    // Draws the picture again onto a painter whose device is the picture's logical size (or
    // scaled to it): the background, then every operation since the last erase. Lines are one
    // logical pixel wide, so they keep their weight at any scale.
    void paintPicture(QPainter& painter) const;
    // Writes the picture to path as PNG (1x unless the name asks for 2x or 4x), SVG or PDF,
    // by the name's extension (picture_file.h), whole or not at all.
    void save(const std::string& path) const;
    // The picture as an SVG document.
    QByteArray svg() const;
    // The SVG that Copy puts on the clipboard beside the image, or nothing for a picture of
    // more than kLargestCopiedSvg elements: a map of a million cells would take seconds and a
    // gigabyte to write as SVG, far more than any program it is pasted into takes. "Save
    // picture…" still writes an SVG of any size.
    static constexpr std::size_t kLargestCopiedSvg = 100'000;
    QByteArray svgForClipboard() const;

    // One drawing operation in user units: a and b are the two points of a line, box or fill,
    // the centre and (in b.x) the radius of a circle, the position of a text (whose text is
    // the next one in texts_). Filled boxes are the next source in boxes_. Kept small: a map
    // draws a million direction lines.
    struct Operation {
        enum class Kind : std::uint8_t { Line, Box, Fill, Circle, Print, FilledBoxes };
        Kind kind = Kind::Line;
        shell::Rgb colour;
        shell::PointF a;
        shell::PointF b;
    };

    // The boxes of a fillBoxes: the first `count` of the source were drawn.
    struct KeptBoxes {
        std::shared_ptr<const shell::BoxSource> source;
        std::size_t count = 0;
    };

    // What the surface shows and where its text goes next, to be put back when a drawing
    // fails halfway: the user keeps the picture they had.
    struct Snapshot {
        QImage image;
        shell::PointF position;
        std::deque<Operation> operations;
        std::deque<std::string> texts;
        std::deque<KeptBoxes> boxes;
    };
    Snapshot snapshot() const { return {image(), position_, operations_, texts_, boxes_}; }
    // The picture taken out of the box, which is left cleared as cls() leaves it: a redraw that
    // may fail keeps the earlier picture without copying its recording, which for a large map
    // is most of the memory the window holds.
    Snapshot takeAndClear();
    void restore(Snapshot earlier);

    // Called with the text of each drawing operation as it happens (`tobu press --draw`).
    void setObserver(std::function<void(const std::string&)> observer) {
        observer_ = std::move(observer);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Paints one operation except a fill in logical pixels; penWidth 0 is one device pixel.
    void paintOperation(QPainter& painter, const Operation& operation, const QString& text,
                        double penWidth) const;
    void record(const Operation& operation) { operations_.push_back(operation); }

    // Inline: a map's million cells go through them four times each.
    QPointF toPixels(shell::PointF point) const {
        return QPointF(unitsToPixels(static_cast<double>(point.x) - scale_.left),
                       unitsToPixels(static_cast<double>(point.y) - scale_.top));
    }
    double unitsToPixels(double units) const {
        return units * scale_.twipsPerUnit / kTwipsPerPixel;
    }
    template <class Describe> void tell(Describe&& describe) const;
    // Asks for one repaint for any number of drawing operations until it has happened.
    void changed();
    // The painter on the image, begun on first use and kept across drawing operations: a
    // map's million direction lines would otherwise begin and end a painter each.
    QPainter& painter();
    // Ends the painter, so that the image's pixels are complete and may be read or written
    // directly.
    void finishPainting() const;

    UserScale scale_;
    QColor background_;
    QImage image_;
    // Declared after the image, so that it ends before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
    QFont font_;
    shell::PointF position_;
    std::function<void(const std::string&)> observer_;
    bool repaintAsked_ = false;
    // A deque grows without copying what it holds, so a large map never needs twice its room.
    std::deque<Operation> operations_;
    std::deque<std::string> texts_;
    std::deque<KeptBoxes> boxes_;
};

} // namespace tobu::ui
