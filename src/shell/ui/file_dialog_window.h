#pragma once
// The dialog in which the user picks a file to open or names one to save. It lists folders
// through listFolder and keeps every name as bytes (textFromBytes in its fields), so a name
// that is not UTF-8 is listed, can be picked, and comes back as it is on the disk. The list
// shows such a name's stray bytes as \xNN, so that two names Qt would both show as "caf?"
// can be told apart. Beside the list: a few places to jump to, and each file's size and date.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace tobu::ui {

// A folder the dialog offers on its left, under a short label.
struct DialogPlace {
    QString label;
    std::string folder; // bytes
};

class FileDialogWindow : public QDialog {
public:
    // What the dialog asks for: a file to open (it need not exist: opening it then says what
    // is wrong), a file to save, any number of files to open, or a folder.
    enum class Purpose { Open, Save, OpenMany, Folder };

    // filters: Qt name filters separated by ";;" (none: every file). start: the file the
    // dialog starts with, or the folder it opens in (text of bytes, see textFromBytes). places:
    // the folders listed on the left, those that exist.
    FileDialogWindow(QWidget* parent, const QString& filters, const QString& start, Purpose purpose,
                     const std::vector<DialogPlace>& places);

    // The paths chosen (text of bytes); none until the user accepted.
    const std::vector<QString>& chosen() const { return chosen_; }

protected:
    // Alt+Up anywhere, and Backspace in a list, go up one folder.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFolder(const std::string& folder);
    void goUp();
    void listEntries();
    void placePicked(QListWidgetItem* item);
    void entryPicked(QTreeWidgetItem* item);
    void entryActivated(QTreeWidgetItem* item);
    void acceptName();
    void choose(std::vector<std::string> paths);

    Purpose purpose_;
    std::string folder_;
    std::vector<QString> chosen_;
    QLineEdit* folderField_;
    QListWidget* places_;
    QTreeWidget* entries_;
    QLineEdit* nameField_;
    QComboBox* types_;
};

} // namespace tobu::ui
