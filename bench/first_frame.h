#pragma once
// Ends the event loop right after the first paint: start-up to the first shown frame.
// Installed on the application, it sees the paint of whichever widget is drawn first (a
// window whose children cover it gets none itself); the rest of that frame is drawn in the
// same pass, before the quit is handled.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The event loop ends once the event in progress is done: the frame is painted
            // and flushed, and nothing that frame put off for later is counted.
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
