/*
 * Builds fitted figures with symmetric 95 % intervals.
 */
#include "strength/estimate.h"
#include "shell/gsl_status.h"

#include <cmath>
#include <gsl/gsl_cdf.h>

namespace tobu::strength {

double studentT95(std::size_t dof) {
    shell::useGslStatusCodes();
    // Three degrees of freedom give about 3.18.
    return gsl_cdf_tdist_Pinv(0.975, static_cast<double>(dof));
}

Estimate makeEstimate(double value, std::optional<double> variance, std::optional<double> t) {
    Estimate estimate;
    estimate.value = value;
    // A value of 10 with variance 4 and t = 2 gives standard error 2 and the interval 6 to 14.
    if (variance && t && std::isfinite(*variance) && *variance >= 0.0) {
        const double se = std::sqrt(*variance);
        estimate.uncertainty = Uncertainty{se, value - *t * se, value + *t * se};
    }
    return estimate;
}

} // namespace tobu::strength
