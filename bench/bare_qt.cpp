// The reference for start-up: a bare Qt Widgets program that shows one window, offscreen.
//
//   tobu_bare_qt                 shows the window and exits (what `tobu press Main` does)
//   tobu_bare_qt --first-frame   shows the window and exits after its first paint

#include "first_frame.h"

#include <QApplication>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool firstFrame = argc >= 2 && std::strcmp(argv[1], "--first-frame") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(165, 208); // the launcher's size
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return firstFrame ? QApplication::exec() : 0;
}
