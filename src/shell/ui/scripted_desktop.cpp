/*
 * Lets a window run with no person at the desktop. Each event becomes one text line, which goes to
 * the sink when one was given and is otherwise kept in events_. File dialogs are answered from
 * picks_ in queued order.
 */
#include "shell/ui/scripted_desktop.h"

#include "shell/visible_text.h"

namespace tobu::ui {

ScriptedDesktop::ScriptedDesktop(Sink sink) : sink_(std::move(sink)) {}

// An empty sink is the test for keeping lines, so a default-constructed desktop records
// everything.
void ScriptedDesktop::emitLine(const std::string& line) {
    if (sink_)
        sink_(line);
    else
        events_.push_back(line);
}

void ScriptedDesktop::beep() {
    emitLine("!beep");
}

void ScriptedDesktop::copyImage(const QImage& image, const QByteArray& svg) {
    clipboard_ = image;
    clipboardSvg_ = svg;
    putPictureOnClipboard(image, svg);
    emitLine("!clipboard");
}

// The filters and start folder are recorded before the queue is consulted, so a cancelled or
// unanswered dialog still shows what it offered. The parent and the saving flag play no part.
std::optional<QString> ScriptedDesktop::chooseFile(QWidget*, const QString& filters,
                                                   const QString& start, bool) {
    lastFilters_ = filters;
    lastStart_ = start;
    if (picks_.empty())
        return std::nullopt;
    const Pick pick = picks_.front();
    picks_.pop_front();
    if (pick.cancelled)
        return std::nullopt;
    return pick.path;
}

QString ScriptedDesktop::lastFolder(const std::string& key) {
    const auto found = folders_.find(key);
    // A key never remembered gives an empty QString.
    return found != folders_.end() ? found->second : QString();
}

void ScriptedDesktop::showError(QWidget*, const shell::RunTimeError& error) {
    emitLine("!error " + std::string(shell::errorKindText(error.kind())) + ": " +
             shell::escapeFieldText(error.detail()));
}

void ScriptedDesktop::windowShown(const std::string& name) {
    emitLine("!show " + name);
}

} // namespace tobu::ui
