#pragma once
// The chart window `curve`: a test's stress–strain curves with the fit window and the three
// moduli (tangent and secant at 50 %, average over a range the user sets), each with its
// Poisson's ratio. It charts the last run of the Instron or triaxial tool, or any plot file
// either writes.

#include "labtest/charted_test.h"

#include <memory>
#include <string>

namespace tobu::ui {
class ToolWindow;
class WindowRegistry;
} // namespace tobu::ui

namespace tobu::labtest::ui {

std::unique_ptr<tobu::ui::ToolWindow> buildCurve(tobu::ui::WindowRegistry& registry);

// Opens (or brings to the front) the window with test charted; source names it in the
// window (a plot file's path, "the last Instron run", ...).
void showCurve(tobu::ui::WindowRegistry& registry, const ChartedTest& test,
               const std::string& source);

// Opens the window with the plot file at path charted. Errors: those of readPlotFile.
void showPlotFileCurve(tobu::ui::WindowRegistry& registry, const std::string& path);

} // namespace tobu::labtest::ui
