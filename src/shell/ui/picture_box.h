#pragma once
// A drawing surface on a window: it draws in user units onto a persistent image kept at the
// screen's pixel density, so drawings survive repainting and can go to the clipboard whole.

#include "shell/surface.h"
#include "shell/ui/control_spec.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

namespace tobu::ui {

class PictureBox : public QWidget, public shell::Surface {
    Q_OBJECT
public:
    // size in twips; the image is made at the device pixel ratio of the screen.
    PictureBox(QWidget* parent, int widthTwips, int heightTwips, const PictureSpec& spec);

    void cls() override;
    void line(shell::PointF from, shell::PointF to, shell::Rgb colour) override;
    void box(shell::PointF corner1, shell::PointF corner2) override;
    void fill(shell::PointF corner1, shell::PointF corner2, shell::Rgb colour) override;
    void circle(shell::PointF centre, float radius) override;
    void setTextPosition(shell::PointF position) override { position_ = position; }
    shell::PointF textPosition() const override { return position_; }
    void print(std::string_view text, bool endsLine) override;

    // The whole surface as a bitmap.
    const QImage& image() const { return image_; }

    // Called with the text of each drawing operation as it happens (`tobu press --draw`).
    void setObserver(std::function<void(const std::string&)> observer) {
        observer_ = std::move(observer);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF toPixels(shell::PointF point) const;
    double unitsToPixels(double units) const;
    void tell(const std::string& operation) const;

    UserScale scale_;
    QColor background_;
    QImage image_;
    QFont font_;
    shell::PointF position_;
    std::function<void(const std::string&)> observer_;
};

} // namespace tobu::ui
