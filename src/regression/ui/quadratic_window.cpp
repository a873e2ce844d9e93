/*
 * Builds the quadratic window, which reads a, b and c, solves a·x² + b·x + c = 0, and shows the
 * two real roots with five decimals, or empty root fields when there are none. Go! writes the
 * message and both roots on every run. Clear empties only the coefficients. Close closes the open
 * files, unloads the window and shows Main.
 */
#include "regression/ui/quadratic_window.h"

#include "regression/quadratic.h"
#include "shell/number_text.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

namespace tobu::regression::ui {

using namespace tobu::ui;

namespace {

WindowLayout quadraticLayout() {
    // Registered as quadratic, the name that Close unloads.
    WindowLayout layout{"quadratic", QStringLiteral("quadratic"), 3480, 2805};
    // The root fields start as "0", so they show 0 until the first run replaces them.
    layout.controls = {
        label("Label1", QStringLiteral("y = ax^2 + bx +c"), 120, 240, 1452, 372),
        label("Label2", QStringLiteral("a"), 120, 600, 210, 264, "Text1"),
        textField("Text1", {}, 360, 600, 972, 264),
        label("Label3", QStringLiteral("b"), 120, 960, 210, 264, "Text2"),
        textField("Text2", {}, 360, 960, 972, 264),
        label("Label4", QStringLiteral("c"), 120, 1320, 210, 264, "Text3"),
        textField("Text3", {}, 360, 1320, 972, 264),
        label("Label5", QStringLiteral("x1"), 2040, 600, 330, 264, "Text4"),
        textField("Text4", QStringLiteral("0"), 2400, 600, 972, 264),
        label("Label6", QStringLiteral("x2"), 2040, 960, 330, 264, "Text5"),
        textField("Text5", QStringLiteral("0"), 2400, 960, 972, 264),
        button("Command1", QStringLiteral("Go!"), 1800, 1320, 732, 372),
        button("Command2", QStringLiteral("Close"), 2640, 1320, 732, 372),
        button("Command3", QStringLiteral("Clear"), 2640, 120, 732, 372),
        label("Label8", QStringLiteral("Message"), 360, 1680, 1212, 240, "Text6"),
        textField("Text6", {}, 360, 1920, 3012, 732),
    };
    // An arrow from the coefficients to the roots.
    layout.lines = {{1440, 960, 1920, 960}, {1680, 840, 1920, 960}, {1680, 1080, 1920, 960}};
    layout.mainButton = "Command1";
    // Exactly the three fields that Go! writes.
    layout.results = {"Text4", "Text5", "Text6"};
    return layout;
}

} // namespace

std::unique_ptr<ToolWindow> buildQuadratic(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, quadraticLayout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        const double a = w.readDouble("Text1");
        const double b = w.readDouble("Text2");
        const double c = w.readDouble("Text3");
        // With a = 0 this raises inside solveQuadratic, before any field is written, so the
        // earlier roots and message stay.
        const QuadraticResult roots = solveQuadratic(a, b, c);
        // A double root also counts as solved, with x1 and x2 equal.
        w.setText("Text6", roots.solvable ? "Solved." : "Can't solve.");
        // Unsolvable roots are unset and show as the empty text, replacing earlier roots.
        w.setText("Text4", shell::formatNumber(roots.x1, "####0.00000"));
        w.setText("Text5", shell::formatNumber(roots.x2, "####0.00000"));
    });
    // Only the coefficients are emptied; the roots and the message stay until the next Go!.
    w.onClick("Command3", [&w] {
        for (const char* field : {"Text1", "Text2", "Text3"})
            w.setText(field, "");
    });
    // After closing the open files and unloading this window, the main window is shown again.
    w.onClick("Command2", [&registry] {
        registry.closeAllFiles();
        registry.unload("quadratic");
        registry.show("Main");
    });
    return window;
}

} // namespace tobu::regression::ui
