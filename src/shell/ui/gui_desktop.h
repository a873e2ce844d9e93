#pragma once
// The desktop of an interactive session: Qt's dialogs, clipboard, beep and a warning box.

#include "shell/ui/desktop.h"

namespace tobu::ui {

class GuiDesktop : public Desktop {
public:
    void beep() override;
    void copyImage(const QImage& image) override;
    std::optional<QString> chooseFile(QWidget* parent, const QString& filters,
                                      const QString& current, bool forSaving) override;
    void showError(QWidget* window, const shell::RunTimeError& error) override;
    void windowShown(const std::string&) override {}
};

// The text of the error box: the kind first, then what failed.
QString errorMessage(const shell::RunTimeError& error);

} // namespace tobu::ui
