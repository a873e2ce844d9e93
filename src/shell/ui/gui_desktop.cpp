/*
 * Implements the desktop services over Qt: beep, clipboard pictures, the warning box, and the file
 * and folder choosers. Each chooser builds a FileDialogWindow with the places from dialogPlaces,
 * runs it modally and returns its chosen paths, or nothing on cancel. Last folders are stored as
 * byte arrays under the settings group "folders", and dialogPlaces reads the same group back to
 * offer them on the left.
 */
#include "shell/ui/gui_desktop.h"

#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog_window.h"
#include "shell/visible_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

#include <algorithm>
#include <filesystem>

namespace tobu::ui {

QString errorMessage(const shell::RunTimeError& error) {
    return QString::fromStdString(error.sentence()) +
           QStringLiteral("\n\nNothing further was written; your windows stay open.");
}

void GuiDesktop::beep() {
    QApplication::beep();
}

void putPictureOnClipboard(const QImage& image, const QByteArray& svg) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the QMimeData given to setMimeData, so it is allocated with
    // new and not deleted here.
    clipboard->clear();
    auto* data = new QMimeData;
    data->setImageData(image);
    // An SVG, when one was made, goes in beside the bitmap, so programs that paste vector pictures
    // can take it.
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    clipboard->setMimeData(data);
}

void GuiDesktop::copyImage(const QImage& image, const QByteArray& svg) {
    putPictureOnClipboard(image, svg);
}

namespace {

// Where a dialog without a file of its own starts: the working folder.
QString workingFolder() {
    // With an error_code, current_path does not throw; on failure it returns an empty path, which
    // gives empty text.
    std::error_code error;
    return textFromBytes(std::filesystem::current_path(error).string());
}

// The places on the dialog's left: home, the working folder, the root, then each folder a
// tool's dialog remembers (under its own name), each folder once.
std::vector<DialogPlace> dialogPlaces() {
    // HOME is taken as bytes when it is set and not empty; QDir::homePath is the fallback.
    const QByteArray home = qgetenv("HOME");
    std::vector<DialogPlace> places = {
        {QStringLiteral("Home"),
         home.isEmpty() ? bytesFromText(QDir::homePath()) : home.toStdString()},
        {QStringLiteral("Working folder"), bytesFromText(workingFolder())},
        {QStringLiteral("/"), "/"},
    };
    QSettings settings;
    settings.beginGroup(QStringLiteral("folders"));
    // The keys are those rememberFolder writes under "folders/"; each value is read as bytes, and
    // empty values and folders already offered are skipped.
    for (const QString& key : settings.allKeys()) {
        const std::string folder = settings.value(key).toByteArray().toStdString();
        if (folder.empty() || std::any_of(places.begin(), places.end(), [&](const auto& place) {
                return place.folder == folder;
            }))
            continue;
        // The label is the last component: "/data/maps" shows as "maps". A path that ends in "/"
        // leaves it empty, and then the whole path is the label.
        std::string name = folder.substr(folder.rfind('/') + 1);
        if (name.empty())
            name = folder;
        places.push_back({QString::fromStdString(shell::visibleText(name)), folder});
    }
    return places;
}

} // namespace

std::optional<QString> GuiDesktop::chooseFile(QWidget* parent, const QString& filters,
                                              const QString& start, bool forSaving) {
    using Purpose = FileDialogWindow::Purpose;
    FileDialogWindow dialog(parent, filters, start, forSaving ? Purpose::Save : Purpose::Open,
                            dialogPlaces());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog has gone through choose with one path, so front() is that file.
    return dialog.chosen().front();
}

// Kept as bytes: a folder whose name is not UTF-8 would not survive the settings file as text.
QString GuiDesktop::lastFolder(const std::string& key) {
    const QVariant stored =
        QSettings().value(QStringLiteral("folders/") + QString::fromStdString(key));
    // A key never stored gives an empty byte array and so empty text.
    return textFromBytes(stored.toByteArray().toStdString());
}

void GuiDesktop::rememberFolder(const std::string& key, const QString& folder) {
    QSettings().setValue(QStringLiteral("folders/") + QString::fromStdString(key),
                         QByteArray::fromStdString(bytesFromText(folder)));
}

std::vector<QString> GuiDesktop::chooseFiles(QWidget* parent, const QString& filters) {
    FileDialogWindow dialog(parent, filters, workingFolder(), FileDialogWindow::Purpose::OpenMany,
                            dialogPlaces());
    // The dialog starts in the working folder; a cancel gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}

std::optional<QString> GuiDesktop::chooseFolder(QWidget* parent) {
    // With no filters and the Folder purpose, files are not listed and the type box stays
    // disabled.
    FileDialogWindow dialog(parent, {}, workingFolder(), FileDialogWindow::Purpose::Folder,
                            dialogPlaces());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen().front();
}

void GuiDesktop::showError(QWidget* window, const shell::RunTimeError& error) {
    QMessageBox::warning(window, QStringLiteral("tobu"), errorMessage(error));
}

} // namespace tobu::ui
