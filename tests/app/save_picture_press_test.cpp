// Through `tobu press`, every window with a picture saves it as PNG, SVG or PDF by the file's
// extension, and its "Copy" offers the SVG beside the image.
#include "shell/ui/picture_box.h"
#include "support/fixture_path.h"
#include "support/picture_files.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <map>

namespace tobu::test {
namespace {

const std::vector<std::string> kTensor{"Text1=10", "Text2=20", "Text3=30",
                                       "Text4=5",  "Text5=3",  "Text6=-2"};

struct Saved {
    std::string png;
    std::string png4;
    std::string svg;
    std::string pdf;
};

// Runs the steps, then saves the picture in every format.
Saved saveAll(std::vector<std::string> steps, const ScratchFolder& folder) {
    const std::string base = (folder.path() / "picture").string();
    for (const char* ending : {".png", "@4x.png", ".svg", ".pdf"})
        steps.push_back("--save-picture=" + base + ending);
    const auto outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    return {ScratchFolder::read(base + ".png"), ScratchFolder::read(base + "@4x.png"),
            ScratchFolder::read(base + ".svg"), ScratchFolder::read(base + ".pdf")};
}

TEST(SavePicturePress, TheStereonetInEveryFormat) {
    const ScratchFolder folder;
    std::vector<std::string> steps{"sig3main"};
    steps.insert(steps.end(), kTensor.begin(), kTensor.end());
    steps.push_back("Command1");
    const Saved saved = saveAll(steps, folder);
    EXPECT_EQ(pngImage(saved.png).size(), QSize(209, 209));
    EXPECT_EQ(pngImage(saved.png4).size(), QSize(836, 836));
    const auto elements = svgElements(saved.svg);
    EXPECT_EQ(elements.count("error"), 0u);
    EXPECT_EQ(elements.at("circle"), 4);   // three of the net, the s1 marker
    EXPECT_EQ(elements.at("polyline"), 5); // the cross, the s2 triangle
    EXPECT_EQ(elements.at("rect"), 2);     // the background, the s3 square
    EXPECT_EQ(svgTexts(saved.svg), (std::vector<std::string>{"N", "S", "E", "W", "S1", "30.85",
                                                             "S2", "21.63", "S3", "7.52"}));
    EXPECT_TRUE(isPdfWithAPage(saved.pdf));
}

// "Stereonet" opens the large net of the principal table, and --save-picture saves it.
TEST(SavePicturePress, TheStereonetWindowInEveryFormat) {
    const ScratchFolder folder;
    std::vector<std::string> steps{"sig3main"};
    steps.insert(steps.end(), kTensor.begin(), kTensor.end());
    steps.insert(steps.end(), {"Command1", "Command11"});
    EXPECT_EQ(runPress(steps).lines.back(), "!show stereonet");
    const Saved saved = saveAll(steps, folder);
    EXPECT_EQ(pngImage(saved.png).size(), QSize(480, 480));
    EXPECT_EQ(pngImage(saved.png4).size(), QSize(1920, 1920));
    const auto elements = svgElements(saved.svg);
    EXPECT_EQ(elements.count("error"), 0u);
    EXPECT_EQ(elements.at("circle"), 2);   // the primitive, the s1 marker
    EXPECT_EQ(elements.at("polyline"), 5); // the cross, the s2 triangle
    EXPECT_EQ(elements.at("rect"), 2);     // the background, the s3 square
    EXPECT_EQ(svgTexts(saved.svg),
              (std::vector<std::string>{"S1 30.85", "S2 21.63", "S3 7.52", "N", "S", "E", "W",
                                        "Equal angle, lower hemisphere"}));
    EXPECT_TRUE(isPdfWithAPage(saved.pdf));
}

// The window's choices, set through steps for it, are in the saved picture.
TEST(SavePicturePress, TheStereonetWindowWithNetAndGreatCircles) {
    const ScratchFolder folder;
    std::vector<std::string> steps{"sig3main"};
    steps.insert(steps.end(), kTensor.begin(), kTensor.end());
    steps.insert(steps.end(), {"Command1", "Command11", "stereonet:Option2=1", "stereonet:Check1=1",
                               "stereonet:Check2=1"});
    const Saved saved = saveAll(steps, folder);
    const auto elements = svgElements(saved.svg);
    EXPECT_EQ(elements.count("error"), 0u);
    // The cross and the triangle, the net's 8 circles of 72 segments and 32 radial lines, the
    // three principal planes' half circles of 90.
    EXPECT_EQ(elements.at("polyline"), 5 + 8 * 72 + 32 + 3 * 90);
    EXPECT_EQ(svgTexts(saved.svg).back(), "Equal area, lower hemisphere");
    // Lines drawn alike share one group of the document, so the file stays small.
    EXPECT_LT(elements.at("g"), 40);
    EXPECT_TRUE(isPdfWithAPage(saved.pdf));
}

// The map's SVG holds one element for each drawing operation the run printed.
TEST(SavePicturePress, TheContourMapInEveryFormat) {
    const ScratchFolder folder;
    const std::vector<std::string> steps{
        "fav", "--pick=" + fixturePath("contour/fixtures/grid_4x4.txt"), "--draw", "Command3"};
    const Saved saved = saveAll(steps, folder);
    EXPECT_EQ(pngImage(saved.png).size(), QSize(667, 667));
    EXPECT_EQ(pngImage(saved.png4).size(), QSize(2668, 2668));
    std::map<std::string, int> operations;
    for (const std::string& line : runPress(steps).lines)
        ++operations[line.substr(0, line.find(' '))];
    ASSERT_EQ(operations["fill"], 28); // the map's ground, 16 cells, the legend's ground and boxes
    const auto elements = svgElements(saved.svg);
    EXPECT_EQ(elements.at("rect"), 1 + operations["fill"] + operations["box"]); // and the surface's
    EXPECT_EQ(elements.at("text"), operations["println"] + operations["print"]);
    EXPECT_EQ(elements.count("polyline"), static_cast<std::size_t>(operations["line"] > 0));
    EXPECT_TRUE(isPdfWithAPage(saved.pdf));
}

// "Mohr" opens the chart of the window's state, and --save-picture then saves that chart.
TEST(SavePicturePress, MohrChartsOfBothStressWindows) {
    std::vector<std::string> sig3{"sig3main"};
    sig3.insert(sig3.end(), kTensor.begin(), kTensor.end());
    sig3.insert(sig3.end(), {"Command1", "Command4", "Command10"});
    const std::vector<std::vector<std::string>> runs{
        {"sig2", "Text1=10", "Text2=0", "Text3=5", "Text7=30", "Command5"}, sig3};
    for (const auto& steps : runs) {
        const ScratchFolder folder;
        const Saved saved = saveAll(steps, folder);
        EXPECT_FALSE(pngImage(saved.png).isNull()) << steps.front();
        auto elements = svgElements(saved.svg);
        EXPECT_EQ(elements.count("error"), 0u) << steps.front();
        EXPECT_GT(elements["path"] + elements["polyline"], 3) << steps.front();
        EXPECT_TRUE(isPdfWithAPage(saved.pdf)) << steps.front();
        const auto outcome = runPress(steps);
        EXPECT_EQ(outcome.lines.back(), steps.front() == "sig2" ? "!show mohr2" : "!show mohr3");
    }
}

TEST(SavePicturePress, AWindowWithoutAPictureHasNoneToSave) {
    const ScratchFolder folder;
    const auto outcome =
        runPress({"quadratic", "--save-picture=" + (folder.path() / "none.png").string()});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.errorText.find("has no picture"), std::string::npos) << outcome.errorText;
}

class CopyPicture : public WindowTest {};

TEST_F(CopyPicture, CopyOffersTheSvgBesideTheScreenImage) {
    ui::ToolWindow& w = open("sig3main");
    for (const std::string& step : kTensor)
        w.setText(step.substr(0, step.find('=')), step.substr(step.find('=') + 1));
    w.click("Command1");
    w.click("Command3");
    EXPECT_EQ(desktop.clipboardImage(), w.picture("Picture1").image());
    const std::string svg = desktop.clipboardSvg().toStdString();
    EXPECT_EQ(svgElements(svg).at("circle"), 4);
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml")),
              desktop.clipboardSvg());
}

} // namespace
} // namespace tobu::test
