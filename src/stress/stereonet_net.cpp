#include "stress/stereonet_net.h"

#include "shell/checked_math.h"

#include <cmath>
#include <numbers>

namespace tobu::stress {

namespace {

constexpr double kPrimitiveRadius = 200.0;
// Points 2° apart along a great circle and 5° apart around a small one.
constexpr int kGreatCircleSegments = 90; // a half turn
constexpr int kSmallCircleSegments = 72;
constexpr int kNetStep = 10; // degrees

Vector3 unitVector(const Vector3& v, const char* what) {
    const double length = std::hypot(v[0], v[1], v[2]);
    return {shell::checkedDivide(v[0], length, what), shell::checkedDivide(v[1], length, what),
            shell::checkedDivide(v[2], length, what)};
}

Vector3 combine(double a, const Vector3& u, double b, const Vector3& v) {
    return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

} // namespace

PlotPoint projectDirection(Projection projection, const Vector3& direction) {
    Vector3 d = unitVector(direction, "the axis direction");
    if (d[2] > 0.0)
        d = {-d[0], -d[1], -d[2]};
    // With v = cos of the angle from the upward vertical (v ≤ 0 here), tan(theta/2) over the
    // horizontal length is 1/(1 − v) and √2·sin(theta/2) over it is 1/√(1 − v); neither
    // divides by zero.
    const double scale = projection == Projection::EqualArea
                             ? kPrimitiveRadius / std::sqrt(1.0 - d[2])
                             : kPrimitiveRadius / (1.0 - d[2]);
    return PlotPoint{scale * d[0], -scale * d[1]};
}

Polyline greatCircle(Projection projection, const Vector3& normal) {
    const Vector3 n = unitVector(normal, "the plane's normal");
    // The strike line (horizontal, in the plane) and the dip line (in the plane, downward):
    // cos t·strike + sin t·dip stays in the lower hemisphere for t from 0 to π.
    Vector3 strike = crossProduct(n, {0.0, 0.0, 1.0});
    const bool horizontal = std::hypot(strike[0], strike[1]) < 1e-12;
    strike = horizontal ? Vector3{1.0, 0.0, 0.0} : unitVector(strike, "the strike");
    Vector3 dip = crossProduct(n, strike);
    if (dip[2] > 0.0)
        dip = {-dip[0], -dip[1], -dip[2]};
    const int segments = horizontal ? 2 * kGreatCircleSegments : kGreatCircleSegments;
    Polyline points;
    for (int k = 0; k <= segments; ++k) {
        const double t = std::numbers::pi * k / kGreatCircleSegments;
        points.push_back(
            projectDirection(projection, combine(std::cos(t), strike, std::sin(t), dip)));
    }
    return points;
}

std::vector<Polyline> polarNet(Projection projection) {
    std::vector<Polyline> net;
    for (int theta = kNetStep; theta < 90; theta += kNetStep) {
        Polyline circle;
        for (int k = 0; k <= kSmallCircleSegments; ++k)
            circle.push_back(projectAxis(projection, 360.0 * k / kSmallCircleSegments, theta));
        net.push_back(std::move(circle));
    }
    for (int phai = kNetStep; phai < 360; phai += kNetStep)
        if (phai % 90 != 0)
            net.push_back(
                {projectAxis(projection, phai, kNetStep), projectAxis(projection, phai, 90)});
    return net;
}

} // namespace tobu::stress
