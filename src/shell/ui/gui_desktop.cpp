#include "shell/ui/gui_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

namespace tobu::ui {

QString errorMessage(const shell::RunTimeError& error) {
    QString kind =
        QString::fromUtf8(shell::errorKindText(error.kind()).data(),
                          static_cast<qsizetype>(shell::errorKindText(error.kind()).size()));
    kind[0] = kind[0].toUpper();
    return kind + QStringLiteral(": ") + QString::fromStdString(error.detail()) +
           QStringLiteral("\n\nNothing further was written; your windows stay open.");
}

void GuiDesktop::beep() {
    QApplication::beep();
}

void GuiDesktop::copyImage(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

std::optional<QString> GuiDesktop::chooseFile(QWidget* parent, const QString& filters,
                                              const QString& current, bool forSaving) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The user may type a name that does not exist yet; opening it then reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void GuiDesktop::showError(QWidget* window, const shell::RunTimeError& error) {
    QMessageBox::warning(window, QStringLiteral("tobu"), errorMessage(error));
}

} // namespace tobu::ui
