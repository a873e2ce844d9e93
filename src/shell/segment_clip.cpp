#include "shell/segment_clip.h"

#include <algorithm>
#include <cmath>

namespace tobu::shell {

std::optional<SegmentD> clipSegment(SegmentD segment, RectD r) {
    const PointD a = segment.from;
    const PointD b = segment.to;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    // The segment as m + s·h for s in [−1, 1], about its midpoint: a line drawn through a
    // point of the picture with ends far beyond it keeps its digits near the picture, where
    // a parametrisation from one far end would cancel them away.
    const PointD m{a.x / 2 + b.x / 2, a.y / 2 + b.y / 2};
    const PointD h{b.x / 2 - a.x / 2, b.y / 2 - a.y / 2};
    double enter = -1.0;
    double leave = 1.0;
    // Each edge as p·s ≤ q: p < 0 where the segment comes in across it, p > 0 where it leaves.
    const double p[4] = {-h.x, h.x, -h.y, h.y};
    const double q[4] = {m.x - r.left, r.right - m.x, m.y - r.top, r.bottom - m.y};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return std::nullopt; // parallel to the edge and outside it
            continue;
        }
        const double s = q[edge] / p[edge];
        if (p[edge] < 0.0) {
            if (s > leave)
                return std::nullopt;
            enter = std::max(enter, s);
        } else {
            if (s < enter)
                return std::nullopt;
            leave = std::min(leave, s);
        }
    }
    const PointD from = enter == -1.0 ? a : PointD{m.x + enter * h.x, m.y + enter * h.y};
    const PointD to = leave == 1.0 ? b : PointD{m.x + leave * h.x, m.y + leave * h.y};
    return SegmentD{from, to};
}

} // namespace tobu::shell
