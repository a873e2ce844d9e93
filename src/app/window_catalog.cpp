#include "app/window_catalog.h"

#include "labtest/ui/tobumain_window.h"
#include "shell/ui/launcher_window.h"
#include "shell/ui/tool_window.h"
#include "stress/ui/sig2_window.h"

#include <QApplication>
#include <QFont>

namespace tobu::app {

std::vector<ui::WindowEntry> windowCatalog() {
    return {
        {"Main", ui::buildLauncher, {}},
        {"about", ui::buildAbout, {}},
        {"sig2", stress::ui::buildSig2, {}},
        {"tobumain", labtest::ui::buildTobumain, {}},
    };
}

void applyApplicationStyle() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    QApplication::setFont(font);
    QApplication::setApplicationName(QStringLiteral("tobu"));
}

} // namespace tobu::app
