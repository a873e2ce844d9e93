#include "stress/principal_stress_3d.h"

#include "shell/checked_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tobu::stress {

namespace {

// The decimal literals the tool has always used; displayed digits depend on them.
constexpr double kPi = 3.141593;
constexpr double kDegreesPerRadian = 57.2958;
constexpr double kRightAngle = 1.5708;
constexpr double kHalfRightAngle = 0.785398;

constexpr int kMaxRotations = 100;
// A pivot no larger than this many unit round-offs of the tensor's own Frobenius norm ends
// the rotations: below that it is rounding, whatever the units the tensor was typed in.
// Rotations leave their pivot at about one unit round-off of the norm, so two are enough
// to stop, and stopping there leaves each direction off by no more than rounding over the
// gap between principal values, which double precision cannot do better than.
constexpr double kConvergedRoundoffs = 2.0;
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;
constexpr double kLarge = 1e-6; // a direction component above this may be a divisor

double finiteComponent(double x) {
    return shell::checkedFinite(x, "a stress component while rotating to principal axes");
}

// Rotates rows/columns p and q of a by the angle t and the rows p and q of v with them,
// first every row j (a_jp, a_jq), then every column i (a_pi, a_qi), each pass from the values
// the previous one left.
void rotate(Matrix3& a, Matrix3& v, std::size_t p, std::size_t q, double t) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    for (auto& row : a) {
        const double ajp = row[p];
        const double ajq = row[q];
        row[p] = finiteComponent(c * ajp + s * ajq);
        row[q] = finiteComponent(-s * ajp + c * ajq);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const double api = a[p][i];
        const double aqi = a[q][i];
        a[p][i] = finiteComponent(c * api + s * aqi);
        a[q][i] = finiteComponent(-s * api + c * aqi);
        const double vpi = v[p][i];
        const double vqi = v[q][i];
        v[p][i] = c * vpi + s * vqi;
        v[q][i] = -s * vpi + c * vqi;
    }
}

// kConvergedRoundoffs unit round-offs of √(Σ a_ij²), taken of the matrix divided by its
// largest magnitude and scaled back in an order that neither overflows for a huge tensor
// nor underflows for a tiny one.
double convergedPivot(const Matrix3& a) {
    double largest = 0.0;
    for (const auto& row : a)
        for (const double value : row)
            largest = std::max(largest, std::fabs(value));
    if (largest == 0.0)
        return 0.0;
    double sum = 0.0;
    for (const auto& row : a)
        for (const double value : row)
            sum += (value / largest) * (value / largest);
    return kConvergedRoundoffs * kUnitRoundoff * largest * std::sqrt(sum);
}

} // namespace

Matrix3 tensorMatrix(const StressTensorENV& t) {
    return Matrix3{Vector3{t.sigE, t.tauEN, t.tauVE}, Vector3{t.tauEN, t.sigN, t.tauNV},
                   Vector3{t.tauVE, t.tauNV, t.sigV}};
}

EigenSystem3 jacobiEigen3(const Matrix3& matrix) {
    Matrix3 a = matrix;
    const double converged = convergedPivot(a);
    Matrix3 v{Vector3{1.0, 0.0, 0.0}, Vector3{0.0, 1.0, 0.0}, Vector3{0.0, 0.0, 1.0}};
    EigenSystem3 result;
    constexpr std::size_t kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    while (result.rotations < kMaxRotations) {
        double largest = 0.0;
        std::size_t p = 0;
        std::size_t q = 0;
        for (const auto& pair : kPairs) {
            const double magnitude = std::fabs(a[pair[0]][pair[1]]);
            if (magnitude > largest) {
                largest = magnitude;
                p = pair[0];
                q = pair[1];
            }
        }
        // No pivot (p == q) when the off-diagonal elements are exactly zero.
        if (p == q || std::fabs(a[p][q]) <= converged) {
            result.converged = true;
            break;
        }
        const double difference = finiteComponent(a[p][p] - a[q][q]);
        const double twiceTheShear = finiteComponent(2.0 * a[p][q]);
        // Diagonal elements equal to within rounding of the pivot take the fixed angle: the
        // tangent would only say 45 degrees to the last bit, or divide by zero.
        double t = kHalfRightAngle;
        if (std::fabs(difference) > kUnitRoundoff * std::fabs(twiceTheShear))
            t = 0.5 * std::atan(twiceTheShear / difference);
        rotate(a, v, p, q, t);
        ++result.rotations;
    }
    for (std::size_t k = 0; k < 3; ++k)
        result.values[k] = a[k][k];
    result.vectors = v;
    return result;
}

AxisAngles anglesFromDirection(const Vector3& direction) {
    const auto [l0, m0, n0] = direction;
    const double length = shell::checkedSqrt(l0 * l0 + m0 * m0 + n0 * n0, "the axis length");
    double l = shell::checkedDivide(l0, length, "the axis direction");
    double m = shell::checkedDivide(m0, length, "the axis direction");
    double n = shell::checkedDivide(n0, length, "the axis direction");
    // Describe the upward end of the axis.
    if (n < 0.0) {
        l = -l;
        m = -m;
        n = -n;
    }
    const bool lLarge = std::fabs(l) > kLarge;
    const bool mLarge = std::fabs(m) > kLarge;
    const bool nLarge = std::fabs(n) > kLarge;
    double phai = kRightAngle;
    double theta = kRightAngle;
    if (lLarge && mLarge) {
        phai = std::atan(m / l);
        if (nLarge)
            theta = std::atan(l / (std::cos(phai) * n));
    } else if (lLarge) {
        phai = 0.0;
        if (nLarge)
            theta = std::atan(l / n);
    } else if (nLarge) {
        theta = std::atan(m / n);
    }
    if (theta <= 0.0) {
        phai = phai + 2.0 * kRightAngle;
        // 0 - theta rather than -theta: a vertical axis shows theta 0, never -0.
        theta = 0.0 - theta;
    }
    return AxisAngles{phai * kDegreesPerRadian, theta * kDegreesPerRadian};
}

Vector3 directionFromAngles(double phai, double theta) {
    const double p = shell::checkedFinite(kPi * phai, "the angle phai in radians") / 180.0;
    const double t = shell::checkedFinite(kPi * theta, "the angle theta in radians") / 180.0;
    return Vector3{std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)};
}

std::array<std::size_t, 3> orderEigenvalues(const std::array<double, 3>& values) {
    // Starting from the first value rather than from a large sentinel keeps the same choice
    // for every tensor and still finds a smallest value when all of them are huge.
    std::size_t smallest = 0;
    for (std::size_t k = 1; k < 3; ++k)
        if (values[k] < values[smallest])
            smallest = k;
    const std::size_t first = smallest == 0 ? 1 : 0;
    const std::size_t second = smallest == 2 ? 1 : 2;
    if (values[first] < values[second])
        return {second, first, smallest};
    return {first, second, smallest};
}

PrincipalSet computePrincipalStresses3D(const StressTensorENV& tensor) {
    const EigenSystem3 eigen = jacobiEigen3(tensorMatrix(tensor));
    const auto principal = [&eigen](std::size_t index) {
        const AxisAngles angles = anglesFromDirection(eigen.vectors[index]);
        PrincipalStress result{shell::checkedFinite(eigen.values[index], "a principal stress"),
                               angles.phai, angles.theta};
        if (result.phai < 0.0)
            result.phai += 360.0;
        return result;
    };
    const auto order = orderEigenvalues(eigen.values);
    return PrincipalSet{principal(order[0]), principal(order[1]), principal(order[2]),
                        eigen.rotations};
}

Vector3 crossProduct(const Vector3& a, const Vector3& b) {
    return Vector3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

StressTensorENV tensorFromPrincipalStresses(double s1, double s2, double s3, double phai1,
                                            double theta1, double phai2, double theta2) {
    const Vector3 d1 = directionFromAngles(phai1, theta1);
    const Vector3 d2 = directionFromAngles(phai2, theta2);
    const Vector3 d3 = crossProduct(d1, d2);
    const std::array<double, 3> values{s1, s2, s3};
    const std::array<Vector3, 3> axes{d1, d2, d3};
    const auto component = [&](std::size_t i, std::size_t j, const char* name) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 3; ++k)
            sum += values[k] * axes[k][i] * axes[k][j];
        return shell::checkedFinite(sum, name);
    };
    constexpr std::size_t e = 0;
    constexpr std::size_t n = 1;
    constexpr std::size_t v = 2;
    return StressTensorENV{component(e, e, "sigE"),  component(n, n, "sigN"),
                           component(v, v, "sigV"),  component(n, e, "tauEN"),
                           component(v, n, "tauNV"), component(e, v, "tauVE")};
}

} // namespace tobu::stress
