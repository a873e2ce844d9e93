#include "app/window_catalog.h"

#include "regression/ui/least1_window.h"
#include "regression/ui/quadratic_window.h"
#include "regression/ui/rma_window.h"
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
        {"least1", regression::ui::buildLeast1, regression::ui::writeLeast1Help},
        {"rma", regression::ui::buildRma, {}},
        {"quadratic", regression::ui::buildQuadratic, {}},
    };
}

void applyApplicationStyle() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    QApplication::setFont(font);
    QApplication::setApplicationName(QStringLiteral("tobu"));
}

} // namespace tobu::app
