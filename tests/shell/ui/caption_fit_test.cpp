// A push button's caption is wrapped and measured once; a control that names its own fonts
// asks for the first of them this machine has, and a caption with Japanese characters names
// the Japanese font for them.
#include "app/window_catalog.h"
#include "shell/ui/caption_fit.h"
#include "shell/ui/scripted_desktop.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace tobu::test {
namespace {

struct WrapCase {
    const char* what;
    const char* caption;
    int width, height; // pixels
    const char* shown; // the caption after wrapping
};

class WrapButtonCaption : public ::testing::TestWithParam<WrapCase> {};

// What the wrap hands back is what the caption needs as shown, measured afresh.
TEST_P(WrapButtonCaption, GivesWhatTheShownCaptionNeeds) {
    const WrapCase& c = GetParam();
    QWidget parent;
    parent.setFont(ui::windowFont());
    QPushButton button(QString::fromUtf8(c.caption), &parent);
    button.setGeometry(0, 0, c.width, c.height);
    const QSize needs = ui::wrapButtonCaption(&button);
    EXPECT_EQ(button.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(needs, ui::captionNeeds(&button));
}

const WrapCase kWrapCases[] = {
    {"FitsOnOneLine", "Sig2", 73, 25, "Sig2"},
    {"TooLowForTwoLines", "Reduced major axis", 73, 18, "Reduced major axis"},
    {"WrapsWhereTheWordsStopFitting", "Reduced major axis", 73, 25, "Reduced\nmajor axis"},
    {"OneWordLineBetweenTwo", "Go to the next record", 50, 60, "Go to\nthe\nnext\nrecord"},
    {"OneLongWordStaysWhole", "Permeabilityandmore", 73, 25, "Permeabilityandmore"},
    {"KeepsItsOwnLineBreaks", "Load\nfile and draw it", 73, 40, "Load\nfile and draw it"},
    {"EmptyNeedsNothing", "", 73, 25, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, WrapButtonCaption, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FamiliesToAskFor, TheFirstInstalledFamilyAlone) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
    const QString window = QStringLiteral("Liberation Sans");
    EXPECT_EQ(
        ui::familiesToAskFor(
            {QStringLiteral("No Such Family Of Tobu"), QStringLiteral("Liberation Sans")}, window),
        QStringList{QStringLiteral("Liberation Sans")});
    EXPECT_EQ(
        ui::familiesToAskFor(
            {QStringLiteral("liberation sans"), QStringLiteral("No Such Family Of Tobu")}, window),
        QStringList{QStringLiteral("liberation sans")});
    // None installed under its name: all of them, then the window's, for Qt to match.
    EXPECT_EQ(
        ui::familiesToAskFor(
            {QStringLiteral("No Such Family Of Tobu"), QStringLiteral("Nor This One")}, window),
        (QStringList{QStringLiteral("No Such Family Of Tobu"), QStringLiteral("Nor This One"),
                     window}));
}

// The launcher's "Reduced major axis" names the Windows font first; this machine draws it in
// the IPA font either way, now without sorting every font for a family it does not have.
TEST(FamiliesToAskFor, TheJapaneseCaptionGetsTheFontItWouldHaveHad) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")))
        GTEST_SKIP() << "the IPA fonts are not installed";
    const QStringList named = ui::japaneseFamilies();
    QFont before(named + QStringList{QStringLiteral("Liberation Sans")});
    QFont now(ui::familiesToAskFor(named, QStringLiteral("Liberation Sans")));
    before.setPointSizeF(7.5);
    now.setPointSizeF(7.5);
    EXPECT_EQ(QFontInfo(now).family(), QFontInfo(before).family());
    EXPECT_EQ(QFontInfo(now).family(), QStringLiteral("IPAPGothic"));
}

struct CaptionFontCase {
    const char* what;
    const char* caption;
    bool japaneseAfter; // the Japanese family named after the window's
};

class CaptionFont : public ::testing::TestWithParam<CaptionFontCase> {};

// A caption with Japanese characters names the Japanese font for them, after its own; any
// other caption, or a font that already names its families, stays as it is.
TEST_P(CaptionFont, NamesTheJapaneseFontOnlyForJapaneseCharacters) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")))
        GTEST_SKIP() << "the IPA fonts are not installed";
    const CaptionFontCase& c = GetParam();
    const QFont window = ui::windowFont();
    const QFont font = ui::captionFont(window, QString::fromUtf8(c.caption));
    EXPECT_EQ(font.families(), c.japaneseAfter
                                   ? (QStringList{window.family(), QStringLiteral("IPAPGothic")})
                                   : window.families());
    EXPECT_EQ(font.pointSizeF(), window.pointSizeF());
}

const CaptionFontCase kCaptionFontCases[] = {
    {"Latin", "Reduced major axis", false},
    {"GreekAndSymbols", "σ1 − σ3 (MPa) °", false},
    {"Empty", "", false},
    {"Kanji", "AV似非似非", true},
    {"Hiragana", "これは", true},
    {"Katakana", "カラム", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CaptionFont, ::testing::ValuesIn(kCaptionFontCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(CaptionFont, AFontThatNamesItsFamiliesKeepsThem) {
    QFont named(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    EXPECT_EQ(ui::captionFont(named, QStringLiteral("似非")).families(), named.families());
}

// The launcher's "AV似非似非" draws its Japanese characters in the font "Reduced major axis"
// is drawn in: one Japanese font loaded, not two.
TEST(CaptionFont, TheLaunchersJapaneseCaptionsShareOneFont) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")))
        GTEST_SKIP() << "the IPA fonts are not installed";
    ui::ScriptedDesktop desktop;
    ui::WindowRegistry registry(desktop, app::windowCatalog());
    ui::ToolWindow& w = registry.window("Main");
    const auto* reduced = w.findChild<QPushButton*>("Command9");
    const auto* fav = w.findChild<QPushButton*>("Command10");
    const auto* sig2 = w.findChild<QPushButton*>("Command3");
    EXPECT_EQ(reduced->font().families(), QStringList{QStringLiteral("IPAPGothic")});
    EXPECT_EQ(fav->font().families(),
              (QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("IPAPGothic")}));
    EXPECT_EQ(sig2->font().families(), QStringList{QStringLiteral("Liberation Sans")});
}

} // namespace
} // namespace tobu::test
