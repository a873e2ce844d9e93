/*
 * Finds the z range of the table's rows and turns it into classes of equal width, whose index
 * colours each map cell. computeZRange feeds makeZClasses, whose ZClasses then serves
 * checkedClassOf, the fallback that names whichever step fails when the header's inline quick path
 * declines a value.
 */
#include "contour/z_classes.h"

#include "contour/contour_table.h"
#include "shell/checked_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace tobu::contour {

namespace {

constexpr float kRangeStart = 1e30f;
constexpr double kWidening = 0.5;

} // namespace

ZRange computeZRange(const shell::NumericTable& table, std::size_t rows, std::int16_t zColumn) {
    const ColumnReader zs(table, checkedColumn(zColumn, "the z column"));
    float zmin = kRangeStart;
    float zmax = -kRangeStart;
    // With rows 0 the limits stay at 1e30 and −1e30; being unequal, they are not widened.
    if (rows > 0) {
        // The first row sets the limits, the others widen them; rows past the table read 0.
        zmin = zs.at(0);
        zmax = zmin;
        const auto widen = [&](float z) {
            zmin = z < zmin ? z : zmin;
            zmax = z > zmax ? z : zmax;
        };
        const std::size_t inTable = std::min(rows, table.lineCount());
        for (std::size_t r = 1; r < inTable; ++r)
            widen(zs.inTable(r));
        // Rows past the table add a single 0; on an empty table the first row, read by at(0),
        // already stands for them, so a count of 1 adds nothing here.
        if (rows > std::max<std::size_t>(inTable, 1))
            widen(0.0f);
    }
    ZRange range{zmin, zmax, false};
    // Example: every z is 3, so the range becomes 2.5 to 3.5 and widened is set.
    if (zmin == zmax) {
        range.zmax = static_cast<double>(zmax) + kWidening;
        range.zmin = static_cast<double>(zmin) - kWidening;
        range.widened = true;
    }
    return range;
}

ZClasses makeZClasses(double zmin, double zmax, std::int16_t division, bool singleDifference) {
    const double span = shell::checkedFinite(zmax - zmin, "the z range Max − Min");
    ZClasses classes;
    classes.zmin = zmin;
    classes.zmax = zmax;
    classes.division = division;
    classes.w = shell::checkedDivide(span, division,
                                     "Division is 0, so the class width (Max - Min)/Division");
    classes.singleDifference = singleDifference;
    return classes;
}

int checkedClassOf(float z, const ZClasses& classes) {
    // Literals: a map classes every one of its cells.
    const char* what = classes.w == 0.0
                           ? "Max and Min are equal, so the classes have no width and the class "
                             "of a z value, (z - Min)/class width,"
                           : "the class of a z value, (z - Min)/class width,";
    const double difference =
        classes.singleDifference
            ? static_cast<double>(shell::checkedSingle(
                  static_cast<double>(z) - static_cast<double>(static_cast<float>(classes.zmin)),
                  what))
            : shell::checkedFinite(static_cast<double>(z) - classes.zmin, what);
    // Example: zmin 0 and w 1; z 2.7 gives class 2, and z −0.3 floors to −1.
    const double k = std::floor(shell::checkedDivide(difference, classes.w, what));
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Beyond int the class saturates, and colourIndexOf clamps to 0..9 anyway.
    if (k <= lowest)
        return std::numeric_limits<int>::min();
    if (k >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(k);
}

} // namespace tobu::contour
