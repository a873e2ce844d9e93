#include "calculators/cohesion_friction.h"

#include "shell/checked_math.h"

#include <cmath>

namespace tobu::calculators {

using shell::checkedDivide;
using shell::checkedSingle;
using shell::checkedSqrt;

namespace {

constexpr double pi = 3.141593;

} // namespace

CohesionFriction computeCohesionFriction(float qu, float slope) {
    const double k = slope;
    const float s =
        checkedSingle(checkedDivide(k - 1.0, k + 1.0, "(slope - 1)/(slope + 1)"), "sin φ");
    const double sinPhi = s;
    // arcsin through the arctangent, as the envelope formula has always been evaluated.
    const double cosine = checkedSqrt(-sinPhi * sinPhi + 1.0, "√(1 - sin²φ)");
    const float phi = checkedSingle(std::atan(checkedDivide(sinPhi, cosine, "sin φ/cos φ")), "φ");
    const double angle = phi;

    CohesionFriction result;
    result.cohesion =
        checkedSingle(checkedDivide(static_cast<double>(qu) * (1.0 - std::sin(angle)),
                                    2.0 * std::cos(angle), "qu·(1 - sin φ)/(2·cos φ)"),
                      "the cohesion");
    result.frictionAngleDegrees = angle * 180.0 / pi;
    return result;
}

} // namespace tobu::calculators
