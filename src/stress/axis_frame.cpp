#include "stress/axis_frame.h"

#include "shell/checked_math.h"

#include <cmath>
#include <cstddef>

namespace tobu::stress {

namespace {

// The decimal literal the tool has always used for π; displayed digits depend on it.
constexpr double kPi = 3.141593;

// A cosine above this between x and y counts as not perpendicular (about 0.57°).
constexpr double kPerpendicularCosine = 0.01;

double dot(const Vector3& a, const Vector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

using Tensor = std::array<Vector3, 3>;

// Σ_i Σ_j a_i·S_ij·b_j, in that order.
double project(const Vector3& a, const Tensor& s, const Vector3& b, const char* name) {
    double sum = 0.0;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            sum += a[i] * s[i][j] * b[j];
    return shell::checkedFinite(sum, name);
}

} // namespace

AxisFrame buildAxisFrame(double phaiX, double thetaX, double phaiY, double thetaY) {
    AxisFrame frame;
    frame.x = directionFromAngles(phaiX, thetaX);
    frame.y = directionFromAngles(phaiY, thetaY);
    frame.z = crossProduct(frame.x, frame.y);
    frame.perpendicular = !(std::fabs(dot(frame.x, frame.y)) > kPerpendicularCosine);
    return frame;
}

StressTensorXYZ transformToXYZ(const StressTensorENV& tensor, const AxisFrame& frame) {
    const Tensor s = tensorMatrix(tensor);
    const Vector3& x = frame.x;
    const Vector3& y = frame.y;
    const Vector3& z = frame.z;
    return StressTensorXYZ{project(x, s, x, "sigx"),  project(y, s, y, "sigy"),
                           project(z, s, z, "sigz"),  project(y, s, x, "tauxy"),
                           project(z, s, y, "tauyz"), project(x, s, z, "tauzx")};
}

StressTensorENV transformToENV(const StressTensorXYZ& t, const AxisFrame& frame) {
    const Tensor s{Vector3{t.sigx, t.tauxy, t.tauzx}, Vector3{t.tauxy, t.sigy, t.tauyz},
                   Vector3{t.tauzx, t.tauyz, t.sigz}};
    // Row i of T holds the E-N-V component i of x, y and z, so S_ij = Σ_a Σ_b a_i·S'_ab·b_j
    // is row i of T against S' against row j of T.
    const Tensor rows{Vector3{frame.x[0], frame.y[0], frame.z[0]},
                      Vector3{frame.x[1], frame.y[1], frame.z[1]},
                      Vector3{frame.x[2], frame.y[2], frame.z[2]}};
    constexpr std::size_t e = 0;
    constexpr std::size_t n = 1;
    constexpr std::size_t v = 2;
    return StressTensorENV{
        project(rows[e], s, rows[e], "sigE"),  project(rows[n], s, rows[n], "sigN"),
        project(rows[v], s, rows[v], "sigV"),  project(rows[n], s, rows[e], "tauEN"),
        project(rows[v], s, rows[n], "tauNV"), project(rows[e], s, rows[v], "tauVE")};
}

PlanePrincipalEN computePlanePrincipalEN(double sigE, double sigN, double tauEN) {
    const double d = shell::checkedFinite(sigE - sigN, "sigE - sigN");
    double alpha = 0.0;
    if (d == 0.0) {
        if (tauEN > 0.0)
            alpha = kPi / 4.0;
        else if (tauEN < 0.0)
            alpha = -kPi / 4.0;
    } else {
        alpha = 0.5 * std::atan(shell::checkedDivide(2.0 * tauEN, d, "2 tauEN / (sigE - sigN)"));
        if (d < 0.0)
            alpha = alpha + kPi / 2.0;
    }
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    PlanePrincipalEN result;
    result.s1 = shell::checkedFinite(sigE * (c * c) + sigN * (s * s) + 2.0 * tauEN * c * s,
                                     "s1 in the E-N plane");
    result.s2 = shell::checkedFinite(sigE * (s * s) + sigN * (c * c) - 2.0 * tauEN * c * s,
                                     "s2 in the E-N plane");
    result.alpha = 180.0 * alpha / kPi;
    if (result.alpha >= 90.0)
        result.alpha = result.alpha - 180.0;
    return result;
}

} // namespace tobu::stress
