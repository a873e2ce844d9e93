/*
 * Wraps GSL's ordinary least-squares line and its error estimate. fitLine fills the LineFit that
 * lineAt later reads, so a band comes only from a fit of more than two points.
 */
#include "strength/line_fit.h"
#include "shell/gsl_status.h"

#include "shell/run_time_error.h"
#include "strength/estimate.h"

#include <cmath>

#include <gsl/gsl_fit.h>
#include <gsl/gsl_statistics_double.h>

namespace tobu::strength {

LineFit fitLine(std::span<const double> x, std::span<const double> y) {
    shell::useGslStatusCodes();
    LineFit line;
    LineCovariance covariance;
    gsl_fit_linear(x.data(), 1, y.data(), 1, x.size(), &line.intercept, &line.slope,
                   &covariance.c00, &covariance.c01, &covariance.c11, &line.rss);
    if (!std::isfinite(line.intercept) || !std::isfinite(line.slope))
        throw shell::RunTimeError(shell::ErrorKind::Overflow,
                                  "the straight line through the tests is too large for a double");
    // R² is kept only when y varies and the ratio stays finite.
    const double tss = gsl_stats_tss(y.data(), 1, y.size());
    if (tss > 0.0 && std::isfinite(1.0 - line.rss / tss))
        line.r2 = 1.0 - line.rss / tss;
    // Two points fit the line exactly and leave no degrees of freedom, so no covariance or t is
    // kept.
    if (x.size() > 2) {
        covariance.t95 = studentT95(x.size() - 2);
        line.covariance = covariance;
    }
    return line;
}

BandPoint lineAt(const LineFit& line, double x) {
    BandPoint point;
    if (!line.covariance) {
        point.value = line.intercept + line.slope * x;
        return point;
    }
    const LineCovariance& c = *line.covariance;
    double error = 0.0;
    // GSL gives the value and its standard error at x from the three covariance terms.
    gsl_fit_linear_est(x, line.intercept, line.slope, c.c00, c.c01, c.c11, &point.value, &error);
    point.lower = point.value - c.t95 * error;
    point.upper = point.value + c.t95 * error;
    return point;
}

} // namespace tobu::strength
