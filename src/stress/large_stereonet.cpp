/*
 * Draws the large stereonet onto a Surface. drawLargeStereonet projects the three principal axes
 * once with the chosen projection, then adds the net, frame, great circles, markers, captions,
 * compass labels and the projection's name, each later item over the earlier ones. Markers and
 * compass labels come from stereonet.h, so both stereonet sizes share their symbols and positions.
 */
#include "stress/large_stereonet.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "stress/stereonet_net.h"

#include <array>
#include <cstddef>

namespace tobu::stress {

namespace {

shell::PointF at(const PlotPoint& point) {
    return {shell::checkedSingle(point.x, "a stereonet coordinate"),
            shell::checkedSingle(point.y, "a stereonet coordinate")};
}

// Joins each pair of consecutive points with a straight segment; a polyline of fewer than two
// points draws nothing.
void drawPolyline(shell::Surface& surface, const Polyline& points, shell::Rgb colour) {
    for (std::size_t k = 1; k < points.size(); ++k)
        surface.line(at(points[k - 1]), at(points[k]), colour);
}

} // namespace

void drawLargeStereonet(shell::Surface& surface, const PrincipalSet& principal,
                        const LargeStereonetOptions& options) {
    const std::array<const PrincipalStress*, 3> axes{&principal.s1, &principal.s2, &principal.s3};
    std::array<PlotPoint, 3> points;
    // Markers and captions follow the selected projection, so an equal-area picture places the
    // axes differently from the small equal-angle plot.
    for (std::size_t k = 0; k < 3; ++k)
        points[k] = projectAxis(options.projection, axes[k]->phai, axes[k]->theta);
    if (options.net)
        for (const Polyline& curve : polarNet(options.projection))
            drawPolyline(surface, curve, kNetColour);
    // The primitive circle of radius 200 and a cross reaching 25 units beyond it, drawn after the
    // net so they lie over its grey lines.
    surface.circle({0.0f, 0.0f}, 200.0f);
    surface.line({-225.0f, 0.0f}, {225.0f, 0.0f}, shell::kBlack);
    surface.line({0.0f, -225.0f}, {0.0f, 225.0f}, shell::kBlack);
    if (options.greatCircles)
        for (const PrincipalStress* axis : axes)
            drawPolyline(
                surface,
                greatCircle(options.projection, directionFromAngles(axis->phai, axis->theta)),
                kGreatCircleColour);
    drawAxisMarkers(surface, points);
    // Name and value in one caption right of each marker: the font does not grow with the net.
    constexpr const char* kNames[] = {"S1 ", "S2 ", "S3 "};
    for (std::size_t k = 0; k < 3; ++k) {
        // 22 units right of the axis point keeps the caption clear of the markers, which reach at
        // most 17 units sideways.
        surface.setTextPosition(at({points[k].x + 22.0, points[k].y + 4.0}));
        surface.print(kNames[k] + shell::formatNumber(axes[k]->value, "###0.00"), true);
    }
    drawCompassLabels(surface, AxisLabels::ENWS);
    surface.setTextPosition({-290.0f, 268.0f});
    surface.print(options.projection == Projection::EqualArea ? "Equal area, lower hemisphere"
                                                              : "Equal angle, lower hemisphere",
                  true);
}

} // namespace tobu::stress
