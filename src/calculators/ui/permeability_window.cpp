/*
 * Builds the permeability window: six labelled fields, with the viscosity field prefilled, plus a
 * Calc! main button, and the last field as the only result. A click reads the five inputs in order
 * through readSingle and passes them to computePermeability. It then writes k with numberToText.
 * An exception thrown before setText leaves Text6 as it was.
 */
#include "calculators/ui/permeability_window.h"

#include "calculators/permeability.h"
#include "shell/number_text.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

namespace tobu::calculators::ui {

using namespace tobu::ui;

namespace {

// Each label is 2040 − 120 − 30 = 1890 wide, so it ends 30 short of its field.
constexpr int kLabelLeft = 120;
constexpr int kFieldLeft = 2040;
constexpr int kFieldWidth = 1452;
constexpr int kFieldHeight = 372;

WindowLayout permeabilityLayout() {
    WindowLayout layout{"permeability", QStringLiteral("Form2"), 3750, 3525};
    struct Row {
        const char* field;
        const char* caption;
        int top;
        const char* text;
    };
    // The inputs step down by 480 from 240 to 2160. The result row drops to 3000, below the
    // button's top at 2640. The fifth member is each field's starting text.
    constexpr Row rows[] = {
        {"Text1", "Viscosity in Pa.s", 240, "0.890e-3"},
        {"Text2", "Flow rate in ml/min", 720, ""},
        {"Text3", "dp in MPa", 1200, ""},
        {"Text4", "dx in cm", 1680, ""},
        {"Text5", "Diameter in cm", 2160, ""},
        {"Text6", "Permeability in m^2", 3000, ""},
    };
    for (const auto& row : rows) {
        // Each label runs from its own left up to just short of its field, level with it.
        layout.controls.push_back(label({}, QString::fromUtf8(row.caption), kLabelLeft, row.top,
                                        kFieldLeft - kLabelLeft - 30, kFieldHeight, row.field));
        layout.controls.push_back(textField(row.field, QString::fromUtf8(row.text), kFieldLeft,
                                            row.top, kFieldWidth, kFieldHeight));
    }
    layout.controls.push_back(button("Command1", QStringLiteral("Calc!"), 120, 2640, 732, 372));
    layout.mainButton = "Command1";
    layout.results = {"Text6"};
    return layout;
}

} // namespace

std::unique_ptr<ToolWindow> buildPermeability(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, permeabilityLayout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        const float viscosity = w.readSingle("Text1");
        const float flowRate = w.readSingle("Text2");
        const float dp = w.readSingle("Text3");
        const float dx = w.readSingle("Text4");
        const float diameter = w.readSingle("Text5");
        // The units are the ones the labels name: Pa·s, ml/min, MPa, cm and cm; k comes back in
        // m².
        const float k = computePermeability(viscosity, flowRate, dp, dx, diameter);
        // numberToText rather than a fixed pattern, since k is usually far below what a few
        // decimals could show.
        w.setText("Text6", shell::numberToText(k));
    });
    return window;
}

} // namespace tobu::calculators::ui
