#include "shell/ui/picture_box.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tobu::ui {
namespace {

PictureLayout contourLike() {
    PictureLayout layout;
    layout.name = "Picture1";
    layout.scale = UserScale{0.0f, 0.0f, 15.0}; // one unit a pixel, to read pixels back simply
    layout.background = QColor(0xE0, 0xE0, 0xE0);
    return layout;
}

TEST(PictureBox, KeepsAPersistentImageOfTheWholeSurface) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, contourLike());
    EXPECT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(picture.image().deviceIndependentSize().toSize(), QSize(100, 50));
    EXPECT_EQ(picture.image().pixelColor(10, 10), QColor(0xE0, 0xE0, 0xE0));
}

TEST(PictureBox, FillsInUserUnitsAndClearsToTheBackground) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, contourLike());
    picture.fill({10, 10}, {20, 20}, shell::Rgb{255, 0, 0});
    EXPECT_EQ(picture.image().pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(picture.image().pixelColor(25, 15), QColor(0xE0, 0xE0, 0xE0));
    picture.setTextPosition({40, 30});
    picture.cls();
    EXPECT_EQ(picture.image().pixelColor(15, 15), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(picture.textPosition(), (shell::PointF{0, 0}));
}

TEST(PictureBox, TellsEachOperationToItsObserver) {
    QWidget parent;
    PictureLayout layout = contourLike();
    layout.scale = UserScale{-300.0f, -300.0f, 4.925588};
    PictureBox picture(&parent, 3132, 3132, layout);
    std::vector<std::string> told;
    picture.setObserver([&told](const std::string& line) { told.push_back(line); });
    picture.circle({-200, 0}, 16);
    picture.line({-225, 0}, {225, 0}, shell::kBlack);
    picture.setTextPosition({-10, -280});
    picture.print("N", true);
    EXPECT_EQ(told, (std::vector<std::string>{"circle -200 0 16", "line -225 0 225 0 0 0 0",
                                              "println -10 -280 N"}));
    // A text that ends its line sends the position back to the left edge, one line down.
    EXPECT_EQ(picture.textPosition().x, -300.0f);
    EXPECT_GT(picture.textPosition().y, -280.0f);
}

} // namespace
} // namespace tobu::ui
