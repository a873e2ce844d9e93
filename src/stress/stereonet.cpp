/*
 * Draws the small stereonet of three principal axes and supplies the pieces the large picture
 * reuses: axis markers, compass labels and both projections. Points are computed in doubles, in
 * plot units where the primitive circle has radius 200, and narrowed to float only when handed to
 * the surface. The equal-angle projection uses the tool's decimal π and checks its intermediates
 * for finite values; the equal-area one uses full-precision π without checks. drawStereonet always
 * uses the equal-angle projection.
 */
#include "stress/stereonet.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace tobu::stress {

namespace {

// The decimal literal the tool has always used for π.
constexpr double kPi = 3.141593;
// Both projections map theta 90 to this radius: 200·tan 45° and 200·√2·sin 45° are both 200.
constexpr double kPrimitiveRadius = 200.0;

// Every coordinate passes through checkedSingle on its way to the surface.
float unit(double value) {
    return shell::checkedSingle(value, "a stereonet coordinate");
}

shell::PointF at(double x, double y) {
    return shell::PointF{unit(x), unit(y)};
}

void label(shell::Surface& surface, shell::PointF position, const char* text) {
    surface.setTextPosition(position);
    surface.print(text, true);
}

void drawNet(shell::Surface& surface) {
    // The small circles of theta 30 and 60 degrees (200·tan 15°, 200·tan 30°, whole units)
    // and the primitive circle.
    for (const float radius : {54.0f, 115.0f, 200.0f})
        surface.circle({0.0f, 0.0f}, radius);
    // The cross reaches 25 units beyond the primitive circle on each side.
    surface.line({-225.0f, 0.0f}, {225.0f, 0.0f}, shell::kBlack);
    surface.line({0.0f, -225.0f}, {0.0f, 225.0f}, shell::kBlack);
}

// Each name sits 20 units left of its point; with OmitStressValues only names are printed, and
// OmitAllCaptions never reaches here because drawStereonet skips the call.
void drawCaptions(shell::Surface& surface, const std::array<PlotPoint, 3>& points,
                  const std::array<double, 3>& values, CaptionMode mode) {
    constexpr std::array<const char*, 3> kNames{"S1", "S2", "S3"};
    for (std::size_t k = 0; k < 3; ++k) {
        surface.setTextPosition(at(points[k].x - 20.0, points[k].y + 20.0));
        surface.print(kNames[k], false);
        if (mode == CaptionMode::OmitStressValues)
            continue;
        // The value goes on the caption's line, a little to the right of the marker.
        surface.setTextPosition({unit(points[k].x + 60.0), surface.textPosition().y});
        // The value's y is read back from the surface after the name is printed, so it shares the
        // name's line.
        surface.print(shell::formatNumber(values[k], "###0.00"), true);
    }
}

} // namespace

// s1 gets a circle of radius 16, s2 a triangle 34 units wide with its apex 30 units from its base,
// and s3 a square 30 units wide, each around its point.
void drawAxisMarkers(shell::Surface& surface, const std::array<PlotPoint, 3>& points) {
    const auto [x1, y1] = points[0];
    surface.circle(at(x1, y1), 16.0f);
    const auto [x2, y2] = points[1];
    const shell::PointF left = at(x2 - 17.0, y2 + 10.0);
    const shell::PointF right = at(x2 + 17.0, y2 + 10.0);
    const shell::PointF apex = at(x2, y2 - 20.0);
    surface.line(left, right, shell::kBlack);
    surface.line(right, apex, shell::kBlack);
    surface.line(apex, left, shell::kBlack);
    const auto [x3, y3] = points[2];
    surface.box(at(x3 - 15.0, y3 - 15.0), at(x3 + 15.0, y3 + 15.0));
}

// ENWS prints all four letters; the other setting prints only y and x, in the places of N and E.
void drawCompassLabels(shell::Surface& surface, AxisLabels labels) {
    const bool enws = labels == AxisLabels::ENWS;
    label(surface, {-10.0f, -280.0f}, enws ? "N" : "y");
    if (enws)
        label(surface, {-5.0f, 240.0f}, "S");
    label(surface, {270.0f, -10.0f}, enws ? "E" : "x");
    if (enws)
        label(surface, {-270.0f, -10.0f}, "W");
}

// Equal-angle: rho = 200·tan(θ/2), e.g. θ 60 gives about 115.5 and θ 30 about 53.6, the radii the
// net rounds to 115 and 54.
PlotPoint stereonetPoint(double phai, double theta) {
    const double phaiRadians = shell::checkedFinite(kPi * phai, "phai in radians") / 180.0;
    const double thetaRadians = shell::checkedFinite(kPi * theta, "theta in radians") / 180.0;
    const double rho = kPrimitiveRadius * std::tan(thetaRadians / 2.0);
    return PlotPoint{shell::checkedFinite(-rho * std::cos(phaiRadians), "a stereonet x"),
                     shell::checkedFinite(rho * std::sin(phaiRadians), "a stereonet y")};
}

// Equal-area: rho = 200·√2·sin(θ/2), e.g. θ 60 gives about 141.4, larger than the equal-angle
// 115.5.
PlotPoint equalAreaPoint(double phai, double theta) {
    // A new projection, so full-precision π rather than the tool's literal.
    constexpr double degrees = std::numbers::pi / 180.0;
    const double rho = kPrimitiveRadius * std::numbers::sqrt2 * std::sin(theta * degrees / 2.0);
    return PlotPoint{-rho * std::cos(phai * degrees), rho * std::sin(phai * degrees)};
}

// Any projection other than EqualArea is drawn equal-angle.
PlotPoint projectAxis(Projection projection, double phai, double theta) {
    return projection == Projection::EqualArea ? equalAreaPoint(phai, theta)
                                               : stereonetPoint(phai, theta);
}

// Compass labels and the net go down before the markers, and captions come last unless they are
// turned off entirely.
void drawStereonet(shell::Surface& surface, const PrincipalSet& principal,
                   const PlotOptions& options) {
    const std::array<PlotPoint, 3> points{stereonetPoint(principal.s1.phai, principal.s1.theta),
                                          stereonetPoint(principal.s2.phai, principal.s2.theta),
                                          stereonetPoint(principal.s3.phai, principal.s3.theta)};
    drawCompassLabels(surface, options.axisLabels);
    drawNet(surface);
    drawAxisMarkers(surface, points);
    if (options.captionMode != CaptionMode::OmitAllCaptions)
        drawCaptions(surface, points, {principal.s1.value, principal.s2.value, principal.s3.value},
                     options.captionMode);
}

} // namespace tobu::stress
