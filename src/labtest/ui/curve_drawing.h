#pragma once
// Draws a test's stress–strain chart (labtest/curve_chart.h) on a chart view.

#include "labtest/curve_chart.h"

namespace tobu::ui {
class ChartView;
}

namespace tobu::labtest::ui {

void drawCurveChart(tobu::ui::ChartView& view, TestTool tool, const CurveChart& chart,
                    ModulusRange range);

} // namespace tobu::labtest::ui
