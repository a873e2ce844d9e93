// The reference for start-up: a bare Qt Widgets program that shows one window, offscreen.
//
//   tobu_bare_qt                           shows the window and exits (as `tobu press Main`)
//   tobu_bare_qt --first-frame             shows it and exits after its first paint
//   tobu_bare_qt --first-frame --buttons   the same with the launcher's fourteen push
//                                          buttons, bearing its captions in its fonts: what
//                                          the text alone costs, without tobu's framework
//   tobu_bare_qt_linked ...                the same program, loading the libraries tobu links

#include "first_frame.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace {

void addLauncherButtons(QWidget& window) {
    // The launcher's font: one family, as tobu's windows name it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8.0);
    QApplication::setFont(small);
    const char* captions[] = {"Sig2",      "Triaxial",           "Sig3",    "Least",
                              "Quadratic", "Reduced major axis", "Instron", "AV似非似非",
                              "cfai",      "Permeability",       "Exit",    "About",
                              "Envelope",  "Batch"};
    for (int i = 0; i < 14; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(8 + (i % 2) * 80, 8 + (i / 2) * 32, 73, 25);
        if (i == 5) {
            QFont font({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
            font.setPointSizeF(7.5);
            button->setFont(font);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    bool firstFrame = false;
    bool buttons = false;
    for (int i = 1; i < argc; ++i) {
        firstFrame = firstFrame || std::strcmp(argv[i], "--first-frame") == 0;
        buttons = buttons || std::strcmp(argv[i], "--buttons") == 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(165, 240); // the launcher's size
    if (buttons)
        addLauncherButtons(window);
    QuitAfterFirstPaint quitter;
    application.installEventFilter(&quitter);
    window.show();
    return firstFrame ? QApplication::exec() : 0;
}
