/*
 * Tests how ui::toNameFilters turns filter strings into Qt name filters, and how ui::pickFile
 * remembers where each window's dialog should start. That memory survives a cancel, a rebuilt
 * window and a removed folder. GuiDesktop keeps those folders in QSettings so that a later
 * instance reads them back byte for byte. The fixture's desktop answers each dialog with a queued
 * pick, or with a cancel when none is queued, and records the start folder and filters each dialog
 * was given.
 */
#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/gui_desktop.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace tobu::test {
namespace {

TEST(FileDialogFilters, BecomeQtNameFiltersWithStarDotStarMeaningEveryFile) {
    // Each filter other than the one for every file is followed by ";;All files (*)", so the user
    // can always widen the list.
    EXPECT_EQ(ui::toNameFilters(ui::kFilterAllFiles), QStringLiteral("All files (*)"));
    EXPECT_EQ(ui::toNameFilters(ui::kFilterDat),
              QStringLiteral("dat files (*.dat) (*.dat);;All files (*)"));
    EXPECT_EQ(ui::toNameFilters(ui::kFilterPlt),
              QStringLiteral("plt files (*.plt) (*.plt);;All files (*)"));
}

class PickFile : public WindowTest {
protected:
    // Paths under this folder only name picks; a.raw is never created, so a pick need not exist
    // for its folder to be remembered.
    QTemporaryDir scratch;
};

TEST_F(PickFile, ACancelGivesNothingAndAPickIsWhereTheNextDialogStarts) {
    ui::ToolWindow& w = open("sig2");
    // With nothing picked yet for this window and dialog name, the dialog starts in the home
    // folder; a null filter is accepted.
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, false), std::nullopt); // first use, cancelled
    EXPECT_EQ(desktop.lastStart(), QDir::homePath());
    const QString picked = scratch.filePath(QStringLiteral("a.raw"));
    desktop.queuePick(picked);
    EXPECT_EQ(ui::pickFile(w, "dialog", ui::kFilterAllFiles, false), picked.toStdString());
    EXPECT_EQ(desktop.lastFilters(), QStringLiteral("All files (*)"));
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, false), std::nullopt);
    // After a pick, the next plain dialog starts at the picked file itself, not merely at its
    // folder.
    EXPECT_EQ(desktop.lastStart(), picked);
    // A window that clears the name first starts in the folder of the last pick.
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, true), std::nullopt);
    // Passing true drops the file name, so the start is the folder holding a.raw.
    EXPECT_EQ(desktop.lastStart(), scratch.path());
}

TEST_F(PickFile, AWindowBuiltAgainStartsInTheFolderOfItsLastPickAndAMissingOneIsHome) {
    const QString folder = scratch.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    desktop.queuePick(folder + QStringLiteral("/a.raw"));
    ASSERT_TRUE(ui::pickFile(open("sig2"), "dialog", nullptr, false));
    // Unloading and flushing destroys the window before it is opened again, so the remembered
    // folder must be kept outside the window object.
    registry.unload("sig2");
    flushUnloaded();
    ui::ToolWindow& again = open("sig2");
    EXPECT_EQ(ui::pickFile(again, "dialog", nullptr, false), std::nullopt);
    EXPECT_EQ(desktop.lastStart(), folder);
    // Each window's dialog has a folder of its own.
    EXPECT_EQ(ui::pickFile(again, "other", nullptr, false), std::nullopt);
    EXPECT_EQ(desktop.lastStart(), QDir::homePath());
    // Once the remembered folder is gone, the dialog falls back to the home folder instead of
    // starting somewhere that no longer exists.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(ui::pickFile(again, "dialog", nullptr, true), std::nullopt);
    EXPECT_EQ(desktop.lastStart(), QDir::homePath());
}

TEST(GuiDesktopFolders, AreKeptInTheSettingsStoreForTheNextRun) {
    QTemporaryDir settings;
    // User-scope settings go to a scratch folder, so the test neither reads nor overwrites real
    // settings; each GuiDesktop{} below is a fresh instance.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ui::GuiDesktop{}.rememberFolder("fav/CommonDialog1", QStringLiteral("/data/maps"));
    // The sync writes the value to the store before a new instance reads it.
    QSettings().sync();
    // A desktop of the next run reads what this one wrote.
    EXPECT_EQ(ui::GuiDesktop{}.lastFolder("fav/CommonDialog1"), QStringLiteral("/data/maps"));
    EXPECT_EQ(ui::GuiDesktop{}.lastFolder("fav/other"), QString());
    // A folder named in Latin-1 comes back byte for byte.
    const QString latin1 = ui::textFromBytes("/data/caf\xE9");
    ui::GuiDesktop{}.rememberFolder("fav/CommonDialog1", latin1);
    QSettings().sync();
    EXPECT_EQ(ui::bytesFromText(ui::GuiDesktop{}.lastFolder("fav/CommonDialog1")), "/data/caf\xE9");
}

} // namespace
} // namespace tobu::test
