// A push button's caption is wrapped and measured once; a control that names its own fonts
// asks for the first of them this machine has.
#include "shell/ui/caption_fit.h"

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
    const QStringList named{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                            QStringLiteral("IPAPGothic")};
    QFont before(named + QStringList{QStringLiteral("Liberation Sans")});
    QFont now(ui::familiesToAskFor(named, QStringLiteral("Liberation Sans")));
    before.setPointSizeF(7.5);
    now.setPointSizeF(7.5);
    EXPECT_EQ(QFontInfo(now).family(), QFontInfo(before).family());
    EXPECT_EQ(QFontInfo(now).family(), QStringLiteral("IPAPGothic"));
}

} // namespace
} // namespace tobu::test
