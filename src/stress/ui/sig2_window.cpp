/*
 * Builds `sig2`, the plane stress calculator. It reads σx, σy and τxy from Text1–Text3 on each
 * click. "Go!" (Command1) writes the principal stresses and angle, and the second "Go!" (Command3)
 * writes the state rotated by Alpha. Each click reads before it writes, so a field that readDouble
 * cannot read fails the click with nothing changed. "Mohr" opens `mohr2` through showFollowing,
 * which redraws the chart from these same fields as they are edited.
 */
#include "stress/ui/sig2_window.h"

#include "shell/number_text.h"
#include "shell/run_time_error.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "stress/plane_stress.h"
#include "stress/ui/follow_source.h"
#include "stress/ui/mohr_window.h"

#include <optional>

namespace tobu::stress::ui {

using namespace tobu::ui;

namespace {

WindowLayout sig2Layout() {
    WindowLayout layout{"sig2", QStringLiteral("sig2"), 3585, 3225};
    struct Row {
        const char* field;
        const char* caption;
        int labelLeft;
        int left;
        int top;
        const char* text;
    };
    // Each row places a caption label left of its field. Result fields start at "0", and inputs
    // start empty.
    constexpr Row rows[] = {
        {"Text1", "sigx", 120, 600, 120, ""},    {"Text2", "sigy", 120, 600, 480, ""},
        {"Text3", "tauxy", 120, 600, 840, ""},   {"Text4", "sig1", 2280, 2640, 120, "0"},
        {"Text5", "sig2", 2280, 2640, 480, "0"}, {"Text6", "alpha", 2280, 2640, 840, "0"},
        {"Text7", "Alpha", 120, 600, 1200, ""},  {"Text8", "sigx'", 120, 600, 2160, "0"},
        {"Text9", "sigy'", 120, 600, 2520, "0"}, {"Text10", "taux'y'", 120, 600, 2880, "0"},
    };
    for (const auto& row : rows) {
        // The label ends 30 units before its field. For example, 600 − 120 − 30 gives a width of
        // 450. The last argument ties the label to its field.
        layout.controls.push_back(label({}, QString::fromUtf8(row.caption), row.labelLeft, row.top,
                                        row.left - row.labelLeft - 30, 264, row.field));
        layout.controls.push_back(
            textField(row.field, QString::fromUtf8(row.text), row.left, row.top, 852, 264));
    }
    layout.controls.push_back(button("Command1", QStringLiteral("Go!"), 1560, 720, 492, 372));
    layout.controls.push_back(button("Command3", QStringLiteral("Go!"), 1200, 1680, 492, 372));
    layout.controls.push_back(button("Command4", QStringLiteral("Clear"), 2520, 2280, 972, 372));
    layout.controls.push_back(button("Command2", QStringLiteral("Close"), 2520, 2760, 972, 372));
    // Free space above "Clear", in the column of the closing buttons.
    layout.controls.push_back(button("Command5", QStringLiteral("Mohr"), 2520, 1800, 972, 372));
    // Each arrow is a shaft and two heads meeting at the tip. The right arrow runs from x 1560 to
    // its tip at (2040, 480), with heads from (1800, 360) and (1800, 600).
    layout.lines = {
        {1560, 480, 2040, 480}, {1800, 360, 2040, 480}, {1800, 600, 2040, 480},  // right
        {960, 1560, 960, 2040}, {840, 1800, 960, 2040}, {1080, 1800, 960, 2040}, // down
    };
    layout.mainButton = "Command1";
    layout.results = {"Text4", "Text5", "Text6", "Text8", "Text9", "Text10"};
    return layout;
}

PlaneStress readStress(const ToolWindow& window) {
    // Braced lists are read left to right, so Text1 is reported first when several fields fail.
    return {window.readDouble("Text1"), window.readDouble("Text2"), window.readDouble("Text3")};
}

// The chart of the state in the fields, with the rotated axes when Alpha can be read.
void drawMohr(const ToolWindow& w, ToolWindow& chart) {
    const PlaneStress stress = readStress(w);
    std::optional<PlaneStress> rotated;
    try {
        // If Alpha is unreadable or rotatePlaneStress raises, rotated stays empty.
        rotated = rotatePlaneStress(stress, w.readDouble("Text7"));
    } catch (const shell::RunTimeError&) {
        // No angle (or none that rotates): the chart shows the state alone.
    }
    drawPlaneMohr(chart, stress, rotated);
}

} // namespace

std::unique_ptr<ToolWindow> buildSig2(WindowRegistry& registry) {
    auto window = std::make_unique<ToolWindow>(registry, sig2Layout());
    ToolWindow& w = *window;
    w.onClick("Command1", [&w] {
        // The principal state is computed before any field is set, so a failure writes nothing.
        // sig1 and sig2 get three decimals, and alpha gets two.
        const PlanePrincipal principal = computePlaneStress(readStress(w));
        w.setText("Text4", shell::formatNumber(principal.sig1, "####0.000"));
        w.setText("Text5", shell::formatNumber(principal.sig2, "####0.000"));
        w.setText("Text6", shell::formatNumber(principal.alpha, "####0.00"));
    });
    w.onClick("Command3", [&w] {
        const PlaneStress stress = readStress(w);
        const double alpha = w.readDouble("Text7");
        const PlaneStress rotated = rotatePlaneStress(stress, alpha);
        w.setText("Text8", shell::formatNumber(rotated.sigx, "####0.000"));
        w.setText("Text9", shell::formatNumber(rotated.sigy, "####0.000"));
        w.setText("Text10", shell::formatNumber(rotated.tauxy, "####0.00"));
    });
    w.onClick("Command5",
              [&w] { showFollowing(w, "mohr2", [&w](ToolWindow& chart) { drawMohr(w, chart); }); });
    w.onClick("Command4", [&w] {
        // Clears only the four input fields; the results stay on show.
        for (const char* field : {"Text1", "Text2", "Text3", "Text7"})
            w.setText(field, "");
    });
    // Closing unloads this window and shows Main in its place.
    w.onClick("Command2", [&registry] {
        registry.closeAllFiles();
        registry.unload("sig2");
        registry.show("Main");
    });
    return window;
}

} // namespace tobu::stress::ui
