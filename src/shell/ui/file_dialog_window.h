#pragma once
// The dialog in which the user picks a file to open or names one to save. It lists folders
// through listFolder and keeps every name as bytes (textFromBytes in its fields), so a name
// that is not UTF-8 is listed, can be picked, and comes back as it is on the disk. The list
// shows such a name's stray bytes as \xNN, so that two names Qt would both show as "caf?"
// can be told apart.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tobu::ui {

class FileDialogWindow : public QDialog {
public:
    // What the dialog asks for: a file to open (it need not exist: opening it then says what
    // is wrong), a file to save, any number of files to open, or a folder.
    enum class Purpose { Open, Save, OpenMany, Folder };

    // filters: Qt name filters separated by ";;" (none: every file). start: the file the
    // dialog starts with, or the folder it opens in (text of bytes, see textFromBytes).
    FileDialogWindow(QWidget* parent, const QString& filters, const QString& start,
                     Purpose purpose);

    // The paths chosen (text of bytes); none until the user accepted.
    const std::vector<QString>& chosen() const { return chosen_; }

private:
    void showFolder(const std::string& folder);
    void listEntries();
    void entryPicked(QListWidgetItem* item);
    void entryActivated(QListWidgetItem* item);
    void acceptName();
    void choose(std::vector<std::string> paths);

    Purpose purpose_;
    std::string folder_;
    std::vector<QString> chosen_;
    QLineEdit* folderField_;
    QListWidget* entries_;
    QLineEdit* nameField_;
    QComboBox* types_;
};

} // namespace tobu::ui
