// A drawing surface saved as a file draws its operations since the last erase again: as SVG
// and PDF vectors, one element for each operation, and as PNG at 1, 2 or 4 times its size.
#include "shell/run_time_error.h"
#include "shell/ui/picture_box.h"
#include "support/fixture_path.h"
#include "support/picture_files.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace tobu::ui {
namespace {

using test::ScratchFolder;

// A 1500 x 750 twip surface at 15 twips a unit is 100 x 50 pixels with one user unit per pixel, so
// user coordinates can be read back directly as pixel positions.
PictureLayout onePixelUnits() {
    PictureLayout layout;
    layout.name = "Picture1";
    layout.scale = UserScale{0.0f, 0.0f, 15.0};
    layout.background = QColor(0xE0, 0xE0, 0xE0);
    return layout;
}

// One operation of each kind.
void drawOneOfEach(PictureBox& picture) {
    // Each call below is one operation, and the SVG test counts them element by element; print
    // with false leaves the text on its line.
    picture.fill({10, 10}, {40, 30}, shell::Rgb{255, 0, 0});
    picture.line({0, 45}, {99, 45}, shell::Rgb{0, 0, 255});
    picture.box({60, 5}, {80, 25});
    picture.circle({20, 20}, 8);
    picture.setTextPosition({50, 30});
    picture.print("S1", false);
}

// Saves to a file in the scratch folder, whose extension chooses the format, and returns the bytes
// read back from it.
std::string saved(const PictureBox& picture, const ScratchFolder& folder, const std::string& name) {
    const std::string path = (folder.path() / name).string();
    picture.save(path);
    return ScratchFolder::read(path);
}

TEST(PictureExport, SvgHasOneElementForEachOperationAfterTheBackground) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, onePixelUnits());
    picture.line({0, 0}, {99, 49}, shell::kBlack); // erased below, so never saved
    picture.cls();
    drawOneOfEach(picture);
    const ScratchFolder folder;
    const std::string svg = saved(picture, folder, "all.svg");
    const auto elements = test::svgElements(svg);
    EXPECT_EQ(elements.count("error"), 0u);
    EXPECT_EQ(elements.at("rect"), 3); // background, fill, box
    EXPECT_EQ(elements.at("polyline"), 1);
    EXPECT_EQ(elements.at("circle"), 1);
    EXPECT_EQ(test::svgTexts(svg), std::vector<std::string>{"S1"});
    // The viewBox is the surface in pixels, 100 x 50, not its 1500 x 750 twips.
    EXPECT_NE(svg.find("viewBox=\"0 0 100 50\""), std::string::npos);
    // The SVG held in memory is the same text as the file written.
    EXPECT_EQ(QString::fromUtf8(picture.svg()).toStdString(), svg);

    // After this erase only the background rect is left, as the line drawn before the first erase
    // was dropped.
    picture.cls();
    const auto cleared = test::svgElements(saved(picture, folder, "cleared.svg"));
    EXPECT_EQ(cleared.at("rect"), 1);
    EXPECT_EQ(cleared.count("polyline") + cleared.count("circle") + cleared.count("text"), 0u);
}

TEST(PictureExport, PngIsTheScreenPictureAtOneTwoOrFourTimesItsSize) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, onePixelUnits());
    drawOneOfEach(picture);
    const ScratchFolder folder;
    struct Case {
        const char* name;
        int scale;
    };
    // The @2x or @4x suffix sets the scale; no suffix and @1x both give the plain size, and the
    // extension is taken in either case.
    for (const Case& c : {Case{"map.png", 1}, Case{"map@1x.PNG", 1}, Case{"map@2x.png", 2},
                          Case{"map@4x.png", 4}}) {
        const QImage image = test::pngImage(saved(picture, folder, c.name));
        ASSERT_EQ(image.size(), QSize(100, 50) * c.scale) << c.name;
        // Reads the image at a user point scaled up, so (35, 12) at 4x is pixel (140, 48).
        const auto at = [&](int x, int y) { return image.pixelColor(x * c.scale, y * c.scale); };
        EXPECT_EQ(at(35, 12), QColor(255, 0, 0)) << c.name;       // the fill
        EXPECT_EQ(at(5, 45), QColor(0, 0, 255)) << c.name;        // the line
        EXPECT_EQ(at(60, 15), QColor(Qt::black)) << c.name;       // the box's left side
        EXPECT_EQ(at(90, 5), QColor(0xE0, 0xE0, 0xE0)) << c.name; // the background
    }
    // At its own size the saved picture is the one on screen, fills and lines alike.
    const QImage once = test::pngImage(saved(picture, folder, "once.png"));
    // Converted so both images are read in the same pixel format; the points below include (70, 5)
    // on the box's top edge.
    const QImage screen = picture.image().convertToFormat(once.format());
    for (const QPoint p : {QPoint(35, 12), QPoint(5, 45), QPoint(60, 15), QPoint(70, 5)})
        EXPECT_EQ(once.pixelColor(p), screen.pixelColor(p)) << p.x() << "," << p.y();
}

TEST(PictureExport, PdfIsOnePageOfVectors) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, onePixelUnits());
    drawOneOfEach(picture);
    const ScratchFolder folder;
    EXPECT_TRUE(test::isPdfWithAPage(saved(picture, folder, "map.pdf")));
}

// A line whose ends lie far off is cut to the picture in the file as on screen.
TEST(PictureExport, FarOffLinesAreCutToThePicture) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, onePixelUnits());
    picture.line({-1e30f, 25}, {1e30f, 25}, shell::kBlack);
    const ScratchFolder folder;
    const std::string svg = saved(picture, folder, "far.svg");
    EXPECT_EQ(test::svgElements(svg).at("polyline"), 1);
    // No exponent appears anywhere in the file, so a far-off end such as 1e30 was cut to the
    // picture before being written.
    EXPECT_EQ(svg.find("e+"), std::string::npos);
    const QImage image = test::pngImage(saved(picture, folder, "far@2x.png"));
    // At 2x, pixel (100, 50) is user point (50, 25), the middle of the line across the picture.
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::black));
}

TEST(PictureExport, OtherNamesAreRefusedAndWriteNothing) {
    QWidget parent;
    PictureBox picture(&parent, 1500, 750, onePixelUnits());
    const ScratchFolder folder;
    // An unknown extension, none at all, and a known one that is not last are each refused.
    for (const char* name : {"map.jpg", "map", "map.svg.txt"}) {
        const std::string path = (folder.path() / name).string();
        try {
            picture.save(path);
            ADD_FAILURE() << name << " was saved";
        } catch (const shell::RunTimeError& error) {
            EXPECT_EQ(error.kind(), shell::ErrorKind::BadFileName) << name;
            EXPECT_NE(error.detail().find(name), std::string::npos) << error.detail();
        }
        // The refusal comes before any write, so no file is left at the path.
        EXPECT_FALSE(std::filesystem::exists(path)) << name;
    }
}

} // namespace
} // namespace tobu::ui
