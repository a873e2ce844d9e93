#include "calculators/permeability.h"

#include "shell/checked_math.h"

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
    const float q = checkedSingle(wide(flowRate) * 1e-6 / 60.0, "the flow rate in m^3/s");
    const float pressure = checkedSingle(wide(dp) * 1e6, "dp in Pa");
    const float length = checkedSingle(wide(dx) / 100.0, "dx in m");
    const float d = checkedSingle(wide(diameter) / 100.0, "the diameter in m");
    const float r = checkedSingle(wide(d) / 2.0, "the radius in m");
    const float area = checkedSingle(pi * wide(r) * wide(r), "the cross-section");
    // Left to right, as Darcy's law is written: μ·q·L / Δp / A.
    const double numerator = wide(viscosity) * wide(q) * wide(length);
    const double perPressure = checkedDivide(numerator, wide(pressure), "μ·q·L/dp");
    return checkedSingle(checkedDivide(perPressure, wide(area), "μ·q·L/dp/A"), "the permeability");
}

} // namespace tobu::calculators
