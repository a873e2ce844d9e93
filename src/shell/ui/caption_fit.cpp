#include "shell/ui/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>
#include <vector>

namespace tobu::ui {

namespace {

// The widest of the caption's lines, and their count.
QSize textBlock(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() * static_cast<int>(lines.size())};
}

int buttonMargin(const QWidget* button) {
    return button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// What a push button's caption of that size needs: its margin either side, and a little room
// above and below.
QSize buttonNeeds(const QWidget* button, QSize text) {
    return text + QSize(2 * buttonMargin(button), 4);
}

QRect groupTitle(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

// A frame holds other controls: a titled group box, or a plain borderless frame.
bool isFrame(const QWidget* control) {
    return qobject_cast<const QGroupBox*>(control) ||
           control->metaObject() == &QFrame::staticMetaObject;
}

bool isChoice(const QWidget* control) {
    return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control);
}

// The first of families the font database lists, by name in any case; none: empty.
QString firstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

bool holdsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
               script == QChar::Script_Katakana;
    });
}

} // namespace

QSize wrapButtonCaption(QPushButton* button) {
    const QString caption = button->text();
    if (caption.isEmpty())
        return {};
    const QFontMetrics metrics(button->font());
    // A caption with line breaks of its own keeps them.
    if (caption.contains(QLatin1Char('\n')))
        return buttonNeeds(button, textBlock(metrics, caption));
    const int room = button->width() - 2 * buttonMargin(button);
    const int oneLine = metrics.horizontalAdvance(caption);
    if (oneLine <= room || button->height() < 2 * metrics.height() ||
        !caption.contains(QLatin1Char(' ')))
        return buttonNeeds(button, {oneLine, metrics.height()});
    // Each line's width is known once a word has been added to it; a line of one word is
    // measured on its own only if no word follows on it.
    QStringList lines;
    QList<int> widths;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        if (!lines.isEmpty()) {
            const QString longer = lines.back() + QLatin1Char(' ') + word;
            const int width = metrics.horizontalAdvance(longer);
            if (width <= room) {
                lines.back() = longer;
                widths.back() = width;
                continue;
            }
        }
        lines.push_back(word);
        widths.push_back(-1);
    }
    int widest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        widest = std::max(widest, widths[i] >= 0 ? widths[i] : metrics.horizontalAdvance(lines[i]));
    button->setText(lines.join(QLatin1Char('\n')));
    return buttonNeeds(button, {widest, metrics.height() * static_cast<int>(lines.size())});
}

QFont windowFont() {
    // One family: a list of families makes Qt look up every fallback font for every text at
    // once, where one family looks them up only for a text whose glyphs it lacks. Where
    // Liberation Sans is missing, fontconfig stands in its metric twin Arial.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.0);
    return font;
}

QStringList familiesToAskFor(const QStringList& wanted, const QString& windowFamily) {
    const QString family = firstInstalled(wanted);
    if (family.isEmpty())
        return wanted + QStringList{windowFamily};
    return {family};
}

QStringList japaneseFamilies() {
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic")};
}

QFont captionFont(QFont font, const QString& caption) {
    if (!holdsJapanese(caption) || font.families().size() > 1)
        return font;
    const QString japanese = firstInstalled(japaneseFamilies());
    if (!japanese.isEmpty() && japanese.compare(font.family(), Qt::CaseInsensitive) != 0)
        font.setFamilies({font.family(), japanese});
    return font;
}

QSize captionNeeds(const QWidget* control) {
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        // As the label itself measures it: glyphs may reach a pixel past their advance.
        return metrics
            .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label->text())
            .size();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        const QSize text = textBlock(metrics, button->text());
        return buttonNeeds(button, text);
    }
    if (isChoice(control)) {
        const auto* choice = static_cast<const QAbstractButton*>(control);
        if (choice->property(kIndicatorOnly).toBool())
            return {
                choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, choice),
                choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, choice)};
        if (choice->text().isEmpty())
            return {};
        return choice->sizeHint();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return {};
        return {box->minimumSizeHint().width(), groupTitle(box).height()};
    }
    return {};
}

// Measures only what it must: a button or a field is seen whole, whatever its caption.
QRect visiblePart(const QWidget* control) {
    const QRect whole = control->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect text =
            QFontMetrics(label->font())
                .boundingRect(QRect(0, 0, whole.width(), whole.height()),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        return text.translated(whole.topLeft()).intersected(whole);
    }
    if (isChoice(control)) {
        // The indicator and the caption sit in a band across the middle of the control.
        const int band = std::min(
            whole.height(), std::max(QFontMetrics(control->font()).height(),
                                     control->style()->pixelMetric(
                                         QStyle::PM_ExclusiveIndicatorHeight, nullptr, control)));
        const int reach = control->property(kIndicatorOnly).toBool()
                              ? control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                                              nullptr, control)
                              : captionNeeds(control).width();
        return {whole.left(), whole.top() + (whole.height() - band) / 2,
                std::min(reach, whole.width()), band};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return {};
        return groupTitle(box).translated(whole.topLeft()).intersected(whole);
    }
    return whole;
}

namespace {

// The parts of the controls side by side in one container that other controls must stay out
// of: a frame's whole box, for anything else the part that shows something. Each is worked
// out once (a label's is a text layout) and again only when its control moves.
class Occupied {
public:
    explicit Occupied(const QList<QWidget*>& controls) : controls_(controls) {
        parts_.reserve(static_cast<std::size_t>(controls.size()));
        for (const QWidget* control : controls)
            parts_.push_back(partOf(control));
    }

    // Whether the part of controls[index] that shows something overlaps no other's.
    bool isClear(qsizetype index) const {
        const QRect seen = visiblePart(controls_[index]);
        for (qsizetype other = 0; other < controls_.size(); ++other)
            if (other != index && parts_[static_cast<std::size_t>(other)].intersects(seen))
                return false;
        return true;
    }

    // After controls[index] has moved.
    void moved(qsizetype index) {
        parts_[static_cast<std::size_t>(index)] = partOf(controls_[index]);
    }

private:
    static QRect partOf(const QWidget* control) {
        return isFrame(control) ? control->geometry() : visiblePart(control);
    }

    const QList<QWidget*>& controls_;
    std::vector<QRect> parts_;
};

// The size anchored at the control's corners: growing right and down first, then left or up.
std::array<QRect, 4> anchoredAtCorners(const QRect& now, const QSize& size) {
    return {
        QRect(now.topLeft(), size),
        QRect(QPoint(now.left(), now.bottom() + 1 - size.height()), size),
        QRect(QPoint(now.right() + 1 - size.width(), now.top()), size),
        QRect(QPoint(now.right() + 1 - size.width(), now.bottom() + 1 - size.height()), size),
    };
}

// Moves controls[index] to the first of the places that keeps it inside its parent and clear
// of every other control there. Returns whether one was found.
bool growIntoFreeSpace(const QList<QWidget*>& controls, qsizetype index, Occupied& occupied,
                       const std::vector<QRect>& places) {
    QWidget* control = controls[index];
    const QRect now = control->geometry();
    for (const QRect& grown : places) {
        if (!control->parentWidget()->rect().contains(grown))
            continue;
        control->setGeometry(grown);
        if (occupied.isClear(index)) {
            occupied.moved(index);
            return true;
        }
        control->setGeometry(now);
    }
    return false;
}

} // namespace

void fitCaptions(QWidget* container) {
    const QList<QWidget*> controls = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    Occupied occupied(controls);
    for (qsizetype index = 0; index < controls.size(); ++index) {
        QWidget* control = controls[index];
        if (isFrame(control))
            fitCaptions(control);
        // A push button's caption is measured once, to wrap it and to fit it.
        auto* button = qobject_cast<QPushButton*>(control);
        const QSize needs = button ? wrapButtonCaption(button) : captionNeeds(control);
        const QSize now = control->size();
        if (needs.isEmpty() || (needs.width() <= now.width() && needs.height() <= now.height()))
            continue;
        const QSize whole(std::max(needs.width(), now.width()),
                          std::max(needs.height(), now.height()));
        // A label that cannot have the room for one line may take more lines instead.
        const auto* label = qobject_cast<const QLabel*>(control);
        const QSize wrapped =
            label ? QSize(now.width(), std::max(now.height(), label->heightForWidth(now.width())))
                  : whole;
        // Growing right or down keeps a caption where it was laid out; a label would rather
        // take a second line than move left.
        const auto corners = anchoredAtCorners(control->geometry(), whole);
        std::vector<QRect> places(corners.begin(), corners.begin() + 2);
        if (label && label->minimumSizeHint().width() <= control->width())
            places.push_back(anchoredAtCorners(control->geometry(), wrapped)[0]);
        places.insert(places.end(), corners.begin() + 2, corners.end());
        growIntoFreeSpace(controls, index, occupied, places);
    }
    // Boxes rounded from twips to pixels may touch by a pixel or two: the later control
    // steps aside when it can.
    for (qsizetype index = 0; index < controls.size(); ++index) {
        if (occupied.isClear(index))
            continue;
        QWidget* control = controls[index];
        const QPoint at = control->pos();
        for (const QPoint step : {QPoint(0, 1), QPoint(0, -1), QPoint(0, 2), QPoint(0, -2),
                                  QPoint(1, 0), QPoint(-1, 0), QPoint(2, 0), QPoint(-2, 0)}) {
            control->move(at + step);
            if (container->rect().contains(control->geometry()) && occupied.isClear(index))
                break;
            control->move(at);
        }
        occupied.moved(index);
    }
}

} // namespace tobu::ui
