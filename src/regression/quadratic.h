#pragma once
// Real roots of a·x² + b·x + c = 0 in double precision, with D = b² − (4·a)·c and x1 always
// the root (√D − b)/(2·a): for a > 0 x1 is the larger root, for a < 0 the smaller. The roots
// are computed without cancellation (the one that adds b and √D of the same sign, the
// other as c over it), and a D within the rounding of b² and 4ac counts as zero: a double
// root.

#include <optional>

namespace tobu::regression {

struct QuadraticResult {
    bool solvable = false;      // D ≥ 0; D = 0 gives two equal roots, −b/(2·a)
    std::optional<double> x1{}; // (√D − b)/(2·a); unset when not solvable
    std::optional<double> x2{}; // (−b − √D)/(2·a); unset when not solvable
};

// Errors (RunTimeError): a = 0 divides by 2·a = 0, division by zero when b < 0 and
// overflow (0/0) when b ≥ 0, raised before any root is returned; a term or a root that
// does not fit a Double, overflow.
QuadraticResult solveQuadratic(double a, double b, double c);

} // namespace tobu::regression
