#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/ui/gui_desktop.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tobu::test {
namespace {

using ui::FolderEntry;

// A scratch folder made and named as bytes: QTemporaryDir could not make the names below.
class FileDialogFolder : public ::testing::Test {
protected:
    FileDialogFolder() {
        char pattern[] = "/tmp/tobu-listing-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~FileDialogFolder() override { std::filesystem::remove_all(folder); }

    void makeFile(const std::string& name, const std::string& content = {}) {
        std::ofstream(folder + "/" + name) << content;
    }

    std::string folder;
};

TEST_F(FileDialogFolder, ListsEveryNameAsItsBytesFoldersFirstHiddenLeftOut) {
    // caf\xE9 and caf\xE8 are Latin-1: decoded as UTF-8 both become "caf\uFFFD".
    for (const char* name :
         {"caf\xE9.dat", "caf\xE8.dat", "caf\xC3\xA9.dat", "na\xEFve.dat", "b.DAT", ".hidden"})
        makeFile(name);
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    ASSERT_EQ(symlink((folder + "/sub\xFF").c_str(), (folder + "/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (folder + "/dangling").c_str()), 0);
    const std::vector<FolderEntry> expected = {
        {"link", true},         {"sub\xFF", true},
        {"b.DAT", false},       {"caf\xC3\xA9.dat", false},
        {"caf\xE8.dat", false}, {"caf\xE9.dat", false},
        {"dangling", false},    {"na\xEFve.dat", false},
    };
    EXPECT_EQ(ui::listFolder(folder), expected);
    EXPECT_EQ(ui::listFolder(folder + "/sub\xFF"), std::vector<FolderEntry>{});
    EXPECT_EQ(ui::listFolder(folder + "/missing"), std::vector<FolderEntry>{});
    EXPECT_TRUE(ui::isFolder(folder + "/link"));
    EXPECT_FALSE(ui::isFolder(folder + "/caf\xE9.dat"));
}

TEST(FileDialogFilter, PatternsComeFromTheLastParenthesesAndMatchAnyLetterCase) {
    const struct {
        const char* filter;
        std::vector<std::string> patterns;
    } filters[] = {
        {"dat files (*.dat) (*.dat)", {"*.dat"}},
        {"Data (*.dat *.raw)", {"*.dat", "*.raw"}},
        {"All files (*)", {"*"}},
        {"", {}},
    };
    for (const auto& f : filters)
        EXPECT_EQ(ui::filterPatterns(f.filter), f.patterns) << f.filter;

    const struct {
        const char* name;
        std::vector<std::string> patterns;
        bool matches;
    } names[] = {
        {"b.DAT", {"*.dat"}, true},  {"caf\xE9.dat", {"*.dat"}, true},
        {"x.raw", {"*.dat"}, false}, {"x.raw", {"*.dat", "*.raw"}, true},
        {"README", {"*"}, true},     {"README", {}, true},
        {"dat", {"*.dat"}, false},
    };
    for (const auto& n : names)
        EXPECT_EQ(ui::matchesAnyPattern(n.name, n.patterns), n.matches) << n.name;
}

TEST(FileDialogPath, JoinsAndClimbsAsBytes) {
    EXPECT_EQ(ui::joinPath("/data", "caf\xE9.dat"), "/data/caf\xE9.dat");
    EXPECT_EQ(ui::joinPath("/", "data"), "/data");
    EXPECT_EQ(ui::joinPath("/data", "/etc/x"), "/etc/x");
    EXPECT_EQ(ui::parentFolder("/data/sub\xFF"), "/data");
    EXPECT_EQ(ui::parentFolder("/data/sub\xFF/"), "/data");
    EXPECT_EQ(ui::parentFolder("/data"), "/");
    EXPECT_EQ(ui::parentFolder("/"), "/");
}

// Lets act do what the user would in the dialog the next event shows; a dialog act left open
// is cancelled.
void whenTheDialogShows(const std::function<void(QDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The desktop's open-file dialog: its answer as bytes, nullopt when cancelled.
std::optional<std::string> runDialog(const std::string& start,
                                     const std::function<void(QDialog&)>& act) {
    whenTheDialogShows(act);
    const auto chosen = ui::GuiDesktop{}.chooseFile(nullptr, ui::toNameFilters(ui::kFilterDat),
                                                    ui::textFromBytes(start), false);
    if (!chosen)
        return std::nullopt;
    return ui::bytesFromText(*chosen);
}

QStringList listed(QDialog& dialog) {
    QStringList texts;
    const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entries"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QListWidgetItem* itemShowing(QDialog& dialog, const QString& text) {
    const auto found = dialog.findChild<QListWidget*>(QStringLiteral("entries"))
                           ->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? found.front() : nullptr;
}

void clickAccept(QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("accept"))->click();
}

std::string contentOf(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

TEST_F(FileDialogFolder, TheDialogListsNamesThatAreNotUtf8ApartAndGivesBackTheOnePicked) {
    makeFile("caf\xE9.dat", "latin e acute\n");
    makeFile("caf\xE8.dat", "latin e grave\n");
    makeFile("notes.txt");
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    const struct {
        QString shown;
        std::string name;
        std::string content;
    } picks[] = {
        {QStringLiteral("caf\\xE9.dat"), "caf\xE9.dat", "latin e acute\n"},
        {QStringLiteral("caf\\xE8.dat"), "caf\xE8.dat", "latin e grave\n"},
    };
    for (const auto& pick : picks) {
        const auto chosen = runDialog(folder, [&](QDialog& dialog) {
            // Folders first; the filter leaves notes.txt out.
            EXPECT_EQ(listed(dialog),
                      (QStringList{QStringLiteral("sub\\xFF"), QStringLiteral("caf\\xE8.dat"),
                                   QStringLiteral("caf\\xE9.dat")}));
            QListWidgetItem* item = itemShowing(dialog, pick.shown);
            ASSERT_NE(item, nullptr);
            item->listWidget()->setCurrentItem(item);
            clickAccept(dialog);
        });
        ASSERT_EQ(chosen, folder + "/" + pick.name);
        EXPECT_EQ(contentOf(*chosen), pick.content);
    }
}

TEST_F(FileDialogFolder, TheDialogGoesIntoAFolderThatIsNotUtf8) {
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    makeFile("sub\xFF/inner.dat", "inside\n");
    const auto chosen = runDialog(folder, [&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entries"));
        list->setCurrentItem(itemShowing(dialog, QStringLiteral("sub\\xFF")));
        clickAccept(dialog); // with no name typed, Open goes into the folder selected
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("folder"))->text(),
                  ui::textFromBytes(folder + "/sub\xFF"));
        ASSERT_EQ(listed(dialog), QStringList{QStringLiteral("inner.dat")});
        emit list->itemDoubleClicked(list->item(0));
    });
    ASSERT_EQ(chosen, folder + "/sub\xFF/inner.dat");
    EXPECT_EQ(contentOf(*chosen), "inside\n");
}

TEST_F(FileDialogFolder, TheDialogStartsWithItsFileATypedFolderIsEnteredAndACancelGivesNothing) {
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    const std::string inner = folder + "/sub\xFF/caf\xE9.dat";
    makeFile("sub\xFF/caf\xE9.dat");
    EXPECT_EQ(runDialog(inner,
                        [&](QDialog& dialog) {
                            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("name"))->text(),
                                      ui::textFromBytes("caf\xE9.dat"));
                            clickAccept(dialog);
                        }),
              inner);
    // A name that does not exist yet is taken as typed: opening it reports the error.
    EXPECT_EQ(runDialog(folder,
                        [&](QDialog& dialog) {
                            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("name"));
                            name->setText(ui::textFromBytes("sub\xFF"));
                            clickAccept(dialog);
                            EXPECT_TRUE(dialog.isVisible());
                            EXPECT_EQ(listed(dialog), QStringList{QStringLiteral("caf\\xE9.dat")});
                            name->setText(ui::textFromBytes("new\xE9.dat"));
                            clickAccept(dialog);
                        }),
              folder + "/sub\xFF/new\xE9.dat");
    EXPECT_EQ(runDialog(folder, [](QDialog&) {}), std::nullopt);
}

void typeName(QDialog& dialog, const std::string& name) {
    dialog.findChild<QLineEdit*>(QStringLiteral("name"))->setText(ui::textFromBytes(name));
    clickAccept(dialog);
}

TEST_F(FileDialogFolder, SeveralFilesAndAFolderThatAreNotUtf8ComeBackAsTheirBytes) {
    makeFile("caf\xE9.dat");
    makeFile("caf\xE8.dat");
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);

    whenTheDialogShows([&](QDialog& dialog) {
        typeName(dialog, folder); // a folder's name goes there
        for (const char* shown : {"caf\\xE8.dat", "caf\\xE9.dat"})
            itemShowing(dialog, QString::fromUtf8(shown))->setSelected(true);
        clickAccept(dialog);
    });
    std::vector<std::string> files;
    for (const QString& chosen :
         ui::GuiDesktop{}.chooseFiles(nullptr, ui::toNameFilters(ui::kFilterDat)))
        files.push_back(ui::bytesFromText(chosen));
    EXPECT_EQ(files, (std::vector<std::string>{folder + "/caf\xE8.dat", folder + "/caf\xE9.dat"}));

    // Choosing a folder starts in the working folder and lists folders alone; the one
    // selected is taken, and so is one named.
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    whenTheDialogShows([&](QDialog& dialog) {
        ASSERT_EQ(listed(dialog), QStringList{QStringLiteral("sub\\xFF")});
        dialog.findChild<QListWidget*>(QStringLiteral("entries"))->setCurrentRow(0);
        clickAccept(dialog);
    });
    auto chosen = ui::GuiDesktop{}.chooseFolder(nullptr);
    std::filesystem::current_path(working);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ui::bytesFromText(*chosen), folder + "/sub\xFF");
    whenTheDialogShows([&](QDialog& dialog) { typeName(dialog, folder + "/sub\xFF"); });
    chosen = ui::GuiDesktop{}.chooseFolder(nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ui::bytesFromText(*chosen), folder + "/sub\xFF");
}

} // namespace
} // namespace tobu::test
