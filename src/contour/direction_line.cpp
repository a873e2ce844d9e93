/*
 * Builds one direction line in double from the cell's float corners, then rounds each end to a
 * float through checkedSingle. An overflow is rethrown with the typed Line length, so the message
 * points at the field that drove it.
 */
#include "contour/direction_line.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <cmath>
#include <string>

namespace tobu::contour {

namespace {

constexpr double kPi = 3.141593;

} // namespace

Segment directionSegment(const CellCorners& cell, double angleDegrees, double lineLength,
                         double s) {
    const double cx = (static_cast<double>(cell.x1) + static_cast<double>(cell.x2)) / 2.0;
    const double cy = (static_cast<double>(cell.y1) + static_cast<double>(cell.y2)) / 2.0;
    // s converts data units to map units: a lineLength of 2 with s = 100 gives h = 100.
    const double h = s * (lineLength / 2.0);
    const double t = (kPi * angleDegrees) / 180.0;
    const double dx = std::cos(t) * h;
    const double dy = std::sin(t) * h;
    const char* what = "its end";
    try {
        // The from end takes +dy and the to end −dy, so for a positive s and angle the line runs
        // up to the right on a surface whose y runs downward.
        return {
            {shell::checkedSingle(cx - dx, what), shell::checkedSingle(cy + dy, what)},
            {shell::checkedSingle(cx + dx, what), shell::checkedSingle(cy - dy, what)},
        };
    } catch (const shell::RunTimeError& error) {
        // Told by the field the user typed; only a failure pays for the text.
        throw shell::RunTimeError(error.kind(), "a direction line of Line length " +
                                                    shell::numberToText(lineLength) +
                                                    " reaches so far that " + error.detail());
    }
}

} // namespace tobu::contour
