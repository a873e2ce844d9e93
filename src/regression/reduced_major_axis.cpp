/*
 * Fits y = a·x + b by reduced major axis over the rows of a loaded table, with an optional base-10
 * logarithm on either axis. computeReducedMajorAxis first checks both columns against the last
 * load. It then walks the rows four times through one shared point rule: once for the sums that
 * give the means, once to correct those means, once for the squared deviations, and once for the
 * product of z-values that sets the slope's sign and gives m and r. computeInterceptError reads
 * only the Singles that such a fit stored.
 */
#include "regression/reduced_major_axis.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/run_time_error.h"

#include <cmath>
#include <string>

namespace tobu::regression {

using shell::checkedDivide;
using shell::checkedFinite;
using shell::checkedSingle;

namespace {

// Parenthesised column number, appended to the details of the fit's errors.
std::string columnText(std::int16_t column) {
    return "(column " + shell::numberToText(column) + ")";
}

} // namespace

// Accepts only 1 to itemsPerLine of the last load, so cells left by an earlier, wider load cannot
// be fitted. With one column the detail ends after "1 column"; with none it ends after "0
// columns", with no range.
void requireLoadedColumn(const RmaTable& table, std::int16_t column, std::string_view which) {
    const std::size_t columns = table.itemsPerLine();
    if (column >= 1 && static_cast<std::size_t>(column) <= columns)
        return;
    const std::string count = shell::numberToText(static_cast<std::int32_t>(columns));
    throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                              std::string(which) + (which.empty() ? "column " : " column ") +
                                  shell::numberToText(column) +
                                  " does not exist: the file loaded has " + count +
                                  (columns == 1 ? " column" : " columns") +
                                  (columns > 1 ? ", 1 to " + count : std::string()));
}

RmaResult computeReducedMajorAxis(const RmaTable& table, std::size_t rows, std::int16_t cx,
                                  std::int16_t cy, bool logX, bool logY) {
    // Both columns are checked before any cell is read, x first, so a call with both wrong reports
    // the x column.
    requireLoadedColumn(table, cx, "the x");
    requireLoadedColumn(table, cy, "the y");
    const auto columnX = static_cast<std::size_t>(cx);
    const auto columnY = static_cast<std::size_t>(cy);
    // ln 10 is rounded to a float once and widened back, so every logarithm below is ln(v) divided
    // by that rounded constant, not by ln 10 in full double precision.
    const float L10 = static_cast<float>(std::log(10.0));

    // The same point rule in every pass: calls back with x′ and y′ for each used row.
    auto forEachPoint = [&](auto&& visit) {
        // A row past the loaded lines but within 10000 reads 0 from the table and enters the fit
        // as a point; a row past 10000 makes cell raise subscript out of range.
        for (std::size_t i = 1; i <= rows; ++i) {
            const float x = table.cell(i, columnX);
            const float y = table.cell(i, columnY);
            // The negated comparison also drops a NaN cell on a logged axis, and a cell of exactly
            // 0 is dropped because its logarithm is not finite.
            if ((logX && !(x > 0.0f)) || (logY && !(y > 0.0f)))
                continue;
            const double xv = logX ? std::log(static_cast<double>(x)) / static_cast<double>(L10)
                                   : static_cast<double>(x);
            const double yv = logY ? std::log(static_cast<double>(y)) / static_cast<double>(L10)
                                   : static_cast<double>(y);
            visit(xv, yv);
        }
    };

    // Every sum is a Double taken about the means, so that a large offset cannot cancel
    // the spread (x near 3e5 with a spread of 1 lost every digit in Single running sums);
    // only the results are Singles.
    RmaResult fit;
    double sumX = 0.0;
    double sumY = 0.0;
    forEachPoint([&](double x, double y) {
        ++fit.n;
        sumX += x;
        sumY += y;
    });
    const double n = static_cast<double>(fit.n);
    const std::string none = std::string("no row gives a point to fit") +
                             (logX || logY ? std::string(" (Log leaves out every row whose ") +
                                                 (logX && logY ? "x or y"
                                                  : logX       ? "x"
                                                               : "y") +
                                                 " is 0 or less)"
                                           : std::string()) +
                             ", so the mean of ";
    // With no used point both the sum and n are 0, so this is 0/0 and the detail explains why no
    // row counted; the x mean raises before the y mean is reached.
    double xMean = checkedDivide(sumX, n, none + "x");
    double yMean = checkedDivide(sumY, n, none + "y");
    // The mean of the deviations from the first means corrects their rounding: equal
    // values then deviate by exactly zero, and a spread of zero stays a division by zero.
    double shiftX = 0.0;
    double shiftY = 0.0;
    forEachPoint([&](double x, double y) {
        shiftX += x - xMean;
        shiftY += y - yMean;
    });
    // The shifts sum to about zero, and only their rounding is added back to the first means.
    xMean += shiftX / n;
    yMean += shiftY / n;
    // Only the corrected double means are used from here on; the Single copy is kept for
    // computeInterceptError.
    fit.xMean = checkedSingle(xMean, "the mean of x " + columnText(cx));

    double sumXX = 0.0;
    double sumYY = 0.0;
    forEachPoint([&](double x, double y) {
        sumXX += (x - xMean) * (x - xMean);
        sumYY += (y - yMean) * (y - yMean);
    });
    const std::string spreadX = "the spread sx of x " + columnText(cx);
    const std::string spreadY = "the spread sy of y " + columnText(cy);
    // The divisor is n, not n − 1: for x = 1 and 3 the mean is 2, sumXX is 2 and sx is 1. A sum
    // that overflowed to infinity raises here, before the square root.
    const double sx = std::sqrt(checkedFinite(sumXX, spreadX) / n);
    const double sy = std::sqrt(checkedFinite(sumYY, spreadY) / n);
    fit.sx = checkedSingle(sx, spreadX);
    fit.sy = checkedSingle(sy, spreadY);
    // For the points (1, 2) and (3, 6), sx = 1 and sy = 2, so the slope is 2 before its sign is
    // set. One point, or all x equal, leaves sx at 0 and raises division by zero with the matching
    // detail.
    double slope = checkedDivide(sy, sx,
                                 fit.n == 1 ? std::string("only one row gives a point, so the "
                                                          "slope sy/sx")
                                            : "every point has the same x " + columnText(cx) +
                                                  ", so the slope sy/sx");

    double sumZ = 0.0;
    forEachPoint([&](double x, double y) {
        const double zx = (x - xMean) / sx; // sx is not 0: the slope above divided by it
        // sy is 0 only when every y′ equals the corrected mean, so each such division is 0/0. This
        // pass runs only after sx was found nonzero, which is why all-equal x is reported before
        // all-equal y.
        const double zy = checkedDivide(y - yMean, sy,
                                        "every point has the same y " + columnText(cy) +
                                            ", so the correlation's z-value (y - ȳ)/sy");
        sumZ += zx * zy;
    });
    // For (1, 2) and (3, 6), zx and zy are −1 for the first point and 1 for the second, so sumZ is
    // 2 and m = 2/(2 − 1) = 2.
    const double m = sumZ / (n - 1.0); // n is 2 at least: one point has no spread
    fit.m = static_cast<float>(m);     // |m| ≤ n/(n − 1)
    // Only the sign of m is used here; m = 0 keeps the positive slope sy/sx.
    if (m < 0.0)
        slope = -slope;
    fit.a = checkedSingle(slope, "the slope a");
    // The intercept is computed from the double slope and means, so only the final value is
    // rounded to a Single; for the example, b = 4 − 2·2 = 0.
    fit.b = checkedSingle(yMean - slope * xMean, "the intercept b");
    // r is never negative; the direction of the fit is carried by the sign of a. For the example,
    // r = √2.
    fit.r = static_cast<float>(std::sqrt(std::fabs(m)));
    return fit;
}

std::optional<float> computeInterceptError(const RmaResult& fit) {
    const double ratio =
        checkedDivide(1.0 - static_cast<double>(fit.m), static_cast<double>(fit.n) - 2.0,
                      "the intercept error needs three points at least, and with " +
                          shell::numberToText(fit.n) + " its (1 - m)/(n - 2)");
    // For a fit of three or more points n − 2 is positive, so a negative ratio means m above 1: m
    // = 1.2 gives −0.2/(n − 2). That case returns empty rather than raising.
    if (ratio < 0.0)
        return std::nullopt;
    const double xMean = fit.xMean;
    const double sx = fit.sx;
    // The factor grows with the mean of x measured in units of its spread: x̄ = 2 and sx = 1
    // multiply by 1 + 4 = 5.
    const double error = static_cast<double>(fit.sy) * std::sqrt(ratio) *
                         (1.0 + checkedDivide(xMean * xMean, sx * sx, "the intercept error"));
    return checkedSingle(error, "the intercept error");
}

} // namespace tobu::regression
