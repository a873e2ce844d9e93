/*
 * Checks the launcher window opened through the WindowTest fixture: its title, its fixed pixel
 * size, the late arrival of its icon, where each button stands and what it reads, which buttons
 * are enabled, and that two of them open their tools. Button geometry is written in twips and
 * turned into pixels by dividing by 15 and rounding, then compared with expectPlaced. Enabled
 * state is checked against registry.knows for the window each button opens, so the expectation
 * follows whatever tools the registry can build.
 */
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QPushButton>
#include <QtCore/qtestsupport_core.h>

namespace tobu::test {
namespace {

class Launcher : public WindowTest {};

// One expected launcher button: its object name, its caption as read with any line wrap flattened
// to a space, and its rectangle.
struct ButtonCase {
    const char* name;
    const char* caption;
    int left, top, width, height; // twips
};

TEST_F(Launcher, FourteenButtonsStandWhereTheTwipsPutThem) {
    ui::ToolWindow& w = open("Main");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("tobu"));
    // 2475 x 3600 twips at 15 twips a pixel: the twelve buttons of the tools as they were,
    // and a seventh row below them.
    EXPECT_EQ(w.size(), QSize(165, 240));
    // The icon comes once the window has been drawn, a moment after it is shown: its SVG
    // engine does not hold up the first frame.
    EXPECT_TRUE(w.windowIcon().isNull());
    // qWaitFor runs the event loop until the icon is set or its timeout passes; the null check
    // above has to come first, since after this wait the icon is no longer null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.windowIcon().isNull(); }));
    const ButtonCase buttons[] = {
        {"Command3", "Sig2", 120, 120, 1092, 372},
        {"Command8", "Triaxial", 1320, 120, 1092, 372},
        {"Command5", "Sig3", 120, 600, 1092, 372},
        {"Command2", "Least", 1320, 600, 1092, 372},
        {"Command6", "Quadratic", 120, 1080, 1092, 372},
        {"Command9", "Reduced major axis", 1320, 1080, 1092, 372},
        {"Command1", "Instron", 120, 1560, 1092, 372},
        {"Command10", "AV似非似非", 1320, 1560, 1092, 372},
        {"Command11", "cfai", 120, 2040, 1095, 375},
        {"Command12", "Permeability", 1320, 2040, 1095, 375},
        {"Command7", "Exit", 120, 2520, 1095, 372},
        {"Command4", "About", 1320, 2520, 1092, 372},
        {"Command13", "Envelope", 120, 3000, 1092, 372},
        {"Command14", "Batch", 1320, 3000, 1092, 372},
    };
    for (const auto& b : buttons) {
        auto* pushButton = w.findChild<QPushButton*>(b.name);
        ASSERT_NE(pushButton, nullptr) << b.name;
        // A caption too wide for its button wraps onto a second line.
        EXPECT_EQ(pushButton->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QString::fromUtf8(b.caption));
        // Each twips value is divided by 15 and rounded: 1320 gives 88 pixels, and both 1092 and
        // 1095 give 73, as 372 and 375 both give 25, so those small differences vanish on screen.
        expectPlaced(pushButton,
                     QRect(qRound(b.left / 15.0), qRound(b.top / 15.0), qRound(b.width / 15.0),
                           qRound(b.height / 15.0)),
                     b.name);
    }
    // Command9 carries the longest caption, and only its font size is checked, at 7.5 points.
    EXPECT_DOUBLE_EQ(w.findChild<QPushButton*>("Command9")->font().pointSizeF(), 7.5);
}

TEST_F(Launcher, ButtonsOfBuiltToolsAreEnabledAndTheOthersAreNot) {
    ui::ToolWindow& w = open("Main");
    const std::pair<const char*, const char*> opens[] = {
        {"Command3", "sig2"},          {"Command8", "triaxial"},  {"Command5", "sig3main"},
        {"Command2", "least1"},        {"Command6", "quadratic"}, {"Command9", "rma"},
        {"Command1", "tobumain"},      {"Command10", "fav"},      {"Command11", "cfai"},
        {"Command12", "permeability"}, {"Command4", "about"},     {"Command13", "envelope"},
        {"Command14", "batch"},
    };
    // A button is enabled exactly when the registry can build the window it opens, so this stays
    // right as tools are added.
    for (const auto& [buttonName, window] : opens)
        EXPECT_EQ(w.isControlEnabled(buttonName), registry.knows(window)) << buttonName;
    // Exit opens no window and has no registry name, so it is checked apart and must always be
    // enabled.
    EXPECT_TRUE(w.isControlEnabled("Command7"));
}

TEST_F(Launcher, EnvelopeButtonOpensTheEnvelopeWindow) {
    ui::ToolWindow& w = open("Main");
    // Unlike the general check above, this fails outright if the envelope tool is not registered.
    EXPECT_TRUE(w.isControlEnabled("Command13"));
    ASSERT_TRUE(w.click("Command13"));
    // The assertion stops the test before the dereferences below could meet a null window.
    ASSERT_NE(registry.loaded("envelope"), nullptr);
    EXPECT_TRUE(registry.loaded("envelope")->isVisible());
    EXPECT_EQ(registry.loaded("envelope")->windowTitle(), QStringLiteral("Strength envelope"));
}

TEST_F(Launcher, Sig2ButtonOpensThePlaneStressWindow) {
    ui::ToolWindow& w = open("Main");
    ASSERT_TRUE(w.click("Command3"));
    ASSERT_NE(registry.loaded("sig2"), nullptr);
    EXPECT_TRUE(registry.loaded("sig2")->isVisible());
    EXPECT_TRUE(w.isVisible()); // the launcher is never hidden
}

} // namespace
} // namespace tobu::test
