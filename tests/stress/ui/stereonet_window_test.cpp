// The large stereonet: opened by "Stereonet" in the 3D stress window, it shows the principal
// table's axes, redraws when a choice or the table changes, and hands its picture on.
#include "shell/ui/picture_box.h"
#include "stress/large_stereonet.h"
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/picture_files.h"
#include "support/window_fixture.h"

#include <QAbstractButton>

#include <algorithm>
#include <string>
#include <vector>

namespace tobu::test {
namespace {

using Kind = ui::PictureBox::Operation::Kind;
using stress::kGreatCircleColour;
using stress::kNetColour;

// Each pair is a text box name in the 3D stress window and the text typed into it. The expected
// labels (S1 30.85, S2 21.63, S3 7.52) and s1 at phai 97.27, theta 14.75 follow from these values,
// so changing any pair means changing those expectations.
const std::vector<std::pair<std::string, std::string>> kTensor{{"Text1", "10"}, {"Text2", "20"},
                                                               {"Text3", "30"}, {"Text4", "5"},
                                                               {"Text5", "3"},  {"Text6", "-2"}};

class StereonetWindow : public WindowTest {
protected:
    // The 3D stress window with the README's tensor worked out, and the stereonet it opens.
    ui::ToolWindow& openFromSig3() {
        // The tensor must be typed before Command1 is clicked, and Command1 clicked before
        // Command11. The stereonet is then looked up in the registry, because neither click
        // returns the window.
        ui::ToolWindow& sig3 = open("sig3main");
        for (const auto& [field, text] : kTensor)
            sig3.setText(field, text);
        EXPECT_TRUE(sig3.click("Command1"));
        EXPECT_TRUE(sig3.click("Command11"));
        ui::ToolWindow* net = registry.loaded("stereonet");
        EXPECT_NE(net, nullptr);
        return *net;
    }
    static ui::PictureBox::Snapshot drawing(const ui::ToolWindow& net) {
        return net.picture("Picture1").snapshot();
    }
    // Counts only Line operations in exactly this colour, so net lines and great-circle lines can
    // be checked apart within one snapshot.
    static long linesOf(const ui::PictureBox::Snapshot& drawn, shell::Rgb colour) {
        return std::count_if(drawn.operations.begin(), drawn.operations.end(), [&](const auto& op) {
            return op.kind == Kind::Line && op.colour == colour;
        });
    }
    // Where the s1 circle was drawn (the first circle after the primitive one).
    static shell::PointF s1Marker(const ui::PictureBox::Snapshot& drawn) {
        // The first Circle is the primitive circle and the second is the s1 marker, whose centre
        // is op.a. With fewer than two circles, a failure is recorded and a default point is
        // returned, so the test goes on to its comparisons rather than stopping.
        int circles = 0;
        for (const auto& op : drawn.operations)
            if (op.kind == Kind::Circle && ++circles == 2)
                return op.a;
        ADD_FAILURE() << "no s1 marker";
        return {};
    }
    static void choose(ui::ToolWindow& net, const char* name) {
        // Clicking through the Qt button runs the window's own handlers, just as a user's click
        // would.
        net.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }
};

TEST_F(StereonetWindow, ControlsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& net = open("stereonet");
    EXPECT_EQ(net.windowTitle(), QStringLiteral("Stereonet"));
    // The window is 9600 by 7440 twips. Each row gives a control's name, caption, left, top, width
    // and height.
    expectLayout(net, 9600, 7440,
                 {{"Picture1", nullptr, 120, 120, 7200, 7200},
                  {"Frame1", "Projection", 7560, 120, 1920, 1080},
                  {"Check1", "10° net", 7680, 1440, 1800, 300},
                  {"Check2", "Great circles", 7680, 1800, 1800, 300},
                  {"Command1", "Save picture…", 7560, 6480, 1920, 372},
                  {"Command2", "Copy", 7560, 6960, 1920, 372}});
    EXPECT_TRUE(net.isSelected("Option1"));
    EXPECT_FALSE(net.isSelected("Option2"));
    EXPECT_FALSE(net.isSelected("Check1"));
    EXPECT_FALSE(net.isSelected("Check2"));
    // Choices before any axes have nothing to draw.
    choose(net, "Check1");
    // Check1 is now on, but the picture stays empty because no axes have been sent yet.
    EXPECT_TRUE(drawing(net).operations.empty());
}

TEST_F(StereonetWindow, StereonetShowsThePrincipalTableOnAPlainEqualAngleNet) {
    ui::ToolWindow& net = openFromSig3();
    EXPECT_EQ(desktop.events().back(), "!show stereonet");
    const auto drawn = drawing(net);
    // The caption naming the projection comes last, and later tests read it with texts.back().
    EXPECT_EQ(drawn.texts, (std::deque<std::string>{"S1 30.85", "S2 21.63", "S3 7.52", "N", "S",
                                                    "E", "W", "Equal angle, lower hemisphere"}));
    // Both check boxes start off, so no net lines or great-circle lines are drawn.
    EXPECT_EQ(linesOf(drawn, kNetColour), 0);
    EXPECT_EQ(linesOf(drawn, kGreatCircleColour), 0);
    // s1 from the table (phai 97.27, theta 14.75), on the small plot's projection.
    const stress::PlotPoint s1 = stress::stereonetPoint(97.27, 14.75);
    EXPECT_NEAR(s1Marker(drawn).x, s1.x, 1e-4);
    EXPECT_NEAR(s1Marker(drawn).y, s1.y, 1e-4);
}

TEST_F(StereonetWindow, EveryChoiceRedrawsThePicture) {
    ui::ToolWindow& net = openFromSig3();
    // Kept so it can be compared pixel for pixel after every choice has been undone.
    const QImage plain = net.picture("Picture1").image();
    choose(net, "Check1");
    // The net-line count is a fixed number that does not depend on the tensor.
    EXPECT_EQ(linesOf(drawing(net), kNetColour), 8 * 72 + 32);
    choose(net, "Check2");
    const auto both = drawing(net);
    EXPECT_EQ(linesOf(both, kNetColour), 8 * 72 + 32);
    // Turning on great circles leaves the net-line count as it was, so both layers are drawn
    // together.
    EXPECT_EQ(linesOf(both, kGreatCircleColour), 3 * 90);
    choose(net, "Option2");
    const auto area = drawing(net);
    EXPECT_EQ(area.texts.back(), "Equal area, lower hemisphere");
    // Switching the projection redraws the great circles with the same count. Only the point
    // positions change, as the s1 check shows.
    EXPECT_EQ(linesOf(area, kGreatCircleColour), 3 * 90);
    const stress::PlotPoint s1 = stress::equalAreaPoint(97.27, 14.75);
    EXPECT_NEAR(s1Marker(area).x, s1.x, 1e-4);
    EXPECT_NEAR(s1Marker(area).y, s1.y, 1e-4);
    // Back to the first choices: the first picture again, pixel for pixel.
    choose(net, "Check1");
    choose(net, "Check2");
    choose(net, "Option1");
    EXPECT_EQ(net.picture("Picture1").image(), plain);
}

TEST_F(StereonetWindow, FollowsThePrincipalTableAndKeepsTheLastStateThatReads) {
    ui::ToolWindow& net = openFromSig3();
    ui::ToolWindow& sig3 = *registry.loaded("sig3main");
    // Only Text9 changes, so s1 keeps phai 97.27 and moves to theta 60.
    sig3.setText("Text9", "60");
    const stress::PlotPoint moved = stress::stereonetPoint(97.27, 60);
    EXPECT_NEAR(s1Marker(drawing(net)).x, moved.x, 1e-4);
    const QImage before = net.picture("Picture1").image();
    // "6o" does not read as a number. The picture stays as it was, and no error event is posted.
    sig3.setText("Text9", "6o");
    EXPECT_EQ(net.picture("Picture1").image(), before);
    EXPECT_EQ(desktop.events().back(), "!show stereonet"); // no error box while typing
    // Clearing the values leaves the picture too.
    EXPECT_TRUE(sig3.click("Command6"));
    EXPECT_EQ(net.picture("Picture1").image(), before);
    // Once closed it is not drawn; the next click opens it afresh on the table.
    registry.unload("stereonet");
    flushUnloaded();
    sig3.setText("Text9", "30");
    // After the unload has been flushed, an edit to the table does not load the stereonet again.
    EXPECT_EQ(registry.loaded("stereonet"), nullptr);
}

TEST_F(StereonetWindow, AnAngleOnlyEqualAreaCanTakeFailsTheSwitchAndKeepsThePicture) {
    ui::ToolWindow& net = openFromSig3();
    choose(net, "Option2");
    // The value is entered while equal area is shown. Going back to Option1 then has to project
    // it.
    registry.loaded("sig3main")->setText("Text9", "1e308");
    const QImage area = net.picture("Picture1").image();
    const auto drawnBefore = drawing(net);
    choose(net, "Option1");
    // rfind with position 0 is true only when the last event starts with "!error overflow".
    EXPECT_EQ(desktop.events().back().rfind("!error overflow", 0), 0u) << desktop.events().back();
    EXPECT_EQ(net.picture("Picture1").image(), area);
    EXPECT_EQ(drawing(net).texts, drawnBefore.texts);
}

TEST_F(StereonetWindow, CopyAndSaveHandOnThePicture) {
    ui::ToolWindow& net = openFromSig3();
    choose(net, "Check2");
    // ASSERT stops the test here, so the clipboard is never checked after a click that failed.
    ASSERT_TRUE(net.click("Command2"));
    EXPECT_EQ(desktop.clipboardImage(), net.picture("Picture1").image());
    // svgElements maps each SVG element name to its count. at() throws if no polyline is present.
    const auto elements = svgElements(desktop.clipboardSvg().toStdString());
    EXPECT_EQ(elements.count("error"), 0u);
    EXPECT_GE(elements.at("polyline"), 3 * 90);
    const ScratchFolder folder;
    const std::string path = (folder.path() / "net@2x.png").string();
    // The file pick is queued before the click so that the save dialog is answered with this path.
    desktop.queuePick(QString::fromStdString(path));
    ASSERT_TRUE(net.click("Command1"));
    // The saved PNG is read back from disk, and the test expects it to be 960 by 960 pixels.
    EXPECT_EQ(pngImage(ScratchFolder::read(path)).size(), QSize(960, 960));
}

} // namespace
} // namespace tobu::test
