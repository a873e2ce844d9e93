/*
 * Drives the fav window through the test desktop. The fixture opens the window, records every
 * drawing operation its picture box reports, and writes data files to a scratch folder. It loads a
 * file by queueing a pick and then clicking Command3, clearing the record first so each test sees
 * only its latest load. Tests compare the recorded operations, the field texts, and pixels read
 * back from the picture's image at user-unit positions. The parameterized failure cases reload
 * after a good load and expect the earlier picture and fields to stay as they were.
 */
#include "shell/recording_surface.h"
#include "shell/ui/picture_box.h"
#include "support/fixture_path.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <map>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

// The picture's own colour, which shows wherever nothing has been drawn, including after Clear and
// past the white background.
const QColor kLightGray(0xE0, 0xE0, 0xE0);
// The three-row example as a file, with CR LF line ends.
const std::string kThreeRows = "0 0 0\r\n1 0 5\r\n0 1 10\r\n";
// One line of 51 items: 51 columns, one more than the table holds.
const std::string kFiftyOneColumns = [] {
    // Builds "1 2 … 51", with spaces between the items and CR LF after the last.
    std::string line;
    for (int i = 1; i <= 51; ++i)
        line += std::to_string(i) + (i < 51 ? " " : "\r\n");
    return line;
}();

// Adds to WindowTest a scratch folder and the record of drawn operations; the helpers read that
// record and the picture's pixels.
class FavWindow : public WindowTest {
protected:
    ui::ToolWindow& openFav() {
        ui::ToolWindow& w = open("fav");
        // Each operation arrives as one text line, such as "fill 1700 9700 5700 5700 0 0 0", kept
        // in order.
        w.picture("Picture1").setObserver([this](const std::string& op) { drawn.push_back(op); });
        return w;
    }

    // Picks the file (written to the scratch folder when bytes are given) and loads it.
    bool load(ui::ToolWindow& w, const std::string& bytes, const std::string& name = "data.txt") {
        // The pick must be queued before the click: Command3 asks for a file, and with nothing
        // queued the click counts as a cancel.
        desktop.queuePick(QString::fromStdString(folder.write(name, bytes)));
        // Dropping earlier operations makes indexes such as drawn[5] count from this load's first
        // operation, which is cls.
        drawn.clear();
        // The click returns false when the load reports an error.
        return w.click("Command3");
    }

    // The colour of the surface at a point in its user units (0.9918755 twip each).
    static QColor at(ui::ToolWindow& w, double x, double y) {
        const QImage& image = w.picture("Picture1").image();
        // User units go to twips, then to pixels at 15 twips each, scaled by the device ratio. For
        // example, x = 3700 gives 3700 × 0.066125 ≈ 244.7, truncated to pixel 244 at a ratio of 1.
        const double toPixels = 0.9918755 / 15.0 * image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(x * toPixels), static_cast<int>(y * toPixels));
    }

    std::vector<std::string> fills() const {
        std::vector<std::string> result;
        // rfind from position 0 only matches at the start, so this keeps the operations that begin
        // with "fill ".
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(result),
                     [](const std::string& op) { return op.rfind("fill ", 0) == 0; });
        return result;
    }
    std::size_t countStarting(const std::string& prefix) const {
        // Uses the same prefix test as fills, but counts the matches.
        return static_cast<std::size_t>(std::count_if(
            drawn.begin(), drawn.end(), [&](const auto& op) { return op.rfind(prefix, 0) == 0; }));
    }

    ScratchFolder folder;
    std::vector<std::string> drawn;
};

TEST_F(FavWindow, OpensWithItsDefaults) {
    ui::ToolWindow& w = openFav();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("fav"));
    EXPECT_EQ(w.clientArea()->size(), QSize(984, 736));
    const std::pair<const char*, const char*> defaults[] = {
        {"Text1", ""},  {"Text2", ""},   {"Text3", ""},   {"Text4", "1"}, {"Text5", "3"},
        {"Text6", "1"}, {"Text7", ""},   {"Text8", ""},   {"Text9", ""},  {"Text10", "2"},
        {"Text11", ""}, {"Text12", "0"}, {"Text13", "1"}, {"Text14", ""}, {"Text15", ""},
        {"Text16", ""}, {"Text17", ""},
    };
    // Text4 and Text5 hold the x and z columns, Text6 the mesh, Text12 the line column and Text13
    // the line length, as the failure cases below use them.
    for (const auto& [field, text] : defaults)
        EXPECT_EQ(w.text(field), text) << field;
    for (const char* off : {"Text1", "Text2", "Text3", "Command1"})
        EXPECT_FALSE(w.isControlEnabled(off)) << off;
    for (const char* on : {"Command2", "Command3", "Command4", "Text7", "Text11"})
        EXPECT_TRUE(w.isControlEnabled(on)) << on;
    for (const char* selected : {"Option2", "Option3", "Option6"})
        EXPECT_TRUE(w.isSelected(selected)) << selected;
    for (const char* cleared : {"Option1", "Option4", "Option5"})
        EXPECT_FALSE(w.isSelected(cleared)) << cleared;
    EXPECT_EQ(w.labelOf("Text12"), "Line row#");
    EXPECT_EQ(w.labelOf("Text14"), "xmin");
    EXPECT_EQ(w.labelOf("Text7"), "Number of raws");

    // Both corners show the light gray, so the picture starts undrawn.
    const QImage& image = w.picture("Picture1").image();
    EXPECT_EQ(w.picture("Picture1").geometry(), QRect(304, 48, 667, 667));
    EXPECT_EQ(image.pixelColor(0, 0), kLightGray);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), kLightGray);
}

TEST_F(FavWindow, OptionButtonsFormThreeGroupsOfTwo) {
    ui::ToolWindow& w = openFav();
    // Each inner pair is one exclusive group.
    const std::array<std::array<const char*, 2>, 3> groups{
        {{"Option1", "Option2"}, {"Option5", "Option6"}, {"Option3", "Option4"}}};
    // Clicking each button in turn changes its own group only.
    for (const auto& group : groups) {
        for (const char* clicked : group) {
            std::map<std::string, bool> before;
            // The state of every button is saved before each click, to compare against afterwards.
            for (const auto& other : groups)
                for (const char* name : other)
                    before[name] = w.isSelected(name);
            w.findChild<QRadioButton*>(clicked)->click();
            for (const auto& other : groups)
                for (const char* name : other) {
                    // Groups are compared by address, since both loops hold references into the
                    // same array. In the clicked group only the clicked button may be selected;
                    // every other button must keep its earlier state.
                    const bool expected =
                        &other == &group ? std::string(name) == clicked : before[name];
                    EXPECT_EQ(w.isSelected(name), expected) << name << " after " << clicked;
                }
        }
    }
    // Option1 and Option2 stand where the window puts them, inside their frame.
    EXPECT_EQ(w.findChild<QRadioButton*>("Option1")->mapTo(&w, QPoint(0, 0)), QPoint(168, 336));
    // Positions are mapped to the window, so they include the frame's offset.
    EXPECT_EQ(w.findChild<QRadioButton*>("Option2")->mapTo(&w, QPoint(0, 0)), QPoint(168, 360));
}

TEST_F(FavWindow, TheLauncherButtonOpensIt) {
    ui::ToolWindow& launcher = open("Main");
    EXPECT_TRUE(launcher.isControlEnabled("Command10"));
    // Command10 on the Main window must load fav and show it.
    ASSERT_TRUE(launcher.click("Command10"));
    ASSERT_NE(registry.loaded("fav"), nullptr);
    EXPECT_TRUE(registry.loaded("fav")->isVisible());
}

TEST_F(FavWindow, LoadsTheThreeRowExample) {
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, kThreeRows));
    // Text1 takes the full path of the picked file.
    EXPECT_EQ(w.text("Text1"), (folder.path() / "data.txt").string());
    // Text7 holds the row count, Text14 to Text17 the found x and y limits, Text8 and Text9 the
    // found z Max and Min, and Text11 the division count.
    const std::pair<const char*, const char*> written[] = {
        {"Text7", "3"},  {"Text14", "0"}, {"Text15", "1"}, {"Text16", "0"},
        {"Text17", "1"}, {"Text8", "10"}, {"Text9", "0"},  {"Text11", "10"},
    };
    for (const auto& [field, text] : written)
        EXPECT_EQ(w.text(field), text) << field;
    // The cells as they land on the image: black, yellow and red on white.
    EXPECT_EQ(at(w, 3700, 7700), QColor(0, 0, 0));
    EXPECT_EQ(at(w, 7700, 7700), QColor(255, 255, 0));
    EXPECT_EQ(at(w, 3700, 3700), QColor(255, 0, 0));
    EXPECT_EQ(at(w, 7700, 3700), QColor(255, 255, 255));
    // Legend: the class-0 box, the class-9 box, the white legend background between them.
    EXPECT_EQ(at(w, 350, 9550), QColor(0, 0, 0));
    EXPECT_EQ(at(w, 350, 7750), QColor(255, 0, 0));
    EXPECT_EQ(at(w, 1300, 8000), QColor(255, 255, 255));
    // Past 10000 units the surface keeps its light gray.
    EXPECT_EQ(at(w, 10050, 10050), kLightGray);
}

TEST_F(FavWindow, ThePressDriverDrawsTheThreeRowExample) {
    const std::string file = folder.write("three.txt", kThreeRows);
    // The press driver opens fav, picks the file and clicks Command3, then prints each drawing
    // operation followed by each field it wrote.
    const auto outcome = runPress({"fav", "--draw", "--pick=" + file, "Command3"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    // The order is cls, the white background, one fill per row and the legend's white fill. Next
    // come a fill and an outline per class box, from class 0 at 9500 downward in steps of 200.
    // Last are eleven labels from Min to Max; 0 prints as "." and whole numbers end in ".".
    const Lines expected = {
        "cls",
        "fill 0 0 10000 10000 255 255 255",
        "fill 1700 9700 5700 5700 0 0 0",
        "fill 5700 9700 9700 5700 255 255 0",
        "fill 1700 5700 5700 1700 255 0 0",
        "fill 100 7500 1400 9700 255 255 255",
        "fill 200 9500 500 9600 0 0 0",
        "box 200 9500 500 9600",
        "fill 200 9300 500 9400 0 0 127",
        "box 200 9300 500 9400",
        "fill 200 9100 500 9200 0 0 255",
        "box 200 9100 500 9200",
        "fill 200 8900 500 9000 0 127 255",
        "box 200 8900 500 9000",
        "fill 200 8700 500 8800 0 255 0",
        "box 200 8700 500 8800",
        "fill 200 8500 500 8600 255 255 0",
        "box 200 8500 500 8600",
        "fill 200 8300 500 8400 255 192 0",
        "box 200 8300 500 8400",
        "fill 200 8100 500 8200 255 128 0",
        "box 200 8100 500 8200",
        "fill 200 7900 500 8000 255 64 0",
        "box 200 7900 500 8000",
        "fill 200 7700 500 7800 255 0 0",
        "box 200 7700 500 7800",
        "println 600 9500 .",
        "println 600 9300 1.",
        "println 600 9100 2.",
        "println 600 8900 3.",
        "println 600 8700 4.",
        "println 600 8500 5.",
        "println 600 8300 6.",
        "println 600 8100 7.",
        "println 600 7900 8.",
        "println 600 7700 9.",
        "println 600 7500 10.",
        "Text1\t" + file,
        "Text7\t3",
        "Text8\t10",
        "Text9\t0",
        "Text11\t10",
        "Text14\t0",
        "Text15\t1",
        "Text16\t0",
        "Text17\t1",
    };
    EXPECT_EQ(outcome.lines, expected);
}

TEST_F(FavWindow, AllZEqualWidensTheRangeAndPutsEveryCellInClassFive) {
    ui::ToolWindow& w = openFav();
    // Every z is 3, so Min and Max are widened by 0.5 each way. The class width becomes 0.1, and
    // (3 − 2.5) / 0.1 = 5 puts each cell in class 5, yellow.
    ASSERT_TRUE(load(w, "0 0 3\r\n1 0 3\r\n0 1 3\r\n1 1 3\r\n"));
    EXPECT_EQ(w.text("Text8"), "3.5");
    EXPECT_EQ(w.text("Text9"), "2.5");
    const auto f = fills();
    // The 16 fills are the background, 4 cells, the legend's fill and 10 boxes.
    ASSERT_EQ(f.size(), 16u);
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(f[i].substr(f[i].size() - 10), " 255 255 0") << f[i];
    // With 11 labels at the end, the first of them shows Min and the last shows Max.
    EXPECT_EQ(drawn[drawn.size() - 11], "println 600 9500 2.5");
    EXPECT_EQ(drawn.back(), "println 600 7500 3.5");
}

TEST_F(FavWindow, AllXEqualRunsTheCellsLeftOfMapLeft) {
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, "2 0 1\r\n2 1 2\r\n2 2 3\r\n"));
    EXPECT_EQ(w.text("Text14"), "2");
    EXPECT_EQ(w.text("Text15"), "2");
    // sx = 8000 / 1 and sy = 8000 / 3: s = 2666.67, and ex = −1.
    const std::string right = shell::shortestText(static_cast<float>(1700.0 - 8000.0 / 3.0));
    const auto f = fills();
    EXPECT_EQ(f[1], "fill 1700 9700 " + right + " " +
                        shell::shortestText(static_cast<float>(9700.0 - 8000.0 / 3.0)) + " 0 0 0");
    // x = 50 is left of the legend's fill, which starts at 100, so the cell's black shows there.
    EXPECT_EQ(at(w, 50, 9650), QColor(0, 0, 0)) << "left of the legend the cell shows";
}

TEST_F(FavWindow, TypedRangesAreTakenAndKept) {
    ui::ToolWindow& w = openFav();
    // Option4 makes the typed x and y limits be used and left in their fields.
    w.setSelected("Option4", true);
    w.setText("Text14", "0");
    w.setText("Text15", "4");
    w.setText("Text16", "0");
    w.setText("Text17", "4");
    ASSERT_TRUE(load(w, kThreeRows));
    EXPECT_EQ(w.text("Text15"), "4");
    // 0 to 4 on both axes gives s = 8000 / 5 = 1600, so the first cell spans 1700 to 3300 in x and
    // 9700 to 8100 in y.
    EXPECT_EQ(fills()[1], "fill 1700 9700 3300 8100 0 0 0");
}

TEST_F(FavWindow, AReversedTypedRangeRunsTheOtherWayFromTheOrigin) {
    ui::ToolWindow& w = openFav();
    w.setSelected("Option4", true);
    w.setText("Text14", "4");
    w.setText("Text15", "0");
    w.setText("Text16", "0");
    w.setText("Text17", "4");
    ASSERT_TRUE(load(w, kThreeRows));
    // sx = −8000 / 3 negated, sy = 8000 / 5: s = 1600, and x = 0 lies right of x = 4.
    EXPECT_EQ(fills()[1], "fill 8100 9700 6500 8100 0 0 0");
    // x = 1 lies three steps from the origin x = 4: x1 = 1700 + 3 × 1600 = 6500, one cell left of
    // x = 0's 8100.
    EXPECT_EQ(fills()[2], "fill 6500 9700 4900 8100 255 255 0");
}

TEST_F(FavWindow, ATypedZRangeSetsTheClasses) {
    ui::ToolWindow& w = openFav();
    // Option1 makes the typed Max and Min be used, so the class width is (7 − 2) / 10 = 0.5.
    w.setSelected("Option1", true);
    w.setText("Text8", "7");
    w.setText("Text9", "2");
    ASSERT_TRUE(load(w, kThreeRows));
    EXPECT_EQ(w.text("Text8"), "7");
    EXPECT_EQ(w.text("Text9"), "2");
    const auto f = fills();
    EXPECT_EQ(f[1], "fill 1700 9700 5700 5700 0 0 0");     // below Min: class −4
    EXPECT_EQ(f[2], "fill 5700 9700 9700 5700 255 192 0"); // (5 − 2) / 0.5: class 6
    EXPECT_EQ(f[3], "fill 1700 5700 5700 1700 255 0 0");   // above Max: class 16
    // Labels run from 2 in steps of 0.5, so the second is 2.5 and the last is 7.
    EXPECT_EQ(drawn[drawn.size() - 10], "println 600 9300 2.5");
    EXPECT_EQ(drawn.back(), "println 600 7500 7.");
}

TEST_F(FavWindow, GrayCellsAndTheGrayLegend) {
    ui::ToolWindow& w = openFav();
    w.setSelected("Option5", true);
    ASSERT_TRUE(load(w, kThreeRows));
    const auto f = fills();
    // As in colour, the 15 fills are the background, 3 cells, the legend's fill and 10 boxes.
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(f[1], "fill 1700 9700 5700 5700 0 0 0");
    EXPECT_EQ(f[2], "fill 5700 9700 9700 5700 142 142 142");
    EXPECT_EQ(f[3], "fill 1700 5700 5700 1700 255 255 255");
    // The boxes stand level with their labels, as in the colour legend, each outlined.
    EXPECT_EQ(f[5], "fill 200 9500 500 9600 0 0 0");
    EXPECT_EQ(f[14], "fill 200 7700 500 7800 255 255 255");
    // The last box's outline comes just before the 11 labels.
    EXPECT_EQ(drawn[drawn.size() - 12], "box 200 7700 500 7800");
    EXPECT_EQ(drawn[drawn.size() - 11], "println 600 9500 .");
    EXPECT_EQ(drawn.back(), "println 600 7500 10.");
    EXPECT_EQ(at(w, 350, 7750), QColor(255, 255, 255));
    EXPECT_EQ(at(w, 350, 9550), QColor(0, 0, 0));
    EXPECT_EQ(at(w, 350, 7700), QColor(0, 0, 0)) << "the white box's outline";
    EXPECT_EQ(at(w, 350, 5300), QColor(255, 255, 255)) << "nothing left where it stood before";
}

TEST_F(FavWindow, LineRowZeroDrawsNoLinesAndReadsNoLineLength) {
    ui::ToolWindow& w = openFav();
    // With the line column at its default 0, the length field is never read, so this text causes
    // no error.
    w.setText("Text13", "not a length");
    ASSERT_TRUE(load(w, kThreeRows));
    EXPECT_EQ(countStarting("line "), 0u);
}

TEST_F(FavWindow, DirectionLinesAreDrawnOverTheCellsAndUnderTheLegend) {
    ui::ToolWindow& w = openFav();
    // Column 4 of each row holds an angle in degrees, and 0.5 makes each line half a cell long.
    w.setText("Text12", "4");
    w.setText("Text13", "0.5");
    ASSERT_TRUE(load(w, "0 0 0 0\r\n1 0 5 45\r\n0 1 10 90\r\n"));
    ASSERT_EQ(countStarting("line "), 3u);
    // Index 5 follows cls, the background and the three cells. The angle-0 line through (3700,
    // 7700) has a half length of 4000 × 0.5 / 2 = 1000, so it runs from 2700 to 4700.
    EXPECT_EQ(drawn[5], "line 2700 7700 4700 7700 255 255 255");
    // The legend's fill comes at index 8, after the three lines, so the lines lie over the cells
    // and under the legend.
    EXPECT_EQ(drawn[8], "fill 100 7500 1400 9700 255 255 255");
    // One pixel wide across the black cell.
    const bool shows = at(w, 3000, 7700 - 15) == QColor(255, 255, 255) ||
                       at(w, 3000, 7700) == QColor(255, 255, 255) ||
                       at(w, 3000, 7700 + 15) == QColor(255, 255, 255);
    // 15 units is about one pixel, so the three rows around y = 7700 allow for where truncation
    // puts the line.
    EXPECT_TRUE(shows);
}

TEST_F(FavWindow, AnUnreadableLineLengthStopsBeforeTheMapIsTouched) {
    ui::ToolWindow& w = openFav();
    w.setText("Text12", "4");
    // An empty length, with a non-zero line column, is read and rejected before anything is drawn.
    w.setText("Text13", "");
    EXPECT_FALSE(load(w, "0 0 0 0\r\n1 0 5 45\r\n0 1 10 90\r\n"));
    EXPECT_EQ(desktop.events().back(),
              "!error type mismatch: the field Line length: the text is empty");
    // Not even cls is recorded.
    EXPECT_TRUE(drawn.empty());
}

TEST_F(FavWindow, ATypedDivisionIsOverwritten) {
    ui::ToolWindow& w = openFav();
    // A typed division count is replaced by 10 on load, and the legend still ends at its eleventh
    // label.
    w.setText("Text11", "3");
    ASSERT_TRUE(load(w, kThreeRows));
    EXPECT_EQ(w.text("Text11"), "10");
    EXPECT_EQ(drawn.back(), "println 600 7500 10.");
}

TEST_F(FavWindow, ASecondLoadStartsFromAnErasedSurface) {
    ui::ToolWindow& w = openFav();
    // A typed range that puts the second cell past the 10000-unit square.
    w.setSelected("Option4", true);
    for (const auto& [field, text] :
         {std::pair{"Text14", "0"}, {"Text15", "1"}, {"Text16", "0"}, {"Text17", "1"}})
        w.setText(field, text);
    // With s = 4000 over 0 to 1, x = 2 puts the second cell from 9700 to 13700, beyond the white
    // fill. Its z of 10 makes it red at 10050.
    ASSERT_TRUE(load(w, "0 0 0\r\n2 0 10\r\n"));
    EXPECT_EQ(at(w, 10050, 9000), QColor(255, 0, 0));

    // Option3 returns to the found x and y limits.
    w.setSelected("Option3", true);
    ASSERT_TRUE(load(w, kThreeRows));
    EXPECT_EQ(drawn.front(), "cls");
    // The load starts with cls, which erases the red that lay beyond the white fill.
    EXPECT_EQ(at(w, 10050, 9000), kLightGray);
}

TEST_F(FavWindow, ClearThenCopyGivesAPlainLightGrayPicture) {
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, kThreeRows));
    // Command4 clears the picture, then Command2 copies it.
    ASSERT_TRUE(w.click("Command4"));
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(desktop.events().back(), "!clipboard");
    const QImage& copied = desktop.clipboardImage();
    ASSERT_EQ(copied.size(), w.picture("Picture1").image().size());
    // Pixels are checked only until the first one that is not light gray.
    bool plain = true;
    for (int y = 0; y < copied.height() && plain; ++y)
        for (int x = 0; x < copied.width() && plain; ++x)
            plain = copied.pixelColor(x, y) == kLightGray;
    EXPECT_TRUE(plain);
    EXPECT_EQ(w.text("Text7"), "3"); // Clear changes no field
}

TEST_F(FavWindow, CopyPutsTheMapOnTheClipboard) {
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, kThreeRows));
    ASSERT_TRUE(w.click("Command2"));
    // The clipboard must hold exactly the picture's current image.
    EXPECT_EQ(desktop.clipboardImage(), w.picture("Picture1").image());
}

TEST_F(FavWindow, RedrawDoesNothing) {
    ui::ToolWindow& w = openFav();
    // Command1 reports success but draws nothing.
    EXPECT_TRUE(w.click("Command1"));
    EXPECT_TRUE(drawn.empty());
}

TEST_F(FavWindow, ACancelChangesNothing) {
    ui::ToolWindow& w = openFav();
    // The first load, cancelled: no error, nothing drawn.
    EXPECT_TRUE(w.click("Command3"));
    // With no pick queued the click is a cancel: it reports success, and only the window's showing
    // is logged.
    EXPECT_EQ(desktop.events(), std::vector<std::string>{"!show fav"});
    EXPECT_EQ(w.text("Text1"), "");
    EXPECT_TRUE(drawn.empty());
    // After a load and "Clear", a cancel neither reloads nor redraws.
    ASSERT_TRUE(load(w, kThreeRows));
    ASSERT_TRUE(w.click("Command4"));
    const QImage cleared = w.picture("Picture1").image();
    const auto fields = fieldTexts(w);
    drawn.clear();
    // A cancel after Clear must leave the cleared image and the fields as they are.
    EXPECT_TRUE(w.click("Command3"));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(w.picture("Picture1").image(), cleared);
    EXPECT_EQ(fieldTexts(w), fields);
}

TEST_F(FavWindow, AMissingFileIsReportedAndKeepsTheEarlierPath) {
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, kThreeRows));
    // This path does not exist, so the click fails and Text1 keeps the path of the earlier load.
    desktop.queuePick(QString::fromStdString((folder.path() / "absent.txt").string()));
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(desktop.events().back().rfind("!error file not found: ", 0), 0u)
        << desktop.events().back();
    EXPECT_EQ(w.text("Text1"), (folder.path() / "data.txt").string());
}

// A failing load: its data, the field changes made first, and the start of the expected error
// line.
struct FailureCase {
    const char* name;
    const char* data;
    std::vector<std::pair<const char*, const char*>> fields; // "Option1" etc. take "1"
    const char* event;                                       // the start of the error line
};

// Combines the fav fixture with a FailureCase parameter.
class FavFailures : public FavWindow, public ::testing::WithParamInterface<FailureCase> {};

// Whether it fails while reading or halfway through drawing, a load leaves the earlier map
// and every field as they were.
TEST_P(FavFailures, AreReportedAndLeaveTheEarlierMapAndFields) {
    const auto& c = GetParam();
    ui::ToolWindow& w = openFav();
    ASSERT_TRUE(load(w, kThreeRows, "earlier.txt"));
    const QImage earlier = w.picture("Picture1").image();
    for (const auto& [name, text] : c.fields) {
        // Option buttons are selected, and their text is ignored.
        if (std::string(name).rfind("Option", 0) == 0)
            w.setSelected(name, true);
        else
            w.setText(name, text);
    }
    // Field texts are snapshotted after the changes, so only the failing load is being checked.
    const auto fields = fieldTexts(w);
    EXPECT_FALSE(load(w, c.data));
    EXPECT_EQ(desktop.events().back().rfind(c.event, 0), 0u) << desktop.events().back();
    EXPECT_EQ(w.picture("Picture1").image(), earlier);
    EXPECT_EQ(fieldTexts(w), fields);
    // The window stays loaded, and the program does not end.
    EXPECT_EQ(registry.loaded("fav"), &w);
    EXPECT_EQ(programEnds, 0);
}

// The first three cases put a column past 50. TypedMaxEqualToMin divides (0 − 5) by a zero width.
// In TypedMaxEqualToMinAtMin the first z equals Min, giving zero over zero, and the expected
// report is overflow. ZeroRangePlusMesh has one point and mesh 0, and TypedRangeMinusMeshIsZero
// gives 0 − 1 + 1 = 0. HugeCoordinate's 1e36 × 4000 is past a Single.
INSTANTIATE_TEST_SUITE_P(
    Cases, FavFailures,
    ::testing::Values(
        FailureCase{"ZColumnAboveFifty",
                    "0 0 0\r\n",
                    {{"Text5", "51"}},
                    "!error subscript out of range: the z column 51"},
        FailureCase{"XColumnAboveFifty",
                    "0 0 0\r\n",
                    {{"Text4", "60"}},
                    "!error subscript out of range: the x column 60"},
        FailureCase{"LineColumnAboveFifty",
                    "0 0 0\r\n",
                    {{"Text12", "51"}},
                    "!error subscript out of range: the line column 51"},
        FailureCase{"UnreadableColumn",
                    "0 0 0\r\n",
                    {{"Text4", "x"}},
                    "!error type mismatch: the field x: "},
        // w = 0: the first cell divides (0 − 5) by zero, over the white background.
        FailureCase{"TypedMaxEqualToMin",
                    "0 0 0\r\n1 0 5\r\n",
                    {{"Option1", ""}, {"Text8", "5"}, {"Text9", "5"}},
                    "!error division by zero: "},
        FailureCase{"TypedMaxEqualToMinAtMin",
                    "0 0 5\r\n1 0 7\r\n",
                    {{"Option1", ""}, {"Text8", "5"}, {"Text9", "5"}},
                    "!error overflow: "},
        FailureCase{"EmptyTypedMax",
                    "0 0 0\r\n",
                    {{"Option1", ""}, {"Text8", ""}, {"Text9", "5"}},
                    "!error type mismatch: the field Max: "},
        FailureCase{
            "ZeroRangePlusMesh", "3 4 5\r\n", {{"Text6", "0"}}, "!error division by zero: "},
        FailureCase{
            "TypedRangeMinusMeshIsZero",
            "0 0 0\r\n",
            {{"Option4", ""}, {"Text14", "1"}, {"Text15", "0"}, {"Text16", "0"}, {"Text17", "1"}},
            "!error division by zero: "},
        FailureCase{"EmptyTypedRange",
                    "0 0 0\r\n",
                    {{"Option4", ""}, {"Text14", ""}},
                    "!error type mismatch: the field xmin: "},
        FailureCase{"EmptyFile", "", {}, "!error overflow: "},
        FailureCase{"ColumnsPastFifty", kFiftyOneColumns.c_str(), {}, "!error "},
        FailureCase{
            "HugeCoordinate",
            "0 0 0\r\n1e36 0 5\r\n",
            {{"Option4", ""}, {"Text14", "0"}, {"Text15", "1"}, {"Text16", "0"}, {"Text17", "1"}},
            "!error overflow: "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tobu::test
