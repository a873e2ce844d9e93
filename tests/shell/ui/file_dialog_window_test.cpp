/*
 * Drives the desktop's own file dialog, and the byte-level helpers behind it, against scratch
 * folders whose names are not valid UTF-8. listFolder, filterPatterns, matchesAnyPattern, joinPath
 * and parentFolder are checked directly. Each dialog test first arms a zero-delay timer with
 * whenTheDialogShows and then calls chooseFile, chooseFiles or chooseFolder; the modal dialog's
 * event loop runs the timer, which finds widgets by object name ("entries", "name", "folder",
 * "accept", "places") and acts as a user would. Every returned path goes through bytesFromText and
 * must equal the original bytes, and files are read back to prove the path reaches them.
 */
#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/ui/gui_desktop.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fcntl.h>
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
    // mkdtemp replaces the X's in the array in place and returns that array, which folder copies
    // before the array goes out of scope.
    FileDialogFolder() {
        char pattern[] = "/tmp/tobu-listing-XXXXXX";
        folder = mkdtemp(pattern);
    }
    // remove_all deletes links as links without following them, so the folder link and the
    // dangling link go with everything else.
    ~FileDialogFolder() override { std::filesystem::remove_all(folder); }

    void makeFile(const std::string& name, const std::string& content = {}) {
        // The temporary stream creates or truncates the file; with no content the file exists and
        // is empty.
        std::ofstream(folder + "/" + name) << content;
    }

    std::string folder;
};

TEST_F(FileDialogFolder, ListsEveryNameAsItsBytesFoldersFirstHiddenLeftOut) {
    // caf\xE9 and caf\xE8 are Latin-1: decoded as UTF-8 both become "caf\uFFFD".
    for (const char* name :
         {"caf\xE9.dat", "caf\xE8.dat", "caf\xC3\xA9.dat", "na\xEFve.dat", "b.DAT", ".hidden"})
        makeFile(name);
    // A link to a folder must be listed as a folder, while a link to nothing is listed as a file
    // rather than dropped.
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    ASSERT_EQ(symlink((folder + "/sub\xFF").c_str(), (folder + "/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (folder + "/dangling").c_str()), 0);
    // Folders come first, then files, each group in plain byte order: "caf\xC3\xA9.dat" precedes
    // "caf\xE8.dat" because byte 0xC3 is below 0xE8, and ".hidden" is absent.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"link", true},         {"sub\xFF", true},
        {"b.DAT", false},       {"caf\xC3\xA9.dat", false},
        {"caf\xE8.dat", false}, {"caf\xE9.dat", false},
        {"dangling", false},    {"na\xEFve.dat", false},
    };
    std::vector<std::pair<std::string, bool>> listed;
    for (const FolderEntry& entry : ui::listFolder(folder))
        listed.emplace_back(entry.name, entry.folder);
    EXPECT_EQ(listed, expected);
    // An empty folder and a missing one both give an empty list rather than an error.
    EXPECT_EQ(ui::listFolder(folder + "/sub\xFF"), std::vector<FolderEntry>{});
    EXPECT_EQ(ui::listFolder(folder + "/missing"), std::vector<FolderEntry>{});
    // isFolder follows the link to the folder it points at.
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
    // A second part that is absolute replaces the first instead of being appended.
    EXPECT_EQ(ui::joinPath("/data", "/etc/x"), "/etc/x");
    EXPECT_EQ(ui::parentFolder("/data/sub\xFF"), "/data");
    // A trailing slash is ignored, and the root is its own parent.
    EXPECT_EQ(ui::parentFolder("/data/sub\xFF/"), "/data");
    EXPECT_EQ(ui::parentFolder("/data"), "/");
    EXPECT_EQ(ui::parentFolder("/"), "/");
}

// Lets act do what the user would in the dialog the next event shows; a dialog act left open
// is cancelled.
void whenTheDialogShows(const std::function<void(QDialog&)>& act) {
    // The zero-delay timer runs only once control reaches an event loop, which is the modal loop
    // of the dialog the caller opens next, so this must be armed before the dialog call.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // Rejecting a dialog that act left open ends the modal call, which then gives nothing
        // instead of waiting for input.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The desktop's open-file dialog: its answer as bytes, nullopt when cancelled.
std::optional<std::string> runDialog(const std::string& start,
                                     const std::function<void(QDialog&)>& act) {
    whenTheDialogShows(act);
    // The dat filter lists only folders and *.dat files; the start path is passed as bytes turned
    // into text.
    const auto chosen = ui::GuiDesktop{}.chooseFile(nullptr, ui::toNameFilters(ui::kFilterDat),
                                                    ui::textFromBytes(start), false);
    if (!chosen)
        return std::nullopt;
    return ui::bytesFromText(*chosen);
}

QTreeWidget* entriesOf(QDialog& dialog) {
    // Widgets are found by object name, so renaming one in the dialog breaks every lookup here.
    return dialog.findChild<QTreeWidget*>(QStringLiteral("entries"));
}

// The texts of one column of the list, top to bottom.
QStringList listed(QDialog& dialog, int column = 0) {
    QStringList texts;
    const QTreeWidget* list = entriesOf(dialog);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

QTreeWidgetItem* itemShowing(QDialog& dialog, const QString& text) {
    const auto found = entriesOf(dialog)->findItems(text, Qt::MatchExactly);
    // This returns null when no item or several items show the text, so a test cannot silently act
    // on the wrong entry.
    return found.size() == 1 ? found.front() : nullptr;
}

void clickAccept(QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("accept"))->click();
}

std::string contentOf(const std::string& path) {
    std::ostringstream content;
    // The whole file is copied through its buffer into one string.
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
            QTreeWidgetItem* item = itemShowing(dialog, pick.shown);
            ASSERT_NE(item, nullptr);
            // Selecting the item and then pressing the accept button follows the same path as a
            // user's click.
            item->treeWidget()->setCurrentItem(item);
            clickAccept(dialog);
        });
        ASSERT_EQ(chosen, folder + "/" + pick.name);
        // Reading the content proves the path leads to the real file rather than to a name that
        // merely looks like it.
        EXPECT_EQ(contentOf(*chosen), pick.content);
    }
}

TEST_F(FileDialogFolder, TheDialogGoesIntoAFolderThatIsNotUtf8) {
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    makeFile("sub\xFF/inner.dat", "inside\n");
    const auto chosen = runDialog(folder, [&](QDialog& dialog) {
        QTreeWidget* list = entriesOf(dialog);
        list->setCurrentItem(itemShowing(dialog, QStringLiteral("sub\\xFF")));
        clickAccept(dialog); // with no name typed, Open goes into the folder selected
        // The folder field now shows the folder that was entered, as text made from its bytes.
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("folder"))->text(),
                  ui::textFromBytes(folder + "/sub\xFF"));
        ASSERT_EQ(listed(dialog), QStringList{QStringLiteral("inner.dat")});
        // Emitting the double-click signal on the only file picks it and closes the dialog.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    });
    ASSERT_EQ(chosen, folder + "/sub\xFF/inner.dat");
    EXPECT_EQ(contentOf(*chosen), "inside\n");
}

TEST_F(FileDialogFolder, TheDialogStartsWithItsFileATypedFolderIsEnteredAndACancelGivesNothing) {
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    const std::string inner = folder + "/sub\xFF/caf\xE9.dat";
    makeFile("sub\xFF/caf\xE9.dat");
    // Starting at a file opens its folder with the file's name already in the name field, so
    // accepting returns that file.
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
                            // Accepting a typed name that is an existing folder enters it and
                            // keeps the dialog open.
                            name->setText(ui::textFromBytes("sub\xFF"));
                            clickAccept(dialog);
                            EXPECT_TRUE(dialog.isVisible());
                            EXPECT_EQ(listed(dialog), QStringList{QStringLiteral("caf\\xE9.dat")});
                            // The new name is taken relative to the folder now shown, sub\xFF.
                            name->setText(ui::textFromBytes("new\xE9.dat"));
                            clickAccept(dialog);
                        }),
              folder + "/sub\xFF/new\xE9.dat");
    // An act that does nothing leaves the dialog open, so the helper rejects it and nothing comes
    // back.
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

    // chooseFiles gets no start folder here, so the test types the scratch folder's name first to
    // enter it.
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
    // chooseFolder starts in the working folder, so the test moves into the scratch folder and
    // restores the working folder straight after the call, before any assertion can end the test.
    std::filesystem::current_path(folder);
    whenTheDialogShows([&](QDialog& dialog) {
        ASSERT_EQ(listed(dialog), QStringList{QStringLiteral("sub\\xFF")});
        entriesOf(dialog)->setCurrentItem(entriesOf(dialog)->topLevelItem(0));
        clickAccept(dialog);
    });
    auto chosen = ui::GuiDesktop{}.chooseFolder(nullptr);
    std::filesystem::current_path(working);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ui::bytesFromText(*chosen), folder + "/sub\xFF");
    // Typing the full path of a folder selects it just as picking it from the list does.
    whenTheDialogShows([&](QDialog& dialog) { typeName(dialog, folder + "/sub\xFF"); });
    chosen = ui::GuiDesktop{}.chooseFolder(nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(ui::bytesFromText(*chosen), folder + "/sub\xFF");
}

// What a user's mouse does: a click, or a double click, at a point of a widget's viewport.
void clickAt(QWidget* viewport, QPoint at, bool twice = false) {
    // The event targets the viewport, but it also carries the matching global position.
    const QPointF global = viewport->mapToGlobal(QPointF(at));
    // sendEvent delivers each event synchronously, so the widget has reacted before the next line
    // runs.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // The press carries the left button as held and the release carries none, in the order Qt
    // itself produces.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        // A double click is a press, a release, a double-click event and a second release.
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

void doubleClick(QTreeWidgetItem* item) {
    QTreeWidget* list = item->treeWidget();
    // visualItemRect is in viewport coordinates, which is what clickAt expects.
    clickAt(list->viewport(), list->visualItemRect(item).center(), true);
}

void clickHeader(QDialog& dialog, int column) {
    QHeaderView* header = entriesOf(dialog)->header();
    // sectionViewportPosition allows for scrolling, so the click lands in the middle of the
    // column's header.
    clickAt(header->viewport(),
            {header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
             header->height() / 2});
}

void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Only a press is sent; the widgets under test act on key presses.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

QString shownFolder(QDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("folder"))->text();
}

// Gives path the modification time of the given local date and time.
void setModified(const std::string& path, QDateTime when) {
    // Access and modification times are both set to whole seconds; toSecsSinceEpoch reads the
    // QDateTime as local time, so the list shows back the same local time.
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(FileDialogFolder, EachFileShowsItsSizeAndDateAndColumnsSortWithFoldersFirst) {
    // 2048 bytes is shown as "2.00 KiB", one byte as "1 byte" and an empty file as "0 bytes".
    makeFile("caf\xE9.dat", std::string(2048, 'x'));
    makeFile("b.dat", "x");
    makeFile("empty.dat");
    ASSERT_EQ(mkdir((folder + "/sub\xFF").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((folder + "/old").c_str(), 0755), 0);
    const QDate day(2021, 6, 15);
    setModified(folder + "/caf\xE9.dat", QDateTime(day, QTime(9, 30)));
    setModified(folder + "/b.dat", QDateTime(day.addDays(2), QTime(23, 5)));
    setModified(folder + "/empty.dat", QDateTime(day.addYears(-3), QTime(0, 0)));
    setModified(folder + "/sub\xFF", QDateTime(day, QTime(8, 0)));
    setModified(folder + "/old", QDateTime(day.addYears(-5), QTime(8, 0)));

    // Clicking a column's header sorts by it, a second click the other way round.
    const struct {
        int column; // the header clicked, -1 for none: the opening order
        QStringList names;
    } orders[] = {
        {-1, {"old", "sub\\xFF", "b.dat", "caf\\xE9.dat", "empty.dat"}},
        {1, {"old", "sub\\xFF", "empty.dat", "b.dat", "caf\\xE9.dat"}},
        {1, {"sub\\xFF", "old", "caf\\xE9.dat", "b.dat", "empty.dat"}},
        {2, {"old", "sub\\xFF", "empty.dat", "caf\\xE9.dat", "b.dat"}},
        {2, {"sub\\xFF", "old", "b.dat", "caf\\xE9.dat", "empty.dat"}},
        {0, {"old", "sub\\xFF", "b.dat", "caf\\xE9.dat", "empty.dat"}},
    };
    const auto chosen = runDialog(folder, [&](QDialog& dialog) {
        EXPECT_EQ(listed(dialog, 1),
                  (QStringList{"", "", "1 byte", "2.00 KiB", "0 bytes"})); // folders: none
        EXPECT_EQ(listed(dialog, 2),
                  (QStringList{"2016-06-15 08:00", "2021-06-15 08:00", "2021-06-17 23:05",
                               "2021-06-15 09:30", "2018-06-15 00:00"}));
        // Each column is wide enough for its texts.
        const QTreeWidget* list = entriesOf(dialog);
        // Neither the size column nor the date column may cut its text short.
        for (int column : {1, 2})
            for (const QString& text : listed(dialog, column))
                EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(text))
                    << text.toStdString();
        for (const auto& order : orders) {
            if (order.column >= 0)
                clickHeader(dialog, order.column);
            EXPECT_EQ(listed(dialog).join(", ").toStdString(), order.names.join(", ").toStdString())
                << order.column;
        }
        // The order chosen stays when the dialog goes into a folder and out again.
        clickHeader(dialog, 1);
        clickHeader(dialog, 1);
        doubleClick(itemShowing(dialog, QStringLiteral("old")));
        EXPECT_EQ(shownFolder(dialog), ui::textFromBytes(folder + "/old"));
        // Backspace in the list goes up one folder, back to the scratch folder.
        pressKey(entriesOf(dialog), Qt::Key_Backspace);
        EXPECT_EQ(listed(dialog), orders[2].names);
        // A double click on a file picks it.
        doubleClick(itemShowing(dialog, QStringLiteral("caf\\xE9.dat")));
    });
    EXPECT_EQ(chosen, folder + "/caf\xE9.dat");
}

TEST_F(FileDialogFolder, PlacesOnTheLeftAndKeysGoWhereTheySay) {
    // home and work become HOME and the working folder below, so the places list can be checked
    // inside the scratch folder.
    for (const char* sub : {"/home", "/work", "/sub\xFF"})
        ASSERT_EQ(mkdir((folder + sub).c_str(), 0755), 0);
    makeFile("caf\xE9.dat");
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ui::GuiDesktop desktop;
    // sig2's remembered folder equals HOME and must not appear twice, and rma's folder is never
    // created, so it must be left out.
    desktop.rememberFolder("fav/CommonDialog1", ui::textFromBytes(folder + "/sub\xFF"));
    desktop.rememberFolder("sig2/CommonDialog1", ui::textFromBytes(folder + "/home"));
    desktop.rememberFolder("rma/CommonDialog1", ui::textFromBytes(folder + "/gone"));
    const QByteArray home = qgetenv("HOME");
    const auto working = std::filesystem::current_path();
    // HOME and the working folder are set back once the dialog has returned.
    qputenv("HOME", QByteArray::fromStdString(folder + "/home"));
    std::filesystem::current_path(folder + "/work");

    const auto chosen = runDialog(folder, [&](QDialog& dialog) {
        // Each folder once, a folder that is gone not at all.
        const struct {
            QString label;
            std::string folder;
        } places[] = {
            {QStringLiteral("Home"), folder + "/home"},
            {QStringLiteral("Working folder"), folder + "/work"},
            {QStringLiteral("/"), "/"},
            {QStringLiteral("sub\\xFF"), folder + "/sub\xFF"},
        };
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("places"));
        // The expected places are Home, the working folder, the root and one remembered folder.
        ASSERT_EQ(list->count(), std::size(places));
        for (int row = 0; row < list->count(); ++row) {
            EXPECT_EQ(list->item(row)->text(), places[row].label);
            // Clicking a place shows its folder and leaves that place alone selected.
            clickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
            EXPECT_EQ(ui::bytesFromText(shownFolder(dialog)), places[row].folder);
            EXPECT_EQ(list->selectedItems(), QList{list->item(row)});
        }
        // Backspace edits a field but goes up in a list; Alt+Up goes up anywhere.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("name"));
        name->setText(QStringLiteral("ab"));
        pressKey(name, Qt::Key_Backspace);
        EXPECT_EQ(name->text(), QStringLiteral("a"));
        // Alt+Up goes from the last place, sub\xFF, up to the scratch folder even while the name
        // field has focus.
        pressKey(name, Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(ui::bytesFromText(shownFolder(dialog)), folder);
        // The folder reached this way is not a place, so the places list loses its selection.
        EXPECT_TRUE(list->selectedItems().isEmpty()); // not a place
        pressKey(entriesOf(dialog), Qt::Key_Backspace);
        EXPECT_EQ(ui::bytesFromText(shownFolder(dialog)), ui::parentFolder(folder));
        // Alt+Up also goes up when the places list has focus.
        pressKey(list, Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(ui::bytesFromText(shownFolder(dialog)),
                  ui::parentFolder(ui::parentFolder(folder)));
        // Enter in the name field takes the name typed.
        name->setText(ui::textFromBytes(folder + "/caf\xE9.dat"));
        // Return in the name field accepts a full typed path and closes the dialog.
        pressKey(name, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    qputenv("HOME", home);
    std::filesystem::current_path(working);
    EXPECT_EQ(chosen, folder + "/caf\xE9.dat");
}

} // namespace
} // namespace tobu::test
