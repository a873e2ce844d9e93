#include "shell/ui/file_dialog.h"

#include "shell/ui/desktop.h"
#include "shell/ui/tool_window.h"

#include <QStringList>

namespace tobu::ui {

QString toNameFilters(const QString& filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString pickFile(ToolWindow& window, const std::string& dialog, const char* filterText,
                 bool clearFirst, bool forSaving) {
    QString& remembered = window.rememberedFile(dialog);
    if (clearFirst)
        remembered.clear();
    const QString filters = filterText ? toNameFilters(QString::fromUtf8(filterText)) : QString();
    if (auto chosen = window.desktop().chooseFile(&window, filters, remembered, forSaving))
        remembered = *chosen;
    return remembered;
}

} // namespace tobu::ui
