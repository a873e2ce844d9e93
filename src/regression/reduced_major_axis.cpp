#include "regression/reduced_major_axis.h"

#include "shell/checked_math.h"
#include "shell/run_time_error.h"

#include <cmath>

namespace tobu::regression {

using shell::checkedDivide;
using shell::checkedFinite;
using shell::checkedSingle;
using shell::checkedSqrt;

namespace {

void requireColumn(std::int16_t column, const char* which) {
    if (column < 0 || column > static_cast<std::int16_t>(RmaTable::maxColumn))
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  std::string("the column of ") + which + " is outside 0 to 200");
}

} // namespace

RmaResult computeReducedMajorAxis(const RmaTable& table, std::size_t rows, std::int16_t cx,
                                  std::int16_t cy, bool logX, bool logY) {
    requireColumn(cx, "x");
    requireColumn(cy, "y");
    const auto columnX = static_cast<std::size_t>(cx);
    const auto columnY = static_cast<std::size_t>(cy);
    const float L10 = static_cast<float>(std::log(10.0));

    // The same point rule in every pass: calls back with x′ and y′ for each used row.
    auto forEachPoint = [&](auto&& visit) {
        for (std::size_t i = 1; i <= rows; ++i) {
            const float x = table.cell(i, columnX);
            const float y = table.cell(i, columnY);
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
    double xMean = checkedDivide(sumX, n, "the mean of x");
    double yMean = checkedDivide(sumY, n, "the mean of y");
    // The mean of the deviations from the first means corrects their rounding: equal
    // values then deviate by exactly zero, and a spread of zero stays a division by zero.
    double shiftX = 0.0;
    double shiftY = 0.0;
    forEachPoint([&](double x, double y) {
        shiftX += x - xMean;
        shiftY += y - yMean;
    });
    xMean += shiftX / n;
    yMean += shiftY / n;
    fit.xMean = checkedSingle(xMean, "the mean of x");

    double sumXX = 0.0;
    double sumYY = 0.0;
    forEachPoint([&](double x, double y) {
        sumXX += (x - xMean) * (x - xMean);
        sumYY += (y - yMean) * (y - yMean);
    });
    const double sx = checkedSqrt(checkedFinite(sumXX, "the sum of squares of x") / n, "sx");
    const double sy = checkedSqrt(checkedFinite(sumYY, "the sum of squares of y") / n, "sy");
    fit.sx = checkedSingle(sx, "sx");
    fit.sy = checkedSingle(sy, "sy");
    double slope = checkedDivide(sy, sx, "the slope sy/sx");

    double sumZ = 0.0;
    forEachPoint([&](double x, double y) {
        const double zx = checkedDivide(x - xMean, sx, "a z-value of x");
        const double zy = checkedDivide(y - yMean, sy, "a z-value of y");
        sumZ += zx * zy;
    });
    const double m = checkedDivide(sumZ, n - 1.0, "m = R/(n - 1)");
    fit.m = checkedSingle(m, "m");
    if (m < 0.0)
        slope = -slope;
    fit.a = checkedSingle(slope, "the slope");
    fit.b = checkedSingle(yMean - slope * xMean, "the intercept");
    fit.r = checkedSingle(std::sqrt(std::fabs(m)), "r");
    return fit;
}

std::optional<float> computeInterceptError(const RmaResult& fit) {
    const double ratio =
        checkedDivide(1.0 - static_cast<double>(fit.m), static_cast<double>(fit.n) - 2.0,
                      "(1 - m)/(n - 2) of the intercept error");
    if (ratio < 0.0)
        return std::nullopt;
    const double xMean = fit.xMean;
    const double sx = fit.sx;
    const double error =
        static_cast<double>(fit.sy) * std::sqrt(ratio) *
        (1.0 + checkedDivide(xMean * xMean, sx * sx, "the squared mean of x over sx squared"));
    return checkedSingle(error, "the intercept error");
}

} // namespace tobu::regression
