#pragma once
// Cutting a straight segment to a rectangle. A drawing surface hands its rasteriser only the
// part of a line it can show: a line whose ends lie billions of pixels away (a huge line
// length) would otherwise overflow the rasteriser's fixed-point coordinates and vanish.

#include <optional>

namespace tobu::shell {

struct PointD {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

struct SegmentD {
    PointD from;
    PointD to;
    friend bool operator==(const SegmentD&, const SegmentD&) = default;
};

struct RectD {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The part of the segment inside the rectangle (edges included), ends in the segment's own
// order; nullopt when none of it is inside. A segment already inside comes back unchanged,
// bit for bit. Ends that are not finite give nullopt. (Liang–Barsky parametric clipping, about
// the midpoint.)
std::optional<SegmentD> clipSegment(SegmentD segment, RectD rectangle);

} // namespace tobu::shell
