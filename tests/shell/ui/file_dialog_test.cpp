#include "shell/ui/file_dialog.h"
#include "support/window_fixture.h"

namespace tobu::test {
namespace {

TEST(FileDialogFilters, BecomeQtNameFiltersWithStarDotStarMeaningEveryFile) {
    EXPECT_EQ(ui::toNameFilters(ui::kFilterAllFiles), QStringLiteral("All files (*)"));
    EXPECT_EQ(ui::toNameFilters(ui::kFilterDat),
              QStringLiteral("dat files (*.dat) (*.dat);;All files (*)"));
    EXPECT_EQ(ui::toNameFilters(ui::kFilterPlt),
              QStringLiteral("plt files (*.plt) (*.plt);;All files (*)"));
}

class PickFile : public WindowTest {};

TEST_F(PickFile, CancelReturnsTheNameHeldBefore) {
    ui::ToolWindow& w = open("sig2");
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, false), QString()); // first use, cancelled
    desktop.queuePick(QStringLiteral("/data/a.raw"));
    EXPECT_EQ(ui::pickFile(w, "dialog", ui::kFilterAllFiles, false), QStringLiteral("/data/a.raw"));
    EXPECT_EQ(desktop.lastFilters(), QStringLiteral("All files (*)"));
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, false), QStringLiteral("/data/a.raw"));
    // A window that clears the name first gets the empty text back on a cancel.
    EXPECT_EQ(ui::pickFile(w, "dialog", nullptr, true), QString());
}

} // namespace
} // namespace tobu::test
