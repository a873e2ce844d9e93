#pragma once
// The desktop of an interactive session: Qt's dialogs, clipboard, beep and a warning box.

#include "shell/ui/desktop.h"

namespace tobu::ui {

class GuiDesktop : public Desktop {
public:
    void beep() override;
    void copyImage(const QImage& image, const QByteArray& svg) override;
    std::optional<QString> chooseFile(QWidget* parent, const QString& filters, const QString& start,
                                      bool forSaving) override;
    // Kept in Qt's settings store, so a dialog opens where it was left in the last run.
    QString lastFolder(const std::string& key) override;
    void rememberFolder(const std::string& key, const QString& folder) override;
    std::vector<QString> chooseFiles(QWidget* parent, const QString& filters) override;
    std::optional<QString> chooseFolder(QWidget* parent) override;
    void showError(QWidget* window, const shell::RunTimeError& error) override;
    void windowShown(const std::string&) override {}
};

// The text of the error box: the kind first, then what failed.
QString errorMessage(const shell::RunTimeError& error);

} // namespace tobu::ui
