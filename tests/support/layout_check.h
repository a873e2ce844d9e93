#pragma once
// Checks a window's controls against its layout table, in twips.

#include "shell/ui/caption_fit.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/twips.h"

#include <QLabel>
#include <QRect>
#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tobu::test {

struct Placed {
    const char* name;
    const char* caption; // the control's text (caption or default text); nullptr: not checked
    int left, top, width, height;
};

// A control stands where its twips put it, unless its caption needed more room there: then it
// covers that place and has grown only as far as its caption needs.
inline void expectPlaced(const QWidget* control, const QRect& given, const std::string& name) {
    const QRect at = control->geometry();
    if (at == given)
        return;
    QSize needs = ui::captionNeeds(control);
    // A label may instead take more lines at its given width.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        needs.setHeight(std::max(needs.height(), label->heightForWidth(given.width())));
    EXPECT_TRUE(needs.width() > given.width() || needs.height() > given.height())
        << name << " moved though its caption fits";
    EXPECT_TRUE(at.contains(given)) << name;
    EXPECT_LE(at.width(), std::max(given.width(), needs.width())) << name;
    EXPECT_LE(at.height(), std::max(given.height(), needs.height())) << name;
}

inline void expectLayout(const ui::ToolWindow& w, int width, int height,
                         std::initializer_list<Placed> controls) {
    EXPECT_EQ(w.clientArea()->size(), QSize(ui::twipsToPixels(width), ui::twipsToPixels(height)));
    for (const Placed& c : controls) {
        const auto* control = w.findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        expectPlaced(control,
                     QRect(ui::twipsToPixels(c.left), ui::twipsToPixels(c.top),
                           ui::twipsToPixels(c.width), ui::twipsToPixels(c.height)),
                     c.name);
        if (c.caption) {
            const QVariant text = control->property("text").isValid() ? control->property("text")
                                                                      : control->property("title");
            EXPECT_EQ(text.toString(), QString::fromUtf8(c.caption)) << c.name;
        }
    }
}

// The label showing caption, or nullptr.
inline QLabel* labelCaptioned(const ui::ToolWindow& w, const char* caption) {
    for (QLabel* label : w.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(caption))
            return label;
    return nullptr;
}

// Labels that have no control name of their own, found by their caption.
inline void expectLabelsAt(const ui::ToolWindow& w, std::initializer_list<Placed> labels) {
    const auto placed = w.findChildren<QLabel*>();
    for (const Placed& l : labels) {
        const auto found = std::find_if(placed.begin(), placed.end(), [&](const QLabel* label) {
            return label->text() == QString::fromUtf8(l.name);
        });
        ASSERT_NE(found, placed.end()) << l.name;
        expectPlaced(*found,
                     QRect(ui::twipsToPixels(l.left), ui::twipsToPixels(l.top),
                           ui::twipsToPixels(l.width), ui::twipsToPixels(l.height)),
                     l.name);
    }
}

} // namespace tobu::test
