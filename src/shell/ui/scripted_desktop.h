#pragma once
// A desktop without a person at it: file dialogs answer from a queue (an empty queue is a
// cancel), and every event is reported as one line to a sink:
//   !show NAME | !beep | !clipboard | !error KIND: DETAIL
// `tobu press` prints the lines; window tests read them back.

#include "shell/ui/desktop.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace tobu::ui {

class ScriptedDesktop : public Desktop {
public:
    using Sink = std::function<void(const std::string&)>;

    // Without a sink the lines are kept in events().
    explicit ScriptedDesktop(Sink sink = {});

    // The next file dialog returns path; nullopt queues a cancel.
    void queuePick(std::optional<QString> path) {
        picks_.push_back(Pick{!path.has_value(), path.value_or(QString())});
    }

    void beep() override;
    void copyImage(const QImage& image, const QByteArray& svg) override;
    std::optional<QString> chooseFile(QWidget* parent, const QString& filters, const QString& start,
                                      bool forSaving) override;
    // Folders are kept for this desktop's life only: scripts leave the user's settings alone.
    QString lastFolder(const std::string& key) override;
    void rememberFolder(const std::string& key, const QString& folder) override {
        folders_[key] = folder;
    }
    void showError(QWidget* window, const shell::RunTimeError& error) override;
    void windowShown(const std::string& name) override;

    const std::vector<std::string>& events() const { return events_; }
    const QImage& clipboardImage() const { return clipboard_; }
    // The clipboard's SVG document; empty when the last copy offered none.
    const QByteArray& clipboardSvg() const { return clipboardSvg_; }
    // The filters the last dialog was opened with, in Qt's form, and where it started.
    const QString& lastFilters() const { return lastFilters_; }
    const QString& lastStart() const { return lastStart_; }

private:
    void emitLine(const std::string& line);

    Sink sink_;
    struct Pick {
        bool cancelled = false;
        QString path;
    };
    std::deque<Pick> picks_;
    std::vector<std::string> events_;
    QImage clipboard_;
    QByteArray clipboardSvg_;
    QString lastFilters_;
    QString lastStart_;
    std::map<std::string, QString> folders_;
};

} // namespace tobu::ui
