// The reference for start-up: a bare Qt Widgets program that shows one window, offscreen.
//
//   tobu_bare_qt                           shows the window and exits (as `tobu press Main`)
//   tobu_bare_qt --first-frame             shows it and exits after its first paint
//   tobu_bare_qt --first-frame --buttons   the same with the launcher's fourteen push
//                                          buttons, bearing its captions in its fonts: what
//                                          the text alone costs, without tobu's framework.
//                                          It draws the launcher's first frame pixel for
//                                          pixel (--save-frame FILE keeps it to compare).
//   ... --buttons --fonts-as-tobu          the same, asking for the Japanese fonts as tobu
//                                          does: "Reduced major axis" in the first Japanese
//                                          family this machine has, alone, and the same
//                                          family named after Liberation Sans for the
//                                          Japanese characters of "AV似非似非"
//   tobu_bare_qt_linked ...                the same program, loading the libraries tobu links

#include "first_frame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QWidget>
#include <cstring>

namespace {

// The first of families this machine has; none: empty.
QString firstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family))
            return family;
    return {};
}

void addLauncherButtons(QWidget& window, bool fontsAsTobu) {
    // The launcher's font: one family, as tobu's windows name it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8.0);
    QApplication::setFont(small);
    // The captions as the launcher shows them: "Reduced major axis" on two lines, its button a
    // pixel taller, and "Permeability" a pixel wider than the rest, where each caption has the
    // room for its margins.
    const char* captions[] = {
        "Sig2",     "Triaxial",   "Sig3", "Least",        "Quadratic", "Reduced\nmajor axis",
        "Instron",  "AV似非似非", "cfai", "Permeability", "Exit",      "About",
        "Envelope", "Batch"};
    const QStringList japanese{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                               QStringLiteral("IPAPGothic")};
    const QString installed = fontsAsTobu ? firstInstalled(japanese) : QString();
    for (int i = 0; i < 14; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(8 + (i % 2) * 80, 8 + (i / 2) * 32, i == 9 ? 74 : 73, i == 5 ? 26 : 25);
        if (i == 5) {
            QFont font(installed.isEmpty() ? japanese : QStringList{installed});
            font.setPointSizeF(7.5);
            button->setFont(font);
        }
        if (i == 7 && !installed.isEmpty()) {
            QFont font({small.family(), installed});
            font.setPointSizeF(8.0);
            button->setFont(font);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    bool firstFrame = false;
    bool buttons = false;
    bool fontsAsTobu = false;
    for (int i = 1; i < argc; ++i) {
        firstFrame = firstFrame || std::strcmp(argv[i], "--first-frame") == 0;
        buttons = buttons || std::strcmp(argv[i], "--buttons") == 0;
        fontsAsTobu = fontsAsTobu || std::strcmp(argv[i], "--fonts-as-tobu") == 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(165, 240); // the launcher's size
    if (buttons)
        addLauncherButtons(window, fontsAsTobu);
    QuitAfterFirstPaint quitter(argc, argv);
    application.installEventFilter(&quitter);
    window.show();
    return firstFrame ? QApplication::exec() : 0;
}
