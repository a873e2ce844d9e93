#include "regression/quadratic.h"

#include "shell/checked_math.h"

#include <cmath>
#include <limits>

namespace tobu::regression {

using shell::checkedDivide;
using shell::checkedFinite;

namespace {

// The rounding unit of a Double.
constexpr double unitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;

// How far rounding alone can move D = b² − 4ac away from the value the typed decimals
// give. Each coefficient is within unitRoundoff of what was typed, so b² within 2 units
// and 4ac within 2 (a's and c's); squaring and multiplying round once more each, and the
// difference once: at most 3 units of b², 3 of |4ac| and one of the difference, which is
// below 4·unitRoundoff·(b² + |4ac|).
double discriminantRounding(double bSquared, double fourAC) {
    return 4.0 * unitRoundoff * (bSquared + std::fabs(fourAC));
}

} // namespace

QuadraticResult solveQuadratic(double a, double b, double c) {
    const double bSquared =
        checkedFinite(std::pow(b, 2), "b squared, in the discriminant b² - 4·a·c,");
    const double fourAC =
        checkedFinite(checkedFinite(4.0 * a, "4·a, in the discriminant b² - 4·a·c,") * c,
                      "4·a·c, in the discriminant b² - 4·a·c,");
    double D = checkedFinite(bSquared - fourAC, "the discriminant b² - 4·a·c");
    // A perfect square typed in decimals (x² − 1.4x + 0.49) leaves D a rounding away from
    // zero, often below it: that is a double root, not "Can't solve.".
    if (std::fabs(D) <= discriminantRounding(bSquared, fourAC))
        D = 0.0;
    if (D < 0.0)
        return {};
    const double root = std::sqrt(D);
    const double twoA = checkedFinite(2.0 * a, "2·a, in the roots (-b ± √D)/(2·a),");
    if (a == 0.0) // no quadratic: the root formula divides by zero (or 0/0 when b ≥ 0)
        checkedDivide(root - b, twoA,
                      "a is 0, but a quadratic needs a ≠ 0: its root x1 = (√D - b)/(2·a)");

    QuadraticResult result;
    result.solvable = true;
    if (D == 0.0) {
        const double x = checkedDivide(-b, twoA, "the double root -b/(2·a)") + 0.0;
        result.x1 = x;
        result.x2 = x;
        return result;
    }
    // The root whose formula adds b and √D of the same sign loses nothing to cancellation;
    // the other follows from x1·x2 = c/a. For b ≥ 0 that first root is x2 = (−b − √D)/(2a),
    // otherwise x1 = (√D − b)/(2a): x1 keeps taking +√D whatever the method.
    const double q = -0.5 * (b >= 0.0 ? b + root : b - root);
    const double first = checkedDivide(q, a, "a root");
    // + 0.0: a zero root shows as 0, never as -0.
    const double second = checkedDivide(c, q, "a root") + 0.0;
    result.x1 = b >= 0.0 ? second : first;
    result.x2 = b >= 0.0 ? first : second;
    return result;
}

} // namespace tobu::regression
