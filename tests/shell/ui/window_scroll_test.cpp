// A window larger than the screen scrolls its client area; one that fits shows it whole.
#include "support/window_fixture.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace tobu::test {
namespace {

class WindowScroll : public WindowTest {};

TEST_F(WindowScroll, AWindowLargerThanTheScreenScrollsToEveryControl) {
    ui::ToolWindow& w = open("fav");
    const QSize screen = w.screen()->availableGeometry().size();
    // The contour window is 984 x 736 pixels; the offscreen screen is smaller.
    ASSERT_GT(w.clientArea()->width(), screen.width());
    EXPECT_LE(w.width(), screen.width());
    EXPECT_LE(w.height(), screen.height());
    auto* scroll = w.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    // The far corner of the map can be reached.
    auto* map = w.findChild<QWidget*>("Picture1");
    scroll->ensureWidgetVisible(map, 0, 0);
    const QPoint farCorner = map->mapTo(scroll->viewport(), map->rect().bottomRight());
    EXPECT_TRUE(scroll->viewport()->rect().contains(farCorner));
}

TEST_F(WindowScroll, AWindowThatFitsShowsItsClientAreaWholeWithoutScrollBars) {
    for (const char* name : {"sig2", "sig3main", "tobumain"}) {
        ui::ToolWindow& w = open(name);
        EXPECT_EQ(w.size(), w.clientArea()->size()) << name;
        auto* scroll = w.findChild<QScrollArea*>();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << name;
    }
}

// The launcher fits any screen: it is shown at its size, which the user cannot change, and
// has no scroll area.
TEST_F(WindowScroll, TheLauncherIsShownAtItsFixedSize) {
    ui::ToolWindow& w = open("Main");
    EXPECT_EQ(w.size(), w.clientArea()->size());
    EXPECT_EQ(w.minimumSize(), w.clientArea()->size());
    EXPECT_EQ(w.maximumSize(), w.clientArea()->size());
    EXPECT_EQ(w.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(w.clientArea()->parentWidget(), &w);
}

} // namespace
} // namespace tobu::test
