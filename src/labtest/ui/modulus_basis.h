#pragma once
// The basis a modulus is quoted with, as the chart's legend and the moduli table name it.

#include "labtest/moduli.h"

#include <string>

namespace tobu::labtest::ui {

inline constexpr const char* tangentBasis = "tangent at 50 %";
inline constexpr const char* secantBasis = "secant at 50 %";

// "average 40–60 %" for the range, each bound in as few digits as it needs.
std::string averageBasis(ModulusRange range);

} // namespace tobu::labtest::ui
