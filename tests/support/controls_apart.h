/*
 * Checks that no two controls of a tool window cover the same area of it. controlsOf gathers the
 * widgets whose parent is the client area, a group box or a plain frame.
 * expectNoTwoShowTextInOnePlace compares the visible parts of every pair, mapped into window
 * coordinates, and records one gtest failure for each overlapping pair. describeControl builds the
 * failure text from the window name, the object name and the control's text.
 */
#pragma once
// No two controls of a window show their text in the same place.

#include "shell/ui/caption_fit.h"
#include "shell/ui/tool_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QList>
#include <QRect>
#include <gtest/gtest.h>

#include <string>

namespace tobu::test {

// A control by its window, name and caption, for failure messages.
inline std::string describeControl(const ui::ToolWindow& w, const QWidget* control) {
    // Buttons and labels carry a text property and group boxes a title, so the title is used when
    // there is no text.
    QString text = control->property("text").toString();
    if (text.isEmpty())
        text = control->property("title").toString();
    return w.name() + " " + control->objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

// The window's controls: the children of its client area and of its frames.
inline QList<const QWidget*> controlsOf(const ui::ToolWindow& w) {
    QList<const QWidget*> controls;
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        // Only an exact QFrame counts, compared by meta-object, so QFrame subclasses such as
        // QLabel are not taken as frames; group boxes match through qobject_cast, which accepts
        // subclasses too.
        const bool inFrame = qobject_cast<const QGroupBox*>(parent) ||
                             parent->metaObject() == &QFrame::staticMetaObject;
        if (parent == w.clientArea() || inFrame)
            controls.push_back(control);
    }
    return controls;
}

inline void expectNoTwoShowTextInOnePlace(const ui::ToolWindow& w,
                                          const QList<const QWidget*>& controls) {
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            // A control inside another, such as a button in a group box, always lies within its
            // area, so such pairs are skipped.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // The visible part is shifted by the parent's position in the window, so controls
            // under different frames are compared in one coordinate space.
            const QRect seenA =
                ui::visiblePart(a).translated(a->parentWidget()->mapTo(&w, QPoint(0, 0)));
            const QRect seenB =
                ui::visiblePart(b).translated(b->parentWidget()->mapTo(&w, QPoint(0, 0)));
            EXPECT_FALSE(seenA.intersects(seenB))
                << describeControl(w, a) << " " << seenA.x() << "," << seenA.y() << " "
                << seenA.width() << "x" << seenA.height() << " overlaps " << describeControl(w, b)
                << " " << seenB.x() << "," << seenB.y() << " " << seenB.width() << "x"
                << seenB.height();
        }
    }
}

} // namespace tobu::test
