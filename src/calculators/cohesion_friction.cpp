#include "calculators/cohesion_friction.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <cmath>
#include <string>

namespace tobu::calculators {

using shell::checkedDivide;
using shell::checkedSingle;
using shell::checkedSqrt;
using shell::ErrorKind;
using shell::RunTimeError;

namespace {

constexpr double pi = 3.141593;

// A slope that has no friction angle, told by what the user typed: what is wrong with the
// value, then what the envelope formula makes of it.
[[noreturn]] void noAngle(ErrorKind kind, float slope, const std::string& consequence) {
    const std::string value = shell::numberToText(slope);
    const std::string wrong = slope < 0.0f ? value + " is negative, but the slope must be positive"
                              : slope == 0.0f
                                  ? value + " is not positive, but the slope must be positive"
                                  : value + " is too large";
    throw RunTimeError(kind, wrong + ": " + consequence);
}

} // namespace

float frictionSine(float slope) {
    const double k = slope;
    if (k + 1.0 == 0.0)
        noAngle(ErrorKind::DivisionByZero, slope,
                "sin φ = (slope - 1)/(slope + 1) divides by zero");
    // |k + 1| is at least a float's spacing near −1, so s stays well inside a float's range.
    const auto s = static_cast<float>((k - 1.0) / (k + 1.0));
    const double sinPhi = s;
    const double square = sinPhi * sinPhi; // exact: a float squared fits a double
    if (square > 1.0)
        noAngle(ErrorKind::InvalidCall, slope,
                "sin φ = (slope - 1)/(slope + 1) would be " + shell::numberToText(s) +
                    ", beyond the ±1 of any sine");
    if (square == 1.0)
        noAngle(ErrorKind::DivisionByZero, slope,
                std::string(slope > 0.0f ? "sin φ = (slope - 1)/(slope + 1) rounds to 1 as a Single"
                                         : "sin φ = (slope - 1)/(slope + 1) would be " +
                                               shell::numberToText(s)) +
                    ", a friction angle of " + (s > 0.0f ? "90°" : "-90°") +
                    ", whose tangent sin φ/cos φ divides by zero");
    return s;
}

CohesionFriction cohesionFrictionOfSine(float qu, float sinPhiSingle) {
    const double sinPhi = sinPhiSingle;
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

CohesionFriction computeCohesionFriction(float qu, float slope) {
    return cohesionFrictionOfSine(qu, frictionSine(slope));
}

} // namespace tobu::calculators
