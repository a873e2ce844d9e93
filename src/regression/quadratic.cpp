#include "regression/quadratic.h"

#include "shell/checked_math.h"

#include <cmath>

namespace tobu::regression {

using shell::checkedDivide;
using shell::checkedFinite;

QuadraticResult solveQuadratic(double a, double b, double c) {
    const double bSquared = checkedFinite(std::pow(b, 2), "b^2");
    const double fourAC = checkedFinite(checkedFinite(4.0 * a, "4·a") * c, "4·a·c");
    const double D = checkedFinite(bSquared - fourAC, "the discriminant");
    if (D < 0.0)
        return {};
    const double root = std::sqrt(D);
    const double twoA = checkedFinite(2.0 * a, "2·a");
    QuadraticResult result;
    result.solvable = true;
    result.x1 = checkedDivide(root - b, twoA, "x1 = (√D - b)/(2·a)");
    result.x2 = checkedDivide(-b - root, twoA, "x2 = (-b - √D)/(2·a)");
    return result;
}

} // namespace tobu::regression
