/*
 * pickFile turns a filter text of alternating descriptions and patterns into Qt name filters and
 * asks the desktop for a file. The dialog starts from the file this dialog remembered, else the
 * folder kept across runs, else the home folder. A choice updates both memories.
 */
#include "shell/ui/file_dialog.h"

#include "shell/ui/byte_text.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/ui/tool_window.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tobu::ui {

// Pairs are read two at a time, and a trailing odd part is ignored. For example,
// "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*)".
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

std::optional<std::string> pickFile(ToolWindow& window, const std::string& dialog,
                                    const char* filterText, bool clearFirst, bool forSaving) {
    // remembered is a reference into the window, so the assignment after a choice updates its
    // memory. Cancelling leaves it as it was, or cleared when clearFirst is set.
    QString& remembered = window.rememberedFile(dialog);
    if (clearFirst)
        remembered.clear();
    const std::string folderKey = window.name() + "/" + dialog;
    QString start = remembered;
    if (start.isEmpty()) {
        start = window.desktop().lastFolder(folderKey);
        // A remembered folder that no longer exists falls back to home.
        if (start.isEmpty() || !isFolder(bytesFromText(start)))
            start = QDir::homePath();
    }
    const QString filters = filterText ? toNameFilters(QString::fromUtf8(filterText)) : QString();
    const auto chosen = window.desktop().chooseFile(&window, filters, start, forSaving);
    if (!chosen)
        return std::nullopt;
    remembered = *chosen;
    window.desktop().rememberFolder(folderKey, QFileInfo(*chosen).absolutePath());
    return bytesFromText(*chosen);
}

bool bothNamesGiven(ToolWindow& window, const std::string& messageField, const char* noInputMessage,
                    const char* noOutputMessage) {
    // Text1 is checked before Text2, so when both are empty the input message wins. True only when
    // both fields hold text.
    const char* missing = window.text("Text1").empty()   ? noInputMessage
                          : window.text("Text2").empty() ? noOutputMessage
                                                         : nullptr;
    if (missing)
        window.setText(messageField, missing);
    return missing == nullptr;
}

} // namespace tobu::ui
