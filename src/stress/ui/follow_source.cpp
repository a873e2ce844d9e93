#include "stress/ui/follow_source.h"

#include "shell/run_time_error.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QByteArray>
#include <QLineEdit>
#include <memory>
#include <utility>

namespace tobu::stress::ui {

using namespace tobu::ui;

void showFollowing(ToolWindow& source, const std::string& follower,
                   const std::function<void(ToolWindow& shown)>& draw) {
    WindowRegistry& registry = source.registry();
    // Read everything before the window shows, so that a failure shows nothing. A window
    // built only for this draw is unloaded again when it fails: left loaded but hidden, it
    // would keep the program running after the user closed every window they can see.
    const bool wasLoaded = registry.loaded(follower) != nullptr;
    try {
        draw(registry.window(follower));
    } catch (...) {
        if (!wasLoaded)
            registry.unload(follower);
        throw;
    }
    registry.show(follower);
    ToolWindow& shown = *registry.loaded(follower);
    draw(shown); // again, at the size it is shown at
    const QByteArray followed = QByteArray("followedBy:") + follower.c_str();
    if (source.property(followed.constData()).toBool())
        return;
    source.setProperty(followed.constData(), true);
    const auto redraw = [&registry, follower, draw] {
        ToolWindow* open = registry.loaded(follower);
        if (!open)
            return;
        try {
            draw(*open);
        } catch (const shell::RunTimeError&) {
            // Half-typed numbers: the window keeps the last state that could be read.
        }
    };
    // A click writes its results field by field: the follower is drawn once, when the click
    // is over, rather than once for every field (nine for the principal stresses).
    auto pending = std::make_shared<bool>(false);
    for (QLineEdit* field : source.findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::textChanged, &source, [&source, pending, redraw] {
            if (source.inStep())
                *pending = true;
            else
                redraw();
        });
    QObject::connect(&source, &ToolWindow::stepEnded, &source, [pending, redraw] {
        if (std::exchange(*pending, false))
            redraw();
    });
}

} // namespace tobu::stress::ui
