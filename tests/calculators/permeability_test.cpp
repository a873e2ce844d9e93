/*
 * Checks computePermeability directly, with arguments in the order viscosity, flow rate, dp, dx,
 * diameter, as the window tests fill Text1 to Text5. Known results are compared at Single
 * precision and through the shell's number text, and each degenerate input is checked for the
 * error kind it raises.
 */
#include "calculators/permeability.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tobu::calculators {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

// A value as a Single shows it: rounded to 7 significant digits.
double sevenDigits(double value) {
    // scale moves the first significant digit to the millions place. For 3.777277e-16,
    // floor(log10) is -16, so scale is 1e22 and the rounded product is 3777277. A zero value would
    // make log10 minus infinity, so only nonzero values are passed in.
    const double scale = std::pow(10.0, 6.0 - std::floor(std::log10(std::fabs(value))));
    return std::round(value * scale) / scale;
}

TEST(Permeability, DefaultViscosityExample) {
    const float k = computePermeability(0.890e-3f, 1.0f, 1.0f, 5.0f, 5.0f);
    EXPECT_EQ(sevenDigits(k), sevenDigits(3.777277e-16));
    EXPECT_EQ(shell::numberToText(k), "3.777277E-16");
}

// Ten times the flow, with twice the dp and twice the dx (10 against 5), scales k by 10·2/2 = 10.
TEST(Permeability, TenTimesTheFlowTwiceDpAndDxIsTenTimesK) {
    const float k = computePermeability(0.890e-3f, 10.0f, 2.0f, 10.0f, 5.0f);
    EXPECT_EQ(shell::numberToText(k), "3.777277E-15");
}

TEST(Permeability, ZeroPressureDifferenceOrDiameterFails) {
    EXPECT_EQ(errorKindOf([] { computePermeability(0.890e-3f, 1, 0, 5, 5); }),
              ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { computePermeability(0.890e-3f, 1, 1, 5, 0); }),
              ErrorKind::DivisionByZero);
    // When the numerator is zero as well, the 0/0 is reported as an overflow, not as a division by
    // zero.
    EXPECT_EQ(errorKindOf([] { computePermeability(0.890e-3f, 0, 0, 5, 5); }), ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([] { computePermeability(0.890e-3f, 0, 1, 5, 0); }), ErrorKind::Overflow);
}

TEST(Permeability, ZeroFlowIsZeroPermeability) {
    EXPECT_EQ(computePermeability(0.890e-3f, 0, 1, 5, 5), 0.0f);
}

TEST(Permeability, AnIntermediateTooLargeForASingleIsAnOverflow) {
    // 1e33 MPa is 1e39 Pa, which is past the largest Single of about 3.4e38.
    EXPECT_EQ(errorKindOf([] { computePermeability(0.890e-3f, 1, 1e33f, 5, 5); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::calculators
