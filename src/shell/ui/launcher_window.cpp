#include "shell/ui/launcher_window.h"

#include "shell/ui/caption_fit.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>

// The icon lives in a static library: its resources must be registered by hand.
static void registerLauncherResources() {
    Q_INIT_RESOURCE(tobu);
}

namespace tobu::ui {

namespace {

struct LauncherButton {
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    const char* opens; // the window this button shows; null for "Exit"
};

constexpr LauncherButton kButtons[] = {
    {"Command3", "Sig2", 120, 120, 1092, 372, "sig2"},
    {"Command8", "Triaxial", 1320, 120, 1092, 372, "triaxial"},
    {"Command5", "Sig3", 120, 600, 1092, 372, "sig3main"},
    {"Command2", "Least", 1320, 600, 1092, 372, "least1"},
    {"Command6", "Quadratic", 120, 1080, 1092, 372, "quadratic"},
    {"Command9", "Reduced major axis", 1320, 1080, 1092, 372, "rma"},
    {"Command1", "Instron", 120, 1560, 1092, 372, "tobumain"},
    {"Command10", "AV似非似非", 1320, 1560, 1092, 372, "fav"},
    {"Command11", "cfai", 120, 2040, 1095, 375, "cfai"},
    {"Command12", "Permeability", 1320, 2040, 1095, 375, "permeability"},
    {"Command7", "Exit", 120, 2520, 1095, 372, nullptr},
    {"Command4", "About", 1320, 2520, 1092, 372, "about"},
    {"Command13", "Envelope", 120, 3000, 1092, 372, "envelope"},
    {"Command14", "Batch", 1320, 3000, 1092, 372, "batch"},
};

// Gives the window its icon once its first frame has been drawn. The icon is an SVG, and
// Qt draws one through a plugin with its SVG library behind it: loading them would hold up
// the first frame of a program that otherwise starts as fast as a bare Qt window.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(ToolWindow& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                registerLauncherResources();
                window_.setWindowIcon(QIcon(QStringLiteral(":/tobu.svg")));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ToolWindow& window_;
};

} // namespace

std::unique_ptr<ToolWindow> buildLauncher(WindowRegistry& registry) {
    WindowLayout layout{"Main", QStringLiteral("tobu"), 2475, 3600};
    layout.fixedSize = true; // 165 x 240 pixels: it fits any screen
    for (const auto& b : kButtons) {
        ControlEntry control =
            button(b.name, QString::fromUtf8(b.caption), b.left, b.top, b.width, b.height);
        if (std::string(b.name) == "Command9")
            control.font(japaneseFamilies(), 7.5);
        // A tool that is not part of this build stays disabled: no placeholder windows.
        if (b.opens && !registry.knows(b.opens))
            control.disabled();
        layout.controls.push_back(control);
    }
    auto window = std::make_unique<ToolWindow>(registry, layout, nullptr);
    // The client area shows between the buttons, so it is drawn in the first frame.
    window->clientArea()->installEventFilter(new IconAfterFirstPaint(*window));
    for (const auto& b : kButtons) {
        if (b.opens)
            window->onClick(b.name,
                            [&registry, opens = std::string(b.opens)] { registry.open(opens); });
    }
    window->onClick("Command7", [&registry] {
        registry.closeAllFiles();
        registry.unload("Main");
    });
    return window;
}

std::vector<std::string> launcherTools() {
    std::vector<std::string> tools;
    for (const auto& b : kButtons)
        if (b.opens && std::string_view(b.opens) != "about")
            tools.emplace_back(b.opens);
    return tools;
}

QString programVersion() {
    return QStringLiteral(TOBU_VERSION);
}

std::unique_ptr<ToolWindow> buildAbout(WindowRegistry& registry) {
    WindowLayout layout{"about", QStringLiteral("about"), 1710, 1290};
    layout.controls = {
        label("Label1",
              QStringLiteral("tobu ") + programVersion() +
                  QStringLiteral("\nRock mechanics and\nrock testing tools"),
              120, 120, 1452, 732),
        button("Command1", QStringLiteral("OK"), 360, 840, 972, 372),
    };
    auto window = std::make_unique<ToolWindow>(registry, layout, nullptr);
    window->onClick("Command1", [&registry] {
        registry.closeAllFiles();
        registry.unload("about");
    });
    return window;
}

} // namespace tobu::ui
