/*
 * Builds the `Form2` warning as a ToolWindow from a fixed layout holding one label, and hands it
 * to the caller unshown, bound to the given registry.
 */
#include "stress/ui/form2_window.h"

#include "shell/ui/tool_window.h"

namespace tobu::stress::ui {

using namespace tobu::ui;

std::unique_ptr<ToolWindow> buildForm2(WindowRegistry& registry) {
    WindowLayout layout{"Form2", QStringLiteral("Form2"), 3030, 720};
    layout.controls.push_back(
        label("form2", QStringLiteral("x- and y-axesshould be perpendicular with each other!"), 240,
              120, 2412, 612));
    return std::make_unique<ToolWindow>(registry, layout);
}

} // namespace tobu::stress::ui
