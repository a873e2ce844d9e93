/*
 * Turns each typed value into SI units one step at a time: each step widens the stored floats to
 * double, computes, then rounds back to a float through checkedSingle, which raises an error
 * naming the step when the result does not fit. Darcy's law then runs on these stored floats, and
 * each of its divisions is checked, so a zero dp or a zero cross-section fails with a message
 * about the field the user typed.
 */
#include "calculators/permeability.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"

#include <string>

namespace tobu::calculators {

using shell::checkedDivide;
using shell::checkedSingle;

namespace {

constexpr double pi = 3.141593;

double wide(float value) {
    return static_cast<double>(value);
}

} // namespace

float computePermeability(float viscosity, float flowRate, float dp, float dx, float diameter) {
    const float q =
        checkedSingle(wide(flowRate) * 1e-6 / 60.0, "the flow rate in ml/min, converted to m^3/s,");
    const float pressure = checkedSingle(wide(dp) * 1e6, "dp in MPa, converted to Pa,");
    const float length = checkedSingle(wide(dx) / 100.0, "dx in cm, converted to m,");
    const float d = checkedSingle(wide(diameter) / 100.0, "the diameter in cm, converted to m,");
    const float r = checkedSingle(wide(d) / 2.0, "the radius");
    const float area = checkedSingle(pi * wide(r) * wide(r), "the cross-section of the specimen");
    // Left to right, as Darcy's law is written: μ·q·L / Δp / A. Its divisions fail on what
    // the user typed: a dp of 0, or a diameter whose cross-section is 0.
    const std::string law = "Darcy's law k = μ·q·L/(A·dp)";
    // μ·q·L in double, so it only overflows if the divisions that follow fail to bring it back
    // into a float's range.
    const double numerator = wide(viscosity) * wide(q) * wide(length);
    const double perPressure =
        checkedDivide(numerator, wide(pressure), "dp in MPa is 0, and " + law);
    // A nonzero diameter so small that π·r² is stored as 0 is quoted with its typed value, so the
    // user sees which entry caused it.
    const std::string noArea =
        diameter == 0.0f ? "the diameter in cm is 0, and " + law
                         : "the diameter in cm, " + shell::numberToText(diameter) +
                               ", gives a cross-section that rounds to 0 as a Single, and " + law;
    return checkedSingle(checkedDivide(perPressure, wide(area), noArea), "the permeability");
}

} // namespace tobu::calculators
