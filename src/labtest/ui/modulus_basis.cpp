#include "labtest/ui/modulus_basis.h"

#include "shell/number_text.h"

namespace tobu::labtest::ui {

namespace {

std::string percent(double fraction) {
    // Fifteen digits hide the binary rounding of a percent read back as a fraction.
    return shell::numberToText(fraction * 100.0);
}

} // namespace

std::string averageBasis(ModulusRange range) {
    return "average " + percent(range.lower) + "–" + percent(range.upper) + " %";
}

} // namespace tobu::labtest::ui
