#pragma once
// The two views of the envelope window's chart, drawn from the tests and the fit.

#include "strength/envelope.h"

#include <optional>
#include <vector>

namespace tobu::ui {
class ChartView;
}

namespace tobu::strength::ui {

struct ChartData {
    std::vector<StrengthTest> fitted;  // the tests the fit used
    std::vector<StrengthTest> leftOut; // drawn apart, hollow or dashed
    std::optional<EnvelopeFit> fit;    // none before the first fit
};

// σ1 against σ3: the tests as points, the Mohr–Coulomb line with its 95 % band and the
// least-squares Hoek–Brown curve.
void drawPrincipalStresses(tobu::ui::ChartView& chart, const ChartData& data);

// τ against σn on axes of equal scale: each test's Mohr circle and the Mohr–Coulomb envelope.
void drawMohrCircles(tobu::ui::ChartView& chart, const ChartData& data);

} // namespace tobu::strength::ui
