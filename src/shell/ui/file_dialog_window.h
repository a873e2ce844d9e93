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
    // filters: Qt name filters separated by ";;" (none: every file). start: the file the
    // dialog starts with, or the folder it opens in (text of bytes, see textFromBytes).
    FileDialogWindow(QWidget* parent, const QString& filters, const QString& start, bool forSaving);

    // The path chosen (text of bytes); empty until the user accepted.
    QString chosen() const { return chosen_; }

private:
    void showFolder(const std::string& folder);
    void listEntries();
    void entryPicked(QListWidgetItem* item);
    void entryActivated(QListWidgetItem* item);
    void acceptName();

    std::string folder_;
    QString chosen_;
    QLineEdit* folderField_;
    QListWidget* entries_;
    QLineEdit* nameField_;
    QComboBox* types_;
};

} // namespace tobu::ui
