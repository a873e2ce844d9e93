#pragma once
// The window `envelope` ("Strength envelope"): a table of tests typed in or loaded from a
// file, the Mohr–Coulomb and Hoek–Brown fits with their errors and warnings, and a chart of
// σ1 against σ3 or of Mohr circles that saves as PNG, SVG or PDF and copies.

#include "strength/strength_test.h"

#include <memory>
#include <vector>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::strength::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildEnvelope(tobu::ui::WindowRegistry& registry);

// Puts the tests into the window's table in place of its rows (none left out) and clears the
// results and the chart, as "Load…" does; for windows that send tests here.
void setEnvelopeTests(tobu::ui::ToolWindow& window, const std::vector<StrengthTest>& tests);

} // namespace tobu::strength::ui
