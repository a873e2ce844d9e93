/*
 * expectLayout compares a ToolWindow's own size and each listed control's geometry with figures
 * given in twips, converting each figure with twipsToPixels so that both sides are in pixels.
 * Controls are looked up by object name, and every failure message carries that name.
 */
#pragma once
// Checks a window's controls against its layout table, in twips.

#include "shell/ui/tool_window.h"
#include "shell/ui/twips.h"

#include <QRect>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>

namespace tobu::test {

struct Placed {
    const char* name;
    const char* caption; // the control's text (caption or default text); nullptr: not checked
    int left, top, width, height;
};

inline void expectLayout(const ui::ToolWindow& w, int width, int height,
                         std::initializer_list<Placed> controls) {
    EXPECT_EQ(w.size(), QSize(ui::twipsToPixels(width), ui::twipsToPixels(height)));
    for (const Placed& c : controls) {
        const auto* control = w.findChild<QWidget*>(c.name);
        // ASSERT returns from expectLayout, so once a control is missing no control after it is
        // checked.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(),
                  QRect(ui::twipsToPixels(c.left), ui::twipsToPixels(c.top),
                        ui::twipsToPixels(c.width), ui::twipsToPixels(c.height)))
            << c.name;
        if (c.caption) {
            // A control that has no text property, such as a frame, is read through its title
            // instead.
            const QVariant text = control->property("text").isValid() ? control->property("text")
                                                                      : control->property("title");
            EXPECT_EQ(text.toString(), QString::fromUtf8(c.caption)) << c.name;
        }
    }
}

} // namespace tobu::test
