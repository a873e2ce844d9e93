#pragma once
// Reduced major axis regression of one table column on another, y = a·x + b: the slope is
// the ratio of the standard deviations (divisor n) with the sign of the correlation.
//
// Every sum is a Double taken about the means (the means from a first pass, corrected by
// the mean deviation from them in a second), so a large offset cannot cancel a small
// spread. The results (and the mean of x, sx and sy that the intercept error needs) are
// kept as 32-bit floats, and that rounding decides the printed digits. Logarithms are
// ln(v)/L10 in double with L10 = ln 10 held as a float.

#include "regression/rma_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tobu::regression {

struct RmaResult {
    float a = 0.0f; // slope
    float b = 0.0f; // intercept
    float r = 0.0f; // √|m|, shown as r
    float m = 0.0f; // Σ zx·zy / (n − 1); up to n/(n − 1) in magnitude
    // What the intercept error needs.
    std::int32_t n = 0; // points used
    float xMean = 0.0f;
    float sx = 0.0f;
    float sy = 0.0f;
};

// A column of the last load, 1 to its items per line; any other number (column 0, one past
// the file's width, even where an earlier load left cells) is subscript out of range,
// saying that the column does not exist and how many the file has. which ("the x") opens
// the detail; empty when the caller names the column's field itself.
void requireLoadedColumn(const RmaTable& table, std::int16_t column, std::string_view which);

// Fits column cy against column cx over rows 1..rows. With logX (logY) a row whose x (y)
// is not above 0 is left out of every sum and of n.
// Errors (RunTimeError), each detail saying what the data lack: a column that the last
// load did not fill (requireLoadedColumn) or rows past 10000, subscript out of range; no
// usable point, overflow (0/0); all x′ equal (or one point), division by zero, or overflow
// when all y′ are equal too; all y′ equal, overflow; a result that does not fit a float,
// overflow.
RmaResult computeReducedMajorAxis(const RmaTable& table, std::size_t rows, std::int16_t cx,
                                  std::int16_t cy, bool logX, bool logY);

// sy·√((1 − m)/(n − 2))·(1 + x̄²/sx²), as a float. Kept apart from the fit because two
// points give a, b and r but divide by zero here: the caller shows the fit first.
// Empty when m > 1, where the square root has no real value.
// Errors (RunTimeError): n = 2, division by zero; a value that does not fit, overflow.
std::optional<float> computeInterceptError(const RmaResult& fit);

} // namespace tobu::regression
