#include "shell/ui/gui_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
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
    QFileDialog dialog(parent);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The user may type a name that does not exist yet; opening it then reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else if (!start.isEmpty())
        dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
