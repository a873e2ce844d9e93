/*
 * Sets the application font to 8 points, keeping its family, and names application and
 * organisation for Qt's settings store.
 */
#include "shell/ui/application_style.h"

#include <QApplication>
#include <QFont>

namespace tobu::ui {

void applyApplicationStyle() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    QApplication::setFont(font);
    QApplication::setApplicationName(QStringLiteral("tobu"));
    QApplication::setOrganizationName(QStringLiteral("tobu"));
}

} // namespace tobu::ui
