#include "regression/reduced_major_axis.h"

#include "shell/checked_math.h"
#include "shell/run_time_error.h"

#include <cmath>

namespace tobu::regression {

using shell::checkedDivide;
using shell::checkedSingle;
using shell::checkedSqrt;

namespace {

void requireColumn(std::int16_t column, const char* which) {
    if (column < 0 || column > static_cast<std::int16_t>(RmaTable::maxColumn))
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  std::string("the column of ") + which + " is outside 0 to 200");
}

// Adds a double term to a float accumulator: the sum is rounded where it is stored.
void accumulate(float& sum, double term, const char* what) {
    sum = checkedSingle(static_cast<double>(sum) + term, what);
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

    RmaResult fit;
    float sumX = 0.0f;
    float sumY = 0.0f;
    forEachPoint([&](double x, double y) {
        ++fit.n;
        accumulate(sumX, x, "the sum of x");
        accumulate(sumY, y, "the sum of y");
    });
    const double n = static_cast<double>(fit.n);
    fit.xMean = checkedSingle(checkedDivide(sumX, n, "the mean of x"), "the mean of x");
    const float yMean = checkedSingle(checkedDivide(sumY, n, "the mean of y"), "the mean of y");

    float sumXX = 0.0f;
    float sumYY = 0.0f;
    forEachPoint([&](double x, double y) {
        const double dx = x - static_cast<double>(fit.xMean);
        const double dy = y - static_cast<double>(yMean);
        accumulate(sumXX, dx * dx, "the sum of squares of x");
        accumulate(sumYY, dy * dy, "the sum of squares of y");
    });
    fit.sx = checkedSingle(checkedSqrt(static_cast<double>(sumXX) / n, "sx"), "sx");
    fit.sy = checkedSingle(checkedSqrt(static_cast<double>(sumYY) / n, "sy"), "sy");
    fit.a = checkedSingle(checkedDivide(fit.sy, fit.sx, "the slope sy/sx"), "the slope");

    float sumZ = 0.0f;
    forEachPoint([&](double x, double y) {
        const float zx = checkedSingle(
            checkedDivide(x - static_cast<double>(fit.xMean), fit.sx, "a z-value of x"),
            "a z-value of x");
        const float zy =
            checkedSingle(checkedDivide(y - static_cast<double>(yMean), fit.sy, "a z-value of y"),
                          "a z-value of y");
        accumulate(sumZ, static_cast<double>(zx) * static_cast<double>(zy), "the sum of zx·zy");
    });
    fit.m = checkedSingle(checkedDivide(sumZ, n - 1.0, "m = R/(n - 1)"), "m");
    if (fit.m < 0.0f)
        fit.a = -fit.a;
    fit.b = checkedSingle(static_cast<double>(yMean) -
                              static_cast<double>(fit.a) * static_cast<double>(fit.xMean),
                          "the intercept");
    fit.r = static_cast<float>(std::sqrt(std::fabs(static_cast<double>(fit.m))));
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
