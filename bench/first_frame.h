#pragma once
// Ends the event loop right after the first paint: start-up to the first shown frame.
// Installed on the application, it sees the paint of whichever widget is drawn first (a
// window whose children cover it gets none itself); the rest of that frame is drawn in the
// same pass, before the quit is handled.
//
// With `--save-frame FILE` among the program's arguments, it first saves a picture of that
// window as PNG (not in a timed run): the benchmark checks that the program and its reference
// draw the same frame.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstring>

class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint(int argc, char** argv) {
        for (int i = 1; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "--save-frame") == 0)
                savePath_ = QString::fromLocal8Bit(argv[i + 1]);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            if (savePath_.isEmpty()) {
                // The event loop ends once the event in progress is done: the frame is
                // painted and flushed, and nothing that frame put off for later is counted.
                QCoreApplication::quit();
            } else if (auto* widget = qobject_cast<QWidget*>(watched)) {
                QWidget* window = widget->window();
                QTimer::singleShot(0, this, [this, window] {
                    window->grab().save(savePath_, "PNG");
                    QCoreApplication::quit();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
    QString savePath_;
};
