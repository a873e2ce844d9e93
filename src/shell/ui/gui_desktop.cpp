#include "shell/ui/gui_desktop.h"

#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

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
    clipboard->clear();
    auto* data = new QMimeData;
    data->setImageData(image);
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    clipboard->setMimeData(data);
}

void GuiDesktop::copyImage(const QImage& image, const QByteArray& svg) {
    putPictureOnClipboard(image, svg);
}

std::optional<QString> GuiDesktop::chooseFile(QWidget* parent, const QString& filters,
                                              const QString& start, bool forSaving) {
    using Purpose = FileDialogWindow::Purpose;
    FileDialogWindow dialog(parent, filters, start, forSaving ? Purpose::Save : Purpose::Open);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen().front();
}

// Kept as bytes: a folder whose name is not UTF-8 would not survive the settings file as text.
QString GuiDesktop::lastFolder(const std::string& key) {
    const QVariant stored =
        QSettings().value(QStringLiteral("folders/") + QString::fromStdString(key));
    return textFromBytes(stored.toByteArray().toStdString());
}

void GuiDesktop::rememberFolder(const std::string& key, const QString& folder) {
    QSettings().setValue(QStringLiteral("folders/") + QString::fromStdString(key),
                         QByteArray::fromStdString(bytesFromText(folder)));
}

namespace {

// Where a dialog without a file of its own starts: the working folder.
QString workingFolder() {
    std::error_code error;
    return textFromBytes(std::filesystem::current_path(error).string());
}

} // namespace

std::vector<QString> GuiDesktop::chooseFiles(QWidget* parent, const QString& filters) {
    FileDialogWindow dialog(parent, filters, workingFolder(), FileDialogWindow::Purpose::OpenMany);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}

std::optional<QString> GuiDesktop::chooseFolder(QWidget* parent) {
    FileDialogWindow dialog(parent, {}, workingFolder(), FileDialogWindow::Purpose::Folder);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen().front();
}

void GuiDesktop::showError(QWidget* window, const shell::RunTimeError& error) {
    QMessageBox::warning(window, QStringLiteral("tobu"), errorMessage(error));
}

} // namespace tobu::ui
