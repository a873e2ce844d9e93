/*
 * Tests the 3D stress window sig3main inside the process through the window fixture: layout given
 * in twips, opening, help text and closing, the forward Go (Command1) from tensor to principal
 * table and plot, the inverse Go (Command7), the downward and upward frame conversions (Command4,
 * Command8) with their Form2 warning, refusal of unreadable fields, clearing, and the stereonet
 * plot. Sig3Window adds helpers that write and read named fields in a given order, snapshot every
 * field, and record the picture box's drawing operations into drawn. Expected results are the
 * texts as shown, so rounding and "-0.00" are part of them.
 */
#include "shell/ui/picture_box.h"
#include "stress/ui/drawing_match.h"
#include "support/case_name.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <map>

namespace tobu::test {
namespace {

// Text16 must match exactly, CR LF pairs included; four paragraphs with three empty lines between
// them give the seven blocks checked after the launcher opens the window.
const std::string kHelp = "phai is measured from E (x) to N (y).\r\n\r\n"
                          "theta is measured from V (upward or z) to horizontal (xy) plane.\r\n\r\n"
                          "Stereo projection on lower hemisphere is shown left.\r\n\r\n"
                          "Alpha is measured from E to N.";

// The 24 fields Command6 empties and the window opens with blank: tensor, principal table, xyz
// tensor and E-N plane. Text16 to Text20, the help and the axes, are left out.
const std::vector<std::string> kStressFields{
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
    "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text21",
    "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29"};

using Texts = std::vector<std::string>;

// Converts a twips rectangle to pixels at 15 twips a pixel, rounding each number on its own: 1080,
// 240, 852, 264 become 72, 16, 57 (from 56.8) and 18 (from 17.6).
QRect twips(int left, int top, int width, int height) {
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
                 qRound(height / 15.0));
}

class Sig3Window : public WindowTest {
protected:
    ui::ToolWindow& openSig3() { return open("sig3main"); }

    // Pairs fields[i] with texts[i] and writes them in order; texts must hold at least as many
    // entries as fields.
    static void fill(ui::ToolWindow& w, const Texts& fields, const Texts& texts) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            w.setText(fields[i], texts[i]);
    }
    // Reads the fields in the order given, for comparison with a Texts of the same order.
    static Texts texts(const ui::ToolWindow& w, const Texts& fields) {
        Texts result;
        for (const auto& field : fields)
            result.push_back(w.text(field));
        return result;
    }
    // Snapshots every text field by name, so a failed click can be shown to have changed none of
    // them.
    static std::map<std::string, std::string> allTexts(const ui::ToolWindow& w) {
        std::map<std::string, std::string> result;
        for (const auto& field : w.textFieldNames())
            result[field] = w.text(field);
        return result;
    }
    // The drawing operations of the window's plot from here on.
    Operations& record(ui::ToolWindow& w) {
        // From here on each operation the picture box reports is appended to drawn; operations
        // before this call are not seen, and tests that need a fresh start clear drawn themselves.
        w.picture("Picture1").setObserver([this](const std::string& op) { drawn.push_back(op); });
        return drawn;
    }
    // Compares every pixel with opaque white; any other colour, or white with less alpha, makes
    // the image count as not white.
    static bool allWhite(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    // Filled by record's observer and compared with expected operations through sameOperations.
    Operations drawn;
};

const Texts kTensorFields{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
// In table order: value, phai and theta of s1, then of s2, then of s3.
const Texts kPrincipalFields{"Text7",  "Text8",  "Text9",  "Text10", "Text11",
                             "Text12", "Text13", "Text14", "Text15"};
// sigx, sigy, sigz, tauxy, tauyz, tauzx, matching the labels checked below.
const Texts kXyzFields{"Text21", "Text22", "Text23", "Text24", "Text25", "Text26"};
const Texts kAxisFields{"Text17", "Text19", "Text18", "Text20"}; // x phai, x theta, y phai, y theta
// s1, s2 and alpha of the E-N plane.
const Texts kPlaneFields{"Text27", "Text28", "Text29"};
// The example tensor, sigE to tauVE, used by most tests.
const Texts kExample{"10", "20", "30", "5", "3", "-2"};

// ---- Layout -------------------------------------------------------------------------------

TEST_F(Sig3Window, FieldsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& w = openSig3();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("sig3"));
    EXPECT_EQ(w.size(), QSize(567, 477)); // 8505 x 7155 twips
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    struct FieldCase {
        const char* name;
        int left, top, width, height;
    };
    // Each entry is the twips rectangle of a line edit; twips() turns it into the expected pixel
    // geometry.
    const FieldCase fields[] = {
        {"Text1", 1080, 240, 852, 264},   {"Text2", 1080, 600, 852, 264},
        {"Text3", 1080, 960, 852, 264},   {"Text4", 1080, 1320, 852, 264},
        {"Text5", 1080, 1680, 852, 264},  {"Text6", 1080, 2040, 852, 264},
        {"Text7", 3240, 480, 732, 264},   {"Text8", 4080, 480, 732, 264},
        {"Text9", 4920, 480, 732, 264},   {"Text10", 3240, 840, 732, 264},
        {"Text11", 4080, 840, 732, 264},  {"Text12", 4920, 840, 732, 264},
        {"Text13", 3240, 1200, 732, 264}, {"Text14", 4080, 1200, 732, 264},
        {"Text15", 4920, 1200, 732, 264}, {"Text17", 1080, 2640, 852, 264},
        {"Text19", 2040, 2640, 852, 264}, {"Text18", 1080, 3000, 852, 264},
        {"Text20", 2040, 3000, 852, 264}, {"Text21", 1080, 3960, 852, 264},
        {"Text22", 1080, 4320, 852, 264}, {"Text23", 1080, 4680, 852, 264},
        {"Text24", 1080, 5040, 852, 264}, {"Text25", 1080, 5400, 852, 264},
        {"Text26", 1080, 5760, 852, 264}, {"Text27", 2640, 4680, 732, 264},
        {"Text28", 2640, 5040, 732, 264}, {"Text29", 2640, 5400, 732, 264},
    };
    for (const auto& f : fields) {
        auto* edit = w.findChild<QLineEdit*>(f.name);
        // ASSERT ends the test here, before a missing field is dereferenced.
        ASSERT_NE(edit, nullptr) << f.name;
        EXPECT_EQ(edit->geometry(), twips(f.left, f.top, f.width, f.height)) << f.name;
    }
    auto* help = w.findChild<QPlainTextEdit*>("Text16");
    ASSERT_NE(help, nullptr);
    // The help box keeps its vertical scroll bar and wraps long lines at the box's width instead
    // of scrolling sideways.
    EXPECT_EQ(help->geometry(), twips(6720, 1320, 1692, 3372));
    EXPECT_EQ(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    auto* picture = w.findChild<ui::PictureBox*>("Picture1");
    ASSERT_NE(picture, nullptr);
    // 3132 twips is 208.8 pixels, so the surface is 209 pixels square, the size the press test
    // saves.
    EXPECT_EQ(picture->geometry(), twips(3480, 1560, 3132, 3132));
}

TEST_F(Sig3Window, ButtonsAndOptionsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& w = openSig3();
    struct ButtonCase {
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    // Captions are UTF-8, the save button's ending in a single ellipsis character, hence fromUtf8
    // below.
    const ButtonCase buttons[] = {
        {"Command7", "Go!", 2040, 120, 492, 372},
        {"Command1", "Go!", 2040, 1080, 492, 372},
        {"Command6", "Clear stress values", 2040, 1680, 852, 612},
        {"Command4", "Go!", 720, 3360, 492, 492},
        {"Command8", "Go!", 1800, 3360, 492, 492},
        {"Command3", "Copy image to clipboard", 5760, 480, 1092, 612},
        {"Command5", "Clear plot", 6960, 480, 1092, 612},
        {"Command2", "Close", 7320, 5520, 1092, 492},
        {"Command9", "Save picture…", 6720, 4800, 1692, 372},
        {"Command10", "Mohr", 7320, 6120, 1092, 372},
        {"Command11", "Stereonet", 7320, 6600, 1092, 372},
    };
    for (const auto& b : buttons) {
        auto* pushButton = w.findChild<QPushButton*>(b.name);
        ASSERT_NE(pushButton, nullptr) << b.name;
        // A long caption is broken into lines to fit; the words stay the same.
        EXPECT_EQ(pushButton->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QString::fromUtf8(b.caption))
            << b.name;
        EXPECT_EQ(pushButton->geometry(), twips(b.left, b.top, b.width, b.height)) << b.name;
    }
    // Command6's caption is the one broken: at 852 twips, about 57 pixels wide, it takes more than
    // one line.
    EXPECT_TRUE(w.findChild<QPushButton*>("Command6")->text().contains(QLatin1Char('\n')));

    struct OptionCase {
        const char* name;
        const char* caption;
        int left, top; // on the window
        int height;
        bool selected;
    };
    // left and top are in window twips; every option is 2280 twips wide, and Option1 and Option5
    // start selected.
    const OptionCase options[] = {
        {"Option1", "Write all", 3840, 4920, 255, true},
        {"Option2", "Omit stress values", 3840, 5280, 255, false},
        {"Option3", "Omit all captions", 3840, 5640, 255, false},
        {"Option4", "Write x and y", 3840, 6240, 120, false},
        {"Option5", "Write ENWS", 3840, 6360, 255, true},
    };
    for (const auto& o : options) {
        auto* radio = w.findChild<QRadioButton*>(o.name);
        ASSERT_NE(radio, nullptr) << o.name;
        EXPECT_EQ(radio->text(), QString::fromUtf8(o.caption)) << o.name;
        // Options inside Frame1 are placed relative to it, so the window rectangle is shifted by
        // the parent's offset into the parent's coordinates before expectPlaced compares it.
        const QPoint offset = radio->parentWidget()->mapTo(&w, QPoint(0, 0));
        expectPlaced(radio, twips(o.left, o.top, 2280, o.height).translated(-offset), o.name);
        EXPECT_EQ(w.isSelected(o.name), o.selected) << o.name;
    }
    // The caption options sit in their own (borderless) frame: the two groups are separate.
    auto* frame = w.findChild<QWidget*>("Frame1");
    ASSERT_NE(frame, nullptr);
    // (3840, 4800) twips is pixel (256, 320).
    EXPECT_EQ(frame->pos(), twips(3840, 4800, 0, 0).topLeft());
    EXPECT_EQ(w.findChild<QRadioButton*>("Option1")->parentWidget(), frame);
    EXPECT_EQ(w.findChild<QRadioButton*>("Option4")->parentWidget(), w.clientArea());
    // Option1 to Option3 share Frame1 and Option4 and Option5 the client area, so a click
    // deselects only within its own group: Option3 clears Option1, Option4 clears Option5.
    w.findChild<QRadioButton*>("Option3")->click();
    w.findChild<QRadioButton*>("Option4")->click();
    EXPECT_FALSE(w.isSelected("Option1"));
    EXPECT_TRUE(w.isSelected("Option3"));
    EXPECT_TRUE(w.isSelected("Option4"));
    EXPECT_FALSE(w.isSelected("Option5"));
}

TEST_F(Sig3Window, LabelsNameTheFields) {
    ui::ToolWindow& w = openSig3();
    struct LabelCase {
        const char* caption;
        int left, top;
    };
    // Captions such as phai, theta and s1 appear more than once, so each label is looked up by
    // text and position together.
    const LabelCase labels[] = {
        {"sigE", 480, 240},
        {"sigN", 480, 600},
        {"sigV", 480, 960},
        {"tauEN", 480, 1320},
        {"tauNV", 480, 1680},
        {"tauVE", 480, 2040},
        {"stress", 3240, 240},
        {"phai", 4080, 240},
        {"theta", 4920, 240},
        {"s1", 2880, 480},
        {"s2", 2880, 840},
        {"s3", 2880, 1200},
        {"phai", 1080, 2400},
        {"theta", 2040, 2400},
        {"x-axis", 480, 2640},
        {"y-axis", 480, 3000},
        {"sigx", 480, 3960},
        {"sigy", 480, 4320},
        {"sigz", 480, 4680},
        {"tauxy", 480, 5040},
        {"tauyz", 480, 5400},
        {"tauzx", 480, 5760},
        {"Principal stresses in E-N plane", 2040, 3960},
        {"s1", 2040, 4680},
        {"s2", 2040, 5040},
        {"alpha", 2040, 5400},
    };
    const auto all = w.findChildren<QLabel*>();
    for (const auto& l : labels) {
        // The label's top-left in pixels: (480, 240) twips gives (32, 16).
        const QPoint at = twips(l.left, l.top, 0, 0).topLeft();
        const bool found = std::any_of(all.begin(), all.end(), [&](const QLabel* label) {
            return label->text() == QString::fromUtf8(l.caption) && label->pos() == at;
        });
        EXPECT_TRUE(found) << l.caption << " at " << l.left << ", " << l.top;
    }
    // labelOf gives the caption tied to a field; Text7 and Text27 both say s1, one for the 3D
    // table and one for the E-N plane.
    const std::pair<const char*, const char*> named[] = {
        {"Text1", "sigE"},   {"Text6", "tauVE"}, {"Text7", "s1"},
        {"Text10", "s2"},    {"Text13", "s3"},   {"Text21", "sigx"},
        {"Text26", "tauzx"}, {"Text27", "s1"},   {"Text29", "alpha"},
    };
    for (const auto& [field, caption] : named)
        EXPECT_EQ(w.labelOf(field), caption) << field;
}

TEST_F(Sig3Window, ArrowsAreDrawnBesideTheGoButtons) {
    ui::ToolWindow& w = openSig3();
    // A grab is in device pixels, so the positions below are scaled by the image's
    // devicePixelRatio.
    const QImage image = w.grab().toImage();
    // Midpoints of each shaft and barb, in twips.
    const QPoint points[] = {
        {2280, 720},  {2160, 660},  // left: shaft, barb
        {2280, 840},  {2400, 900},  // right
        {1440, 3600}, {1380, 3720}, // down
        {1560, 3600}, {1620, 3480}, // up
    };
    for (const QPoint& p : points) {
        // (2280, 720) twips is (152, 48) before scaling.
        const QPoint pixel = twips(p.x(), p.y(), 0, 0).topLeft() * image.devicePixelRatio();
        // The darkest of the 3 × 3 pixels around the point counts, so a line one pixel off still
        // passes; a gray below 100 is taken as dark.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(image.pixel(pixel + QPoint(dx, dy))));
        EXPECT_LT(darkest, 100) << p.x() << ", " << p.y();
    }
}

// ---- Opening, help text, closing ----------------------------------------------------------

TEST_F(Sig3Window, OpensWithDefaultsAndTheHelpText) {
    ui::ToolWindow& w = openSig3();
    for (const auto& field : kStressFields)
        EXPECT_EQ(w.text(field), "") << field;
    // Default axes: x phai 0, theta 90; y phai 90, theta 90, which by the help text's conventions
    // puts x along E and y along N, both horizontal.
    EXPECT_EQ(texts(w, kAxisFields), (Texts{"0", "90", "90", "90"}));
    EXPECT_EQ(w.text("Text16"), kHelp);
    // A new picture box starts all white.
    EXPECT_TRUE(allWhite(w.picture("Picture1").image()));
    // Opening adds exactly one event, the window's own show.
    EXPECT_EQ(desktop.events(), Texts{"!show sig3main"});
}

TEST_F(Sig3Window, TheLauncherWritesTheHelpTextAtEveryPress) {
    ui::ToolWindow& launcher = open("Main");
    // Command5 on the launcher opens sig3main.
    ASSERT_TRUE(launcher.isControlEnabled("Command5"));
    ASSERT_TRUE(launcher.click("Command5"));
    ui::ToolWindow* w = registry.loaded("sig3main");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->text("Text16"), kHelp);
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text16")->document()->blockCount(), 7);
    // Changes to the help, a tensor field and an axis field, to see which of them the next press
    // rewrites.
    w->setText("Text16", "my notes");
    w->setText("Text1", "12");
    w->setText("Text17", "45");
    ASSERT_TRUE(launcher.click("Command5"));
    // A second press reuses the loaded window and shows it again, rewriting only the help text.
    EXPECT_EQ(registry.loaded("sig3main"), w);
    EXPECT_EQ(w->text("Text16"), kHelp);
    EXPECT_EQ(w->text("Text1"), "12");
    EXPECT_EQ(w->text("Text17"), "45");
    EXPECT_EQ(desktop.events(), (Texts{"!show Main", "!show sig3main", "!show sig3main"}));
}

TEST_F(Sig3Window, CloseLeavesTheLauncherAndFormTwoAloneAndReopeningStartsFresh) {
    open("Main");
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    w.setText("Text18", "0"); // x and y both along E
    // A non-default option, to show that reopening resets the options.
    w.setSelected("Option3", true);
    ASSERT_TRUE(w.click("Command1"));
    ASSERT_TRUE(w.click("Command4"));
    // Command4 with both axes along E has brought up the Form2 warning.
    ASSERT_NE(registry.loaded("Form2"), nullptr);
    const auto before = desktop.events();
    ASSERT_TRUE(w.click("Command2"));
    flushUnloaded();
    EXPECT_EQ(registry.loaded("sig3main"), nullptr);
    EXPECT_NE(registry.loaded("Form2"), nullptr);
    EXPECT_NE(registry.loaded("Main"), nullptr);
    EXPECT_EQ(desktop.events(), before); // nothing shown
    // programEnds stays at zero while Main and Form2 remain loaded.
    EXPECT_EQ(programEnds, 0);

    // The reopened window is a new one: blank stress fields, default axes, the help, default
    // options and a white plot.
    ui::ToolWindow& again = openSig3();
    for (const auto& field : kStressFields)
        EXPECT_EQ(again.text(field), "") << field;
    EXPECT_EQ(texts(again, kAxisFields), (Texts{"0", "90", "90", "90"}));
    EXPECT_EQ(again.text("Text16"), kHelp);
    EXPECT_TRUE(again.isSelected("Option1"));
    EXPECT_TRUE(again.isSelected("Option5"));
    EXPECT_TRUE(allWhite(again.picture("Picture1").image()));
}

TEST_F(Sig3Window, FormTwoIsASmallWarningWithoutButtons) {
    // Form2 is shown straight from the registry, without sig3main.
    registry.show("Form2");
    ui::ToolWindow* form2 = registry.loaded("Form2");
    ASSERT_NE(form2, nullptr);
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Form2"));
    EXPECT_EQ(form2->size(), QSize(202, 48)); // 3030 x 720 twips
    auto* label = form2->findChild<QLabel*>("form2");
    ASSERT_NE(label, nullptr);
    // The text is compared exactly as the label holds it.
    EXPECT_EQ(label->text(),
              QStringLiteral("x- and y-axesshould be perpendicular with each other!"));
    EXPECT_EQ(label->geometry(), twips(240, 120, 2412, 612));
    EXPECT_TRUE(form2->findChildren<QPushButton*>().isEmpty());
    // Showing it again brings the same window forward.
    registry.show("Form2");
    EXPECT_EQ(registry.loaded("Form2"), form2);
    // The title-bar box only unloads it.
    form2->close();
    // Form2 leaves the registry once the unload is flushed.
    flushUnloaded();
    EXPECT_EQ(registry.loaded("Form2"), nullptr);
}

// ---- Principal stresses, forward and inverse ----------------------------------------------

struct ForwardCase {
    const char* what;
    Texts tensor;    // sigE, sigN, sigV, tauEN, tauNV, tauVE
    Texts principal; // s1 value, phai, theta; s2 ...; s3 ...
};

class ForwardGo : public Sig3Window, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardGo, WritesThePrincipalTable) {
    const ForwardCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, c.tensor);
    ASSERT_TRUE(w.click("Command1"));
    // Values and angles are written to two decimals.
    EXPECT_EQ(texts(w, kPrincipalFields), c.principal);
    // The tensor fields keep the texts as typed, "10" and not "10.00": the forward Go writes only
    // the table.
    EXPECT_EQ(texts(w, kTensorFields), c.tensor);
}

// Each case is named by its what field.
INSTANTIATE_TEST_SUITE_P(
    Sig3, ForwardGo,
    ::testing::Values(
        // No shear: no rotation; the vertical s3 gets phai 270 and a theta of zero.
        ForwardCase{"NoShear",
                    {"10", "5", "1", "0", "0", "0"},
                    {"10.00", "0.00", "90.00", "5.00", "90.00", "90.00", "1.00", "270.00", "0.00"}},
        // Three equal values: s1 along N, s2 along V, s3 along E.
        ForwardCase{"Isotropic",
                    {"5", "5", "5", "0", "0", "0"},
                    {"5.00", "90.00", "90.00", "5.00", "270.00", "0.00", "5.00", "0.00", "90.00"}},
        // One rotation by the fixed angle.
        ForwardCase{
            "PureShear",
            {"0", "0", "0", "10", "0", "0"},
            {"10.00", "45.00", "90.00", "0.00", "270.00", "0.00", "-10.00", "315.00", "90.00"}},
        // A horizontal axis along NW-SE is reported at 315, not 135.
        ForwardCase{
            "AxisAlongNorthwest",
            {"0", "0", "0", "-10", "0", "0"},
            {"10.00", "315.00", "90.00", "0.00", "270.00", "0.00", "-10.00", "45.00", "90.00"}},
        ForwardCase{
            "GeneralTensor",
            kExample,
            {"30.85", "97.27", "14.75", "21.63", "244.72", "77.49", "7.52", "336.43", "82.32"}}),
    [](const auto& info) { return info.param.what; });

TEST_F(Sig3Window, InverseGivesTheTensorBackFromTheDisplayedTexts) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    ASSERT_TRUE(w.click("Command1"));
    // Emptying the tensor makes Command7's result come from the nine displayed texts alone.
    fill(w, kTensorFields, {"", "", "", "", "", ""});
    ASSERT_TRUE(w.click("Command7"));
    // The two-decimal table still rebuilds the example to two decimals.
    EXPECT_EQ(texts(w, kTensorFields), (Texts{"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"}));
}

TEST_F(Sig3Window, InverseOfHorizontalAxesLeavesNegativeResidues) {
    ui::ToolWindow& w = openSig3();
    // s3's angles, Text14 and Text15, stay empty.
    fill(w, {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"},
         {"10", "0", "90", "5", "90", "90", "1"});
    ASSERT_TRUE(w.click("Command7"));
    // Rebuilding from horizontal axes leaves shears just below zero, shown as "-0.00".
    EXPECT_EQ(texts(w, kTensorFields), (Texts{"10.00", "5.00", "1.00", "-0.00", "-0.00", "-0.00"}));
}

TEST_F(Sig3Window, InverseNeverReadsTheAnglesOfSThree) {
    ui::ToolWindow& w = openSig3();
    // An empty phai and a non-number theta for s3 would fail any reader of those fields; the Go
    // succeeds, so neither is read.
    fill(w, kPrincipalFields,
         {"30.85", "97.27", "14.75", "21.63", "244.72", "77.49", "7.52", "", "not a number"});
    ASSERT_TRUE(w.click("Command7"));
    EXPECT_EQ(texts(w, kTensorFields), (Texts{"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"}));
    // Nor is either written.
    EXPECT_EQ(w.text("Text14"), "");
    EXPECT_EQ(w.text("Text15"), "not a number");
}

TEST_F(Sig3Window, AHandEditedTableGoesBackToATensorAndOnToTheXyzFrame) {
    ui::ToolWindow& w = openSig3();
    fill(w, kPrincipalFields,
         {"30.85", "97.27", "14.75", "21.63", "244.72", "77.49", "7.52", "", ""});
    ASSERT_TRUE(w.click("Command7"));
    // Each step reads only the fields: an edit between the steps is what the next one uses.
    w.setText("Text1", "12");
    // x along N (phai 90) and y along W (phai 180), both horizontal.
    fill(w, kAxisFields, {"90", "90", "180", "90"});
    ASSERT_TRUE(w.click("Command4"));
    // Worked: sigx takes sigN 20, sigy the edited sigE 12, sigz sigV 30, and tauxy turns to -5
    // from tauEN 5.
    EXPECT_EQ(texts(w, kXyzFields), (Texts{"20.00", "12.00", "30.00", "-5.00", "2.00", "3.00"}));
}

// ---- Axis transformation ------------------------------------------------------------------

struct FrameCase {
    const char* what;
    Texts axes; // x phai, x theta, y phai, y theta
    Texts xyz;  // sigx, sigy, sigz, tauxy, tauyz, tauzx of the example tensor
    bool warns;
};

// Perpendicular frames: the upward "Go!" gives the example back from the displayed xyz texts.
const std::vector<FrameCase> kPerpendicularFrames{
    {"DefaultAxes",
     {"0", "90", "90", "90"},
     {"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"},
     false},
    {"XAlongNorthYAlongWest",
     {"90", "90", "180", "90"},
     {"20.00", "10.00", "30.00", "-5.00", "2.00", "3.00"},
     false},
    {"TiltedFrame",
     {"30", "60", "120", "90"},
     {"19.92", "13.17", "26.91", "7.71", "-0.30", "5.59"},
     false},
};

// Frames that are not perpendicular: the first is close enough to pass, the other two warn.
const std::vector<FrameCase> kSkewFrames{
    // |x.y| = 0.0087 passes silently.
    {"AlmostPerpendicular",
     {"0", "90", "89.5", "90"},
     {"10.00", "20.09", "30.00", "5.09", "2.98", "-2.00"},
     false},
    // |x.y| = 0.0105 warns, and the conversion still writes everything.
    {"JustTooFarFromPerpendicular",
     {"0", "90", "89.4", "90"},
     {"10.00", "20.10", "30.00", "5.10", "2.98", "-2.00"},
     true},
    // z is the zero vector.
    {"BothAxesAlongEast",
     {"0", "90", "0", "90"},
     {"10.00", "10.00", "0.00", "10.00", "0.00", "0.00"},
     true},
};

// Downward runs use both lists; UpwardGo takes the perpendicular ones only.
std::vector<FrameCase> allFrames() {
    std::vector<FrameCase> all = kPerpendicularFrames;
    all.insert(all.end(), kSkewFrames.begin(), kSkewFrames.end());
    return all;
}

class DownwardGo : public Sig3Window, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DownwardGo, WritesTheXyzTensorAndThePlanePrincipalStresses) {
    const FrameCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    // The example tensor goes in first, then the frame's axes.
    fill(w, kTensorFields, kExample);
    fill(w, kAxisFields, c.axes);
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_EQ(texts(w, kXyzFields), c.xyz);
    // From the E-N-V fields as read, whatever the axes.
    EXPECT_EQ(texts(w, kPlaneFields), (Texts{"22.07", "7.93", "67.50"}));
    // The downward conversion never beeps.
    Texts expected{"!show sig3main"};
    // A warning adds only the show of Form2, after sig3main's.
    if (c.warns)
        expected.push_back("!show Form2");
    EXPECT_EQ(desktop.events(), expected);
    // Form2 is loaded exactly when the frame warns.
    EXPECT_EQ(registry.loaded("Form2") != nullptr, c.warns);
}

INSTANTIATE_TEST_SUITE_P(Sig3, DownwardGo, ::testing::ValuesIn(allFrames()),
                         [](const auto& info) { return info.param.what; });

class UpwardGo : public Sig3Window, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(UpwardGo, BringsTheTensorBack) {
    const FrameCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    // The tensor fields are still empty, so all six texts written there come from Command8.
    fill(w, kAxisFields, c.axes);
    fill(w, kXyzFields, c.xyz);
    ASSERT_TRUE(w.click("Command8"));
    EXPECT_EQ(texts(w, kTensorFields), (Texts{"10.00", "20.00", "30.00", "5.00", "3.00", "-2.00"}));
    // The plane values follow from the rebuilt tensor, the same 22.07, 7.93 and 67.50 as the
    // downward way gives.
    EXPECT_EQ(texts(w, kPlaneFields), (Texts{"22.07", "7.93", "67.50"}));
    // No beep and no warning for a perpendicular frame.
    EXPECT_EQ(desktop.events(), Texts{"!show sig3main"});
}

INSTANTIATE_TEST_SUITE_P(Sig3, UpwardGo, ::testing::ValuesIn(kPerpendicularFrames),
                         [](const auto& info) { return info.param.what; });

TEST_F(Sig3Window, UpwardGoBeepsBeforeTheWarningAndStillWrites) {
    ui::ToolWindow& w = openSig3();
    // Both axes along E, so z is the zero vector.
    fill(w, kAxisFields, {"0", "90", "0", "90"});
    fill(w, kXyzFields, {"10.00", "10.00", "0.00", "10.00", "0.00", "0.00"});
    ASSERT_TRUE(w.click("Command8"));
    EXPECT_EQ(desktop.events(), (Texts{"!show sig3main", "!beep", "!show Form2"}));
    // The rebuilt tensor is not the one these xyz values came from: 40 in sigE and zeros
    // elsewhere, one of them "-0.00".
    EXPECT_EQ(texts(w, kTensorFields), (Texts{"40.00", "0.00", "0.00", "0.00", "0.00", "-0.00"}));
    // The plane values follow that tensor: 40, 0 and alpha 0.
    EXPECT_EQ(texts(w, kPlaneFields), (Texts{"40.00", "0.00", "0.00"}));
    // A second warning brings the one Form2 forward again.
    ui::ToolWindow* form2 = registry.loaded("Form2");
    ASSERT_TRUE(w.click("Command8"));
    EXPECT_EQ(registry.loaded("Form2"), form2);
    EXPECT_EQ(desktop.events().back(), "!show Form2");
}

TEST_F(Sig3Window, UpwardGoTakesThePlaneValuesFromTheUnroundedTensor) {
    ui::ToolWindow& w = openSig3();
    // The default axes stand a hair off E and N (pi is 3.141593), so the tensor computed
    // back carries a tiny negative tauEN: shown as -0.00, but it still decides alpha.
    fill(w, kXyzFields, {"10", "10", "0", "0", "0", "0"});
    // Only the xyz fields were filled; the axis fields keep their defaults.
    ASSERT_TRUE(w.click("Command8"));
    EXPECT_EQ(w.text("Text4"), "-0.00");
    // alpha -45, as for equal normal stresses with a negative tauEN, like the 10, 10, -5 case
    // below.
    EXPECT_EQ(texts(w, kPlaneFields), (Texts{"10.00", "10.00", "-45.00"}));
    // The downward way reads the displayed -0.00, which is no shear at all.
    ASSERT_TRUE(w.click("Command4"));
    // alpha 0, as in the 10, 10, 0 case.
    EXPECT_EQ(texts(w, kPlaneFields), (Texts{"10.00", "10.00", "0.00"}));
}

struct PlaneCase {
    Texts input; // sigE, sigN, tauEN
    Texts plane; // s1, s2, alpha
};

class PlanePrincipal : public Sig3Window, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlanePrincipal, DownwardGoWritesTheEnPlaneValues) {
    const PlaneCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    // The other three tensor fields are set to zero.
    fill(w, kTensorFields, {c.input[0], c.input[1], "0", c.input[2], "0", "0"});
    ASSERT_TRUE(w.click("Command4"));
    // Worked: for 10, 20, 5 the centre is 15 and the radius √(5² + 5²) ≈ 7.07, so s1 is 22.07 and
    // s2 7.93.
    EXPECT_EQ(texts(w, kPlaneFields), c.plane);
}

// Equal normal stresses give alpha ±45 by the sign of tauEN; with no shear alpha is 0, or -90 when
// sigN is the larger.
INSTANTIATE_TEST_SUITE_P(
    Sig3, PlanePrincipal,
    ::testing::Values(PlaneCase{{"10", "20", "5"}, {"22.07", "7.93", "67.50"}},
                      PlaneCase{{"20", "10", "5"}, {"22.07", "7.93", "22.50"}},
                      PlaneCase{{"10", "20", "-5"}, {"22.07", "7.93", "-67.50"}},
                      PlaneCase{{"10", "10", "5"}, {"15.00", "5.00", "45.00"}},
                      PlaneCase{{"10", "10", "-5"}, {"15.00", "5.00", "-45.00"}},
                      PlaneCase{{"10", "10", "0"}, {"10.00", "10.00", "0.00"}},
                      PlaneCase{{"20", "10", "0"}, {"20.00", "10.00", "0.00"}},
                      PlaneCase{{"10", "20", "0"}, {"20.00", "10.00", "-90.00"}}),
    [](const auto& info) {
        const auto& in = info.param.input;
        // The case name is built from the three input texts.
        return test::caseName(in[0], in[1], in[2]);
    });

// ---- Unreadable fields --------------------------------------------------------------------

struct UnreadableCase {
    const char* what;
    const char* button;
    const char* field; // the field made unreadable; every other input is valid
    const char* text;
    const char* error;
};

class Unreadable : public Sig3Window, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(Unreadable, IsReportedBeforeAnyFieldIsWritten) {
    const UnreadableCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    fill(w, kPrincipalFields,
         {"30.85", "97.27", "14.75", "21.63", "244.72", "77.49", "7.52", "336.43", "82.32"});
    fill(w, kXyzFields, kExample);
    // A frame that would warn: the warning and the beep come after the reading too.
    fill(w, kAxisFields, {"0", "90", "0", "90"});
    // The spoiled field is written last, over the valid text fill put there.
    w.setText(c.field, c.text);
    // Recording starts after the fill, so any operation seen comes from the click.
    record(w);
    // A snapshot of every field, compared after the failing click.
    const auto before = allTexts(w);
    EXPECT_FALSE(w.click(c.button));
    EXPECT_EQ(allTexts(w), before);
    // No drawing operation at all, not even "cls".
    EXPECT_TRUE(drawn.empty()) << ::testing::PrintToString(drawn);
    // Only the error follows the window's show: no beep, no Form2.
    EXPECT_EQ(desktop.events(), (Texts{"!show sig3main", c.error}));
    EXPECT_EQ(registry.loaded("Form2"), nullptr);
    // The window stays loaded and programEnds stays at zero.
    EXPECT_EQ(registry.loaded("sig3main"), &w);
    EXPECT_EQ(programEnds, 0);
}

// Two cases for each Go, one with an empty text and one with a non-number; the decimal comma gets
// an extra hint in its message.
INSTANTIATE_TEST_SUITE_P(
    Sig3, Unreadable,
    ::testing::Values(
        UnreadableCase{"ForwardFirst", "Command1", "Text1", "",
                       "!error type mismatch: the field sigE: the text is empty"},
        UnreadableCase{"ForwardLast", "Command1", "Text6", "x",
                       "!error type mismatch: the field tauVE: \"x\" is not a number"},
        UnreadableCase{"InverseValue", "Command7", "Text13", "",
                       "!error type mismatch: the field s3: the text is empty"},
        UnreadableCase{"InverseLastAngle", "Command7", "Text12", "abc",
                       "!error type mismatch: the field s2 theta: \"abc\" is not a number"},
        UnreadableCase{
            "DownwardTensor", "Command4", "Text4", "1,5",
            "!error type mismatch: the field tauEN: \"1,5\" is not a number: the decimal "
            "mark is a full stop, \"1.5\""},
        UnreadableCase{"DownwardAngle", "Command4", "Text20", "",
                       "!error type mismatch: the field y-axis theta: the text is empty"},
        UnreadableCase{"UpwardTensor", "Command8", "Text26", "",
                       "!error type mismatch: the field tauzx: the text is empty"},
        UnreadableCase{"UpwardAngle", "Command8", "Text17", "north",
                       "!error type mismatch: the field x-axis phai: \"north\" is not a number"}),
    [](const auto& info) { return info.param.what; });

TEST_F(Sig3Window, TheFailingFieldIsSelected) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    w.setText("Text3", "thirty");
    EXPECT_FALSE(w.click("Command1"));
    // The failing field's whole text is selected.
    EXPECT_EQ(w.findChild<QLineEdit*>("Text3")->selectedText(), QStringLiteral("thirty"));
}

// ---- Clearing -----------------------------------------------------------------------------

TEST_F(Sig3Window, ClearStressValuesEmptiesOnlyTheStressFields) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    fill(w, kAxisFields, {"90", "90", "180", "90"});
    // A non-default option, to show that clearing keeps it.
    w.setSelected("Option2", true);
    ASSERT_TRUE(w.click("Command1"));
    ASSERT_TRUE(w.click("Command4"));
    // The plot after both Goes, drawn with Option2.
    const QImage plot = w.picture("Picture1").image();
    // A plot with marks, so the unchanged check below means something.
    ASSERT_FALSE(allWhite(plot));
    ASSERT_TRUE(w.click("Command6"));
    for (const auto& field : kStressFields)
        EXPECT_EQ(w.text(field), "") << field;
    EXPECT_EQ(w.text("Text16"), kHelp);
    EXPECT_EQ(texts(w, kAxisFields), (Texts{"90", "90", "180", "90"}));
    EXPECT_TRUE(w.isSelected("Option2"));
    // Clearing stress values leaves the plot as it was.
    EXPECT_EQ(w.picture("Picture1").image(), plot);

    // The forward "Go!" now meets empty fields; refilling the tensor is enough for the
    // downward one, since the axes survived.
    EXPECT_FALSE(w.click("Command1"));
    // The error names sigE.
    EXPECT_EQ(desktop.events().back(), "!error type mismatch: the field sigE: the text is empty");
    fill(w, kTensorFields, kExample);
    ASSERT_TRUE(w.click("Command4"));
    // The same xyz as the XAlongNorthYAlongWest frame, since the axes survived the clear.
    EXPECT_EQ(texts(w, kXyzFields), (Texts{"20.00", "10.00", "30.00", "-5.00", "2.00", "3.00"}));
}

// ---- The plot -----------------------------------------------------------------------------

struct PlotCase {
    const char* what;
    Texts tensor;
    const char* option; // the option selected before "Go!", or nullptr for the defaults
    Operations operations;
};

class PlotGo : public Sig3Window, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(PlotGo, DrawsNetMarkersAndCaptions) {
    const PlotCase& c = GetParam();
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, c.tensor);
    // The option is set before recording starts and before Go, since it only takes effect at the
    // next Go.
    if (c.option)
        w.setSelected(c.option, true);
    record(w);
    ASSERT_TRUE(w.click("Command1"));
    // Coordinates may differ by a hundredth of a unit; kinds and texts must match.
    EXPECT_TRUE(sameOperations(drawn, c.operations));
}

// All cases but PureShear use the no-shear tensor, so only the labels and captions change with the
// option.
INSTANTIATE_TEST_SUITE_P(
    Sig3, PlotGo,
    ::testing::Values(
        PlotCase{"WriteAll",
                 {"10", "5", "1", "0", "0", "0"},
                 nullptr,
                 joined({kEnwsLabels, kNet, kNoShearMarkers, kNoShearCaptions})},
        PlotCase{"OmitStressValues",
                 {"10", "5", "1", "0", "0", "0"},
                 "Option2",
                 joined({kEnwsLabels, kNet, kNoShearMarkers, kNoShearNames})},
        PlotCase{"OmitAllCaptions",
                 {"10", "5", "1", "0", "0", "0"},
                 "Option3",
                 joined({kEnwsLabels, kNet, kNoShearMarkers})},
        PlotCase{"WriteXAndY",
                 {"10", "5", "1", "0", "0", "0"},
                 "Option4",
                 joined({kXyLabels, kNet, kNoShearMarkers, kNoShearCaptions})},
        // s1 at the SW end of the 45 degree axis, s3 at the NW end of the 315 one, s2 centred.
        PlotCase{"PureShear",
                 {"0", "0", "0", "10", "0", "0"},
                 nullptr,
                 joined({kEnwsLabels,
                         kNet,
                         {"circle -141.42 141.42 16", "line -17 10 17 10 0 0 0",
                          "line 17 10 0 -20 0 0 0", "line 0 -20 -17 10 0 0 0",
                          "box -156.42 -156.42 -126.42 -126.42", "print -161.42 161.42 S1",
                          "println -81.42 161.42 10.00", "print -20 20 S2", "println 60 20 0.00",
                          "print -161.42 -121.42 S3", "println -81.42 -121.42 -10.00"}})}),
    [](const auto& info) { return info.param.what; });

TEST_F(Sig3Window, OptionsTakeEffectOnlyAtTheNextGo) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, {"10", "5", "1", "0", "0", "0"});
    record(w);
    ASSERT_TRUE(w.click("Command1"));
    const QImage once = w.picture("Picture1").image();
    // Forget the first Go's operations, to see what the option click draws.
    drawn.clear();
    w.findChild<QRadioButton*>("Option3")->click();
    // Clicking an option draws nothing.
    EXPECT_TRUE(drawn.empty());
    // And the image stays pixel for pixel the same.
    EXPECT_EQ(w.picture("Picture1").image(), once);
}

TEST_F(Sig3Window, EveryGoDrawsOnTopOfThePlot) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, {"10", "5", "1", "0", "0", "0"});
    record(w);
    ASSERT_TRUE(w.click("Command1"));
    ASSERT_TRUE(w.click("Command1"));
    const Operations once = joined({kEnwsLabels, kNet, kNoShearMarkers, kNoShearCaptions});
    // Two presses give the whole list twice, with no "cls" between.
    EXPECT_TRUE(sameOperations(drawn, joined({once, once})));
    // A different tensor adds its markers to what is there.
    fill(w, kTensorFields, {"0", "0", "0", "10", "0", "0"});
    // The image before the third Go, to check that this Go only adds.
    const QImage before = w.picture("Picture1").image();
    ASSERT_TRUE(w.click("Command1"));
    // drawn holds all three presses and none of them cleared the surface.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "cls"), 0);
    const QImage after = w.picture("Picture1").image();
    ASSERT_EQ(after.size(), before.size());
    // Nothing already drawn is lost: every dark pixel stays dark.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // A pixel below gray 128 counts as dark; ASSERT stops at the first one lost instead of
            // reporting thousands.
            if (qGray(before.pixel(x, y)) < 128) {
                ASSERT_LT(qGray(after.pixel(x, y)), 128) << x << ", " << y;
            }
        }
    }
}

TEST_F(Sig3Window, ThePlotLandsOnTheSurfaceAtItsScale) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, {"10", "5", "1", "0", "0", "0"});
    ASSERT_TRUE(w.click("Command1"));
    const QImage& image = w.picture("Picture1").image();
    // 4.925588 / 15 is about 0.3284 pixels a unit before the device ratio.
    const double pixelsPerUnit = 4.925588 / 15.0 * image.devicePixelRatio();
    // The primitive circle at its four compass points, and the centre of the cross.
    const std::array<std::pair<double, double>, 5> points{
        {{-200, 0}, {200, 0}, {0, -200}, {0, 200}, {0, 0}}};
    for (const auto& [x, y] : points) {
        // Units are shifted by 300 before scaling, so at ratio 1 the centre (0, 0) lands on pixel
        // 99 (from 98.5) and x = 200 on pixel 164 (from 164.2).
        const QPoint at(qRound((x + 300) * pixelsPerUnit), qRound((y + 300) * pixelsPerUnit));
        // The darkest of the 3 × 3 pixels around each point counts, so rounding by one pixel is
        // tolerated.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(image.pixel(at + QPoint(dx, dy))));
        EXPECT_LT(darkest, 128) << x << ", " << y;
    }
    // The corners stay white.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    // One pixel in from the bottom-right corner.
    EXPECT_EQ(image.pixel(image.width() - 2, image.height() - 2), qRgb(255, 255, 255));
}

TEST_F(Sig3Window, ClearPlotThenCopyGivesABlankWhiteImageOfTheWholeSurface) {
    ui::ToolWindow& w = openSig3();
    fill(w, kTensorFields, kExample);
    ASSERT_TRUE(w.click("Command1"));
    // A copy puts the picture's image on the clipboard, marks and all.
    ASSERT_TRUE(w.click("Command3"));
    EXPECT_EQ(desktop.clipboardImage(), w.picture("Picture1").image());
    EXPECT_FALSE(allWhite(desktop.clipboardImage()));

    // Recording starts after the first Go, so only the clear is seen.
    record(w);
    ASSERT_TRUE(w.click("Command5"));
    // Clear plot is a single "cls".
    EXPECT_EQ(drawn, Operations{"cls"});
    ASSERT_TRUE(w.click("Command3"));
    const QImage copied = desktop.clipboardImage();
    EXPECT_EQ(copied.size(), w.picture("Picture1").image().size());
    // In device-independent pixels the copy has the box's size, so at any device ratio it covers
    // the whole surface.
    EXPECT_EQ(copied.deviceIndependentSize().toSize(), w.picture("Picture1").size());
    EXPECT_TRUE(allWhite(copied));
    // Each copy adds one "!clipboard" event; the Go and the clear add none.
    EXPECT_EQ(desktop.events(), (Texts{"!show sig3main", "!clipboard", "!clipboard"}));
    // The fields are not the plot's business.
    EXPECT_EQ(w.text("Text7"), "30.85");
}

TEST_F(Sig3Window, CopyOfAFreshSurfaceIsBlankWhite) {
    ui::ToolWindow& w = openSig3();
    // No Go before the copy: the fresh surface alone.
    ASSERT_TRUE(w.click("Command3"));
    EXPECT_TRUE(allWhite(desktop.clipboardImage()));
    // The copy is the full surface, not an empty image.
    EXPECT_EQ(desktop.clipboardImage().size(), w.picture("Picture1").image().size());
}

} // namespace
} // namespace tobu::test
