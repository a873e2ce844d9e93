#pragma once
// The z range of the data and the ten value classes the map colours.

#include "shell/checked_math.h"
#include "shell/numeric_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <cstddef>
#include <cstdint>

namespace tobu::contour {

struct ZRange {
    double zmin = 0.0; // the found Singles, or Doubles after widening
    double zmax = 0.0;
    bool widened = false; // the data was flat: zmin − 0.5 and zmax + 0.5
};

// The smallest and largest z over rows 1..rows (the first row sets both, so data beyond
// ±1e30 is found as it is). A flat range is widened by 0.5 each way, in double precision.
// A column outside 0..50 raises subscript out of range.
ZRange computeZRange(const shell::NumericTable& table, std::size_t rows, std::int16_t zColumn);

struct ZClasses {
    double zmin = 0.0;
    double zmax = 0.0;
    std::int16_t division = 10;
    double w = 0.0; // class width (zmax − zmin) / division
    // zmin is a Single of the file, so z − zmin is formed in single precision.
    bool singleDifference = false;
};

// w = (zmax − zmin) / division in double precision. A difference that is not finite
// raises overflow; a division of 0 raises division by zero (or overflow for 0/0). A zero
// width is allowed here: classOf then fails on the first value it meets, as the division
// by zero it is.
ZClasses makeZClasses(double zmin, double zmax, std::int16_t division, bool singleDifference);

// k = floor((z − zmin) / w). z − zmin is formed in single precision when singleDifference
// is set (overflow when it does not fit a Single), else in double; the division and the
// floor are in double. w = 0 raises division by zero, or overflow when z = zmin (0/0); a
// quotient that is not finite raises overflow. Classes beyond the range of int saturate,
// which changes no colour.
int checkedClassOf(float z, const ZClasses& classes);

// (z − zmin) / w as checkedClassOf forms it, inline for a map's million values, or nothing
// where a step may fail (a zero width, a difference that may not fit a Single), which the
// checked way then names.
inline std::optional<double> quickQuotient(float z, const ZClasses& classes) {
    const double difference =
        classes.singleDifference
            ? static_cast<double>(z) - static_cast<double>(static_cast<float>(classes.zmin))
            : static_cast<double>(z) - classes.zmin;
    if (classes.w == 0.0 || !(std::fabs(difference) < shell::kSingleLimit))
        return std::nullopt;
    return (classes.singleDifference ? static_cast<double>(static_cast<float>(difference))
                                     : difference) /
           classes.w;
}

// The same, inline: one subtraction, one division and a floor unless a step may fail.
inline int classOf(float z, const ZClasses& classes) {
    if (const std::optional<double> quotient = quickQuotient(z, classes)) {
        const double k = std::floor(*quotient);
        constexpr double lowest = std::numeric_limits<int>::min();
        constexpr double highest = std::numeric_limits<int>::max();
        if (k > lowest && k < highest)
            return static_cast<int>(k);
    }
    return checkedClassOf(z, classes);
}

// The class held to 0..kTopClass, the index of its colour (classes below 0 take the colour of
// 0, those above the top one its colour), as classOf finds it but without the floor: once
// held, truncating a quotient within ±2^31 gives what its floor gives (one in (−1, 0)
// truncates to 0 and floors to −1, and both hold to 0).
inline constexpr int kTopClass = 9;
// kNoQuickIndex where a step may fail or the quotient lies beyond ±2^31: a plain number, which
// a map's loop over a million values keeps in a register.
inline constexpr int kNoQuickIndex = -1;
inline int quickColourIndex(float z, const ZClasses& classes) {
    const std::optional<double> quotient = quickQuotient(z, classes);
    if (!quotient || !(std::fabs(*quotient) < 0x1p31))
        return kNoQuickIndex;
    return std::clamp(static_cast<int>(*quotient), 0, kTopClass);
}
inline int colourIndexOf(float z, const ZClasses& classes) {
    if (const int quick = quickColourIndex(z, classes); quick != kNoQuickIndex)
        return quick;
    return std::clamp(checkedClassOf(z, classes), 0, kTopClass);
}

} // namespace tobu::contour
