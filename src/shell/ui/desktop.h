#pragma once
// What the windows need from the desktop around them: dialogs, the clipboard, the beep and
// the error box. The real desktop shows them; the scripted one (tests and `tobu press`)
// answers from a queue and reports each event as a line of text.

#include "shell/run_time_error.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tobu::ui {

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void beep() = 0;
    // Empties the clipboard, then puts the image on it as a bitmap and, when svg is not
    // empty, the same picture as an SVG document (image/svg+xml), which office programs
    // paste sharp at any size.
    virtual void copyImage(const QImage& image, const QByteArray& svg) = 0;
    // The open-file dialog: the path the user chose or typed, nullopt when cancelled.
    // filters are Qt name filters; start is the file the dialog starts with, or the folder it
    // opens in.
    virtual std::optional<QString> chooseFile(QWidget* parent, const QString& filters,
                                              const QString& start, bool forSaving) = 0;
    // The folder of the last file picked in a dialog (key: window/dialog), kept across the
    // program's runs where the desktop can; empty when there is none.
    virtual QString lastFolder(const std::string& key) = 0;
    virtual void rememberFolder(const std::string& key, const QString& folder) = 0;
    // The open-file dialog taking several files at once; none when cancelled. A desktop
    // without such a dialog answers with one file through chooseFile.
    virtual std::vector<QString> chooseFiles(QWidget* parent, const QString& filters) {
        if (auto chosen = chooseFile(parent, filters, {}, false))
            return {*chosen};
        return {};
    }
    // A folder; nullopt when cancelled. By default asked through chooseFile.
    virtual std::optional<QString> chooseFolder(QWidget* parent) {
        return chooseFile(parent, {}, {}, false);
    }
    // Tells the user that a handler failed; the program goes on.
    virtual void showError(QWidget* window, const shell::RunTimeError& error) = 0;
    // A handler has shown a window.
    virtual void windowShown(const std::string& name) = 0;
};

// Empties the system clipboard and puts the picture on it: the image, and the SVG document
// as a second format when svg is not empty.
void putPictureOnClipboard(const QImage& image, const QByteArray& svg);

} // namespace tobu::ui
