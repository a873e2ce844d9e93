#pragma once
// Captions laid out in twips for a narrow system font of long ago do not all fit their boxes in
// today's fonts. These functions measure what a control's caption needs and what part of the
// control the user sees; fitCaptions lets a control whose caption does not fit grow into free
// space beside it, never over another control.

#include <QFont>
#include <QRect>
#include <QSize>

class QPushButton;
class QWidget;

namespace tobu::ui {

// The property of an option button that shows only its indicator, its caption cut off: the
// label beside it carries the caption.
inline constexpr const char* kIndicatorOnly = "indicatorOnly";

// The font every window is drawn in: a sans family with the metrics of the one the layouts
// were measured against, at 8 points.
QFont windowFont();

// The families a control that names its own fonts asks for: the first of them this machine
// has, alone, with Qt's fallback for any glyph it lacks. Naming a missing family, or more than
// one, makes Qt sort every installed font for fallbacks before the first caption is drawn,
// and draws the same glyphs. Where none is installed under the name given, all of them and
// then windowFamily, for Qt to match as best it can.
QStringList familiesToAskFor(const QStringList& wanted, const QString& windowFamily);

// The Japanese fonts, first choice first: the Windows font the captions were laid out in,
// under its Japanese name and the English one a font database lists it by, then the IPA font
// that stands in for it elsewhere.
QStringList japaneseFamilies();

// The font of a control whose caption holds Japanese characters: its own family, then the
// first Japanese family this machine has for the glyphs its own lacks. Left to Qt, that
// fallback is found by sorting every installed font and may be a second Japanese font, loaded
// beside the one another caption asks for. Any other caption keeps font as it is.
QFont captionFont(QFont font, const QString& caption);

// The size the control needs to show its caption whole, in its own font: a label's text on
// one line, a button's caption inside its margins, an option's or check box's indicator and
// caption, a frame's title. Controls without a caption need nothing: an empty size.
QSize captionNeeds(const QWidget* control);

// The part of the control, in its parent's coordinates, that shows something: a label's text,
// an option's indicator and caption, a frame's title; the whole control for anything else.
QRect visiblePart(const QWidget* control);

// A push button does not wrap its caption; one made tall enough for two lines gets its line
// breaks where the words stop fitting, as the captions were laid out. Returns what the caption
// needs then, as captionNeeds measures it, each line measured once.
QSize wrapButtonCaption(QPushButton* button);

// Wraps the captions of the push buttons under container (frames included); then for every
// control there whose caption does not fit, tries the needed size anchored at each corner of
// the control in turn and takes the first that stays inside its parent and clear of every
// other control beside it.
void fitCaptions(QWidget* container);

} // namespace tobu::ui
