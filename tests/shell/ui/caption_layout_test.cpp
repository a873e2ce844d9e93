// Every caption of every window is shown whole in its control, and no two controls show
// their text in the same place.
#include "shell/ui/caption_fit.h"
#include "support/controls_apart.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace tobu::test {
namespace {

// The fixture adds nothing to WindowTest; the test below uses its window registry.
class CaptionLayout : public WindowTest {};

// Qt's own size hints say what a caption needs; a push button's caption needs its text
// inside the button's margins.
void expectCaptionFits(const QWidget* control, const std::string& where) {
    // Each check compares what the text needs with the size the control actually has, so the
    // window must already be laid out, as the test ensures by showing it first.
    const QSize size = control->size();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return;
        // A label may wrap, so its width is checked against its narrowest hint and its height
        // against what it needs at its actual width.
        EXPECT_LE(label->minimumSizeHint().width(), size.width()) << where;
        EXPECT_LE(label->heightForWidth(size.width()), size.height()) << where;
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QFontMetrics metrics(button->font());
        // Each line needs its margin and frame on both sides: a 60-pixel line with a combined
        // margin of 6 needs a button at least 72 pixels wide.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin) +
                           button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const QStringList lines = button->text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line) + 2 * margin, size.width()) << where;
        // The height must hold one font height for each line of the caption.
        EXPECT_LE(metrics.height() * lines.size(), size.height()) << where;
    } else if (qobject_cast<const QRadioButton*>(control) ||
               qobject_cast<const QCheckBox*>(control)) {
        // A control with no caption, or one marked as showing only its indicator, has no text to
        // fit.
        if (static_cast<const QAbstractButton*>(control)->text().isEmpty() ||
            control->property(ui::kIndicatorOnly).toBool())
            return;
        EXPECT_LE(control->sizeHint().width(), size.width()) << where;
        EXPECT_LE(QFontMetrics(control->font()).height(), size.height()) << where;
    } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (!box->title().isEmpty()) {
            // A group box is checked for width only.
            EXPECT_LE(box->minimumSizeHint().width(), size.width()) << where;
        }
    }
}

TEST_F(CaptionLayout, EveryCaptionFitsAndNoTwoControlsShowTextInOnePlace) {
    for (const auto& entry : app::windowCatalog()) {
        ui::ToolWindow& w = registry.window(entry.name);
        // Showing the window lays it out before any size is read.
        w.show();
        const QList<const QWidget*> controls = controlsOf(w);
        for (const QWidget* control : controls)
            expectCaptionFits(control, describeControl(w, control));
        // The overlap check sees all of a window's controls at once, after each caption has been
        // checked on its own.
        expectNoTwoShowTextInOnePlace(w, controls);
    }
}

} // namespace
} // namespace tobu::test
