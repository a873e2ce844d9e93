/*
 * Lays out the cfai window as four labelled fields, with a Go! button as the main button and the
 * two lower fields as results, then wires the button. A click reads qu and the slope, turns the
 * slope into sin φ, and writes the cohesion and the friction angle to two decimals. Only the sine
 * step runs under forField, so only its errors are tied to the Slope field.
 */
#include "calculators/ui/cfai_window.h"

#include "calculators/cohesion_friction.h"
#include "shell/number_text.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

namespace tobu::calculators::ui {

using namespace tobu::ui;

namespace {

// Each label is 2520 − 1320 − 30 = 1170 wide, so it ends 30 short of its field.
constexpr int kLabelLeft = 1320;
constexpr int kFieldLeft = 2520;
constexpr int kFieldWidth = 1095;
constexpr int kFieldHeight = 375;

WindowLayout cfaiLayout() {
    WindowLayout layout{"cfai", QStringLiteral("Form2"), 4680, 3090};
    struct Row {
        const char* field;
        const char* caption;
        int top;
    };
    // The rows step down by 480, except for a gap of 960 between Slope and Cohesion, where the
    // button stands at 1920.
    constexpr Row rows[] = {
        {"Text1", "qu", 360},
        {"Text2", "Slope", 840},
        {"Text3", "Cohesion", 1800},
        {"Text4", "Friction angle", 2280},
    };
    for (const auto& row : rows) {
        // Each label runs from its own left up to just short of its field, level with it.
        layout.controls.push_back(label({}, QString::fromUtf8(row.caption), kLabelLeft, row.top,
                                        kFieldLeft - kLabelLeft - 30, kFieldHeight, row.field));
        layout.controls.push_back(
            textField(row.field, {}, kFieldLeft, row.top, kFieldWidth, kFieldHeight));
    }
    layout.controls.push_back(button("Command1", QStringLiteral("Go!"), 240, 1920, 735, 375));
    layout.mainButton = "Command1";
    layout.results = {"Text3", "Text4"};
    return layout;
}

} // namespace

std::unique_ptr<ToolWindow> buildCfai(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, cfaiLayout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        const float qu = w.readSingle("Text1");
        const float slope = w.readSingle("Text2");
        // A slope without a friction angle is the Slope field's failure.
        const float sinPhi = w.forField("Text2", [slope] { return frictionSine(slope); });
        // Errors from this step, such as a cohesion that does not fit a float, come after the
        // slope was accepted and are not tied to the Slope field.
        const CohesionFriction result = cohesionFrictionOfSine(qu, sinPhi);
        // Both results use the same pattern, so a friction angle of 30.0 shows as 30.00.
        w.setText("Text3", shell::formatNumber(result.cohesion, "####0.00"));
        w.setText("Text4", shell::formatNumber(result.frictionAngleDegrees, "####0.00"));
    });
    return window;
}

} // namespace tobu::calculators::ui
