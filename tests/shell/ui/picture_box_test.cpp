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

// Lines are drawn by a painter kept between operations, fills straight into the pixels:
// whatever the mix, each operation covers the ones before it, the image read at any point
// holds every one so far, and a line after a clear is drawn on the cleared surface.
TEST(PictureBox, OperationsOfEveryKindLandInTheOrderDrawn) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, contourLike());
    const QColor red(255, 0, 0), blue(0, 0, 255), gray(0xE0, 0xE0, 0xE0);
    picture.line({0, 15}, {99, 15}, shell::Rgb{0, 0, 255});
    EXPECT_EQ(picture.image().pixelColor(30, 15), blue);
    picture.fill({20, 10}, {40, 20}, shell::Rgb{255, 0, 0});
    picture.line({30, 0}, {30, 49}, shell::Rgb{0, 0, 255});
    picture.box({60, 5}, {80, 25});
    const QImage drawn = picture.image();
    EXPECT_EQ(drawn.pixelColor(25, 15), red);  // the fill over the first line
    EXPECT_EQ(drawn.pixelColor(30, 15), blue); // the second line over the fill
    EXPECT_EQ(drawn.pixelColor(10, 15), blue);
    EXPECT_EQ(drawn.pixelColor(60, 15), QColor(Qt::black));
    picture.cls();
    picture.line({0, 40}, {99, 40}, shell::Rgb{255, 0, 0});
    EXPECT_EQ(picture.image().pixelColor(10, 15), gray);
    EXPECT_EQ(picture.image().pixelColor(10, 40), red);
    // The copy taken earlier is the surface as it was then.
    EXPECT_EQ(drawn.pixelColor(10, 40), gray);
}

// A direction line of a huge length: its ends lie far beyond the rasteriser's reach, but the
// part across the picture still shows, as it does for any other length.
TEST(PictureBox, LinesWhoseEndsLieFarOutsideStillShowTheirVisiblePart) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, contourLike());
    for (const float far : {1e4f, 1e10f, 3e38f}) {
        picture.cls();
        picture.line({-far, 25}, {far, 25}, shell::Rgb{0, 0, 255});
        picture.line({50, -far}, {50, far}, shell::Rgb{255, 0, 0});
        EXPECT_EQ(picture.image().pixelColor(10, 25), QColor(0, 0, 255)) << far;
        EXPECT_EQ(picture.image().pixelColor(90, 25), QColor(0, 0, 255)) << far;
        EXPECT_EQ(picture.image().pixelColor(50, 5), QColor(255, 0, 0)) << far;
        EXPECT_EQ(picture.image().pixelColor(50, 45), QColor(255, 0, 0)) << far;
    }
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
