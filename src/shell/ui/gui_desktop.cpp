#include "shell/ui/gui_desktop.h"

#include "shell/ui/file_dialog_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>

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
    FileDialogWindow dialog(parent, filters, start, forSaving);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

QString GuiDesktop::lastFolder(const std::string& key) {
    return QSettings().value(QStringLiteral("folders/") + QString::fromStdString(key)).toString();
}

void GuiDesktop::rememberFolder(const std::string& key, const QString& folder) {
    QSettings().setValue(QStringLiteral("folders/") + QString::fromStdString(key), folder);
}

std::vector<QString> GuiDesktop::chooseFiles(QWidget* parent, const QString& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return {chosen.begin(), chosen.end()};
}

std::optional<QString> GuiDesktop::chooseFolder(QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(parent);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void GuiDesktop::showError(QWidget* window, const shell::RunTimeError& error) {
    QMessageBox::warning(window, QStringLiteral("tobu"), errorMessage(error));
}

} // namespace tobu::ui
