#include "strength/hoek_brown.h"
#include "shell/gsl_status.h"

#include "shell/run_time_error.h"
#include "strength/line_fit.h"

#include <algorithm>
#include <cmath>
#include <gsl/gsl_blas.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <memory>

namespace tobu::strength {

namespace {

// What the solver may take: enough for any series that has a minimum (a few dozen steps are
// usual), and a bound on the walk towards an edge when there is none.
constexpr std::size_t maxIterations = 1000;
// Convergence when a step changes ln σci and ln mi by less than this relative amount, or
// the scaled gradient falls below it: near the double's precision, as a fit to exact data
// gives its parameters back to about 1e-13.
constexpr double tolerance = 1e-14;
// A solution inside the region must beat the best that the region's edges approach by more
// than the rounding of a sum of squares; otherwise the minimum is on an edge.
constexpr double edgeMargin = 1e-9;

struct GslFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
    void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};

// √(σci² + mi·σci·σ3), computed from a = mi·σci so that no product of an overflowed
// factor and a zero σ3 gives nan: an overflow gives +inf and the solver refuses the step.
double rootTerm(double sigmaCiSquared, double a, double sigma3) {
    return std::sqrt(sigmaCiSquared + (sigma3 == 0.0 ? 0.0 : a * sigma3));
}

// The solver works in u = ln σci and v = ln mi, so that the whole plane is the region
// σci > 0, mi > 0 and no step can leave it. At (u, v): σci² and a = mi·σci.
struct Point {
    const std::vector<StrengthTest>& tests;
    double sigmaCiSquared;
    double a;
};

Point at(const gsl_vector* p, void* data) {
    const double u = gsl_vector_get(p, 0);
    const double v = gsl_vector_get(p, 1);
    return {*static_cast<const std::vector<StrengthTest>*>(data), std::exp(2.0 * u),
            std::exp(u + v)};
}

int residuals(const gsl_vector* p, void* data, gsl_vector* f) {
    const Point point = at(p, data);
    for (std::size_t i = 0; i < point.tests.size(); ++i) {
        const StrengthTest& t = point.tests[i];
        gsl_vector_set(f, i,
                       t.sigma3 + rootTerm(point.sigmaCiSquared, point.a, t.sigma3) - t.sigma1);
    }
    return GSL_SUCCESS;
}

int jacobian(const gsl_vector* p, void* data, gsl_matrix* jacobian) {
    const Point point = at(p, data);
    for (std::size_t i = 0; i < point.tests.size(); ++i) {
        const double sigma3 = point.tests[i].sigma3;
        const double root = rootTerm(point.sigmaCiSquared, point.a, sigma3);
        const double aSigma3 = sigma3 == 0.0 ? 0.0 : point.a * sigma3;
        // ∂S/∂u = (2σci² + a·σ3)/(2S), ∂S/∂v = a·σ3/(2S); both vanish with S when σci
        // underflows at σ3 = 0.
        const double twiceRoot = 2.0 * root;
        gsl_matrix_set(jacobian, i, 0,
                       root > 0.0 ? (2.0 * point.sigmaCiSquared + aSigma3) / twiceRoot : 0.0);
        gsl_matrix_set(jacobian, i, 1, root > 0.0 ? aSigma3 / twiceRoot : 0.0);
    }
    return GSL_SUCCESS;
}

double sumOfSquares(const std::vector<StrengthTest>& tests, double sigmaCi, double mi) {
    double sum = 0.0;
    for (const StrengthTest& t : tests) {
        const double r = t.sigma1 - hoekBrownSigma1(sigmaCi, mi, t.sigma3);
        sum += r * r;
    }
    return sum;
}

// The least sum of squares on the region's edges, each fitted in closed form with
// y = σ1 − σ3: mi → 0 leaves y = σci (best σci the mean of y); σci → 0 with mi·σci = b²
// fixed leaves y = b·√σ3 (best b = Σy√σ3/Σσ3, positive since every y is). Any other way
// out of the region sends σ1 to infinity.
double edgeSumOfSquares(const std::vector<StrengthTest>& tests) {
    double meanY = 0.0;
    double yRoot = 0.0;
    double sumSigma3 = 0.0;
    for (const StrengthTest& t : tests) {
        meanY += t.sigma1 - t.sigma3;
        yRoot += (t.sigma1 - t.sigma3) * std::sqrt(t.sigma3);
        sumSigma3 += t.sigma3;
    }
    meanY /= static_cast<double>(tests.size());
    const double b = yRoot / sumSigma3;
    double constant = 0.0;
    double root = 0.0;
    for (const StrengthTest& t : tests) {
        const double y = t.sigma1 - t.sigma3;
        constant += (y - meanY) * (y - meanY);
        root += (y - b * std::sqrt(t.sigma3)) * (y - b * std::sqrt(t.sigma3));
    }
    return std::min(constant, root);
}

// s²·(JᵀJ)⁻¹ in σci and mi at the solution, s² = RSS/(n − 2).
std::optional<std::pair<double, double>> variances(const std::vector<StrengthTest>& tests,
                                                   double sigmaCi, double mi, double rss) {
    if (tests.size() <= 2)
        return std::nullopt;
    const std::unique_ptr<gsl_matrix, GslFree> j(gsl_matrix_alloc(tests.size(), 2));
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const double sigma3 = tests[i].sigma3;
        const double twiceRoot = 2.0 * std::sqrt(sigmaCi * sigmaCi + mi * sigmaCi * sigma3);
        gsl_matrix_set(j.get(), i, 0, (2.0 * sigmaCi + mi * sigma3) / twiceRoot);
        gsl_matrix_set(j.get(), i, 1, sigmaCi * sigma3 / twiceRoot);
    }
    const std::unique_ptr<gsl_matrix, GslFree> covariance(gsl_matrix_alloc(2, 2));
    gsl_multifit_nlinear_covar(j.get(), 0.0, covariance.get());
    const double s2 = rss / static_cast<double>(tests.size() - 2);
    return std::pair{s2 * gsl_matrix_get(covariance.get(), 0, 0),
                     s2 * gsl_matrix_get(covariance.get(), 1, 1)};
}

} // namespace

std::optional<HoekBrownRegression> regressHoekBrown(const std::vector<StrengthTest>& tests) {
    std::vector<double> x;
    std::vector<double> y;
    for (const StrengthTest& t : tests) {
        x.push_back(t.sigma3);
        y.push_back((t.sigma1 - t.sigma3) * (t.sigma1 - t.sigma3));
    }
    const LineFit line = fitLine(x, y);
    if (!(line.intercept > 0.0))
        return std::nullopt;
    HoekBrownRegression regression;
    regression.sigmaCi = std::sqrt(line.intercept);
    regression.mi = line.slope / regression.sigmaCi;
    if (!std::isfinite(regression.mi))
        throw shell::RunTimeError(shell::ErrorKind::Overflow,
                                  "the regression's mi = slope/σci is too large for a double");
    regression.r2 = line.r2;
    return regression;
}

std::optional<HoekBrownFit> fitHoekBrown(const std::vector<StrengthTest>& tests,
                                         double startSigmaCi, double startMi) {
    shell::useGslStatusCodes();
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    fdf.df = jacobian;
    fdf.fvv = nullptr;
    fdf.n = tests.size();
    fdf.p = 2;
    // GSL hands the pointer back to residuals and jacobian, which only read through it.
    fdf.params = const_cast<std::vector<StrengthTest>*>(&tests);
    const gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    const std::unique_ptr<gsl_multifit_nlinear_workspace, GslFree> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, tests.size(), 2));
    double start[2] = {std::log(startSigmaCi), std::log(startMi)};
    gsl_vector_view startView = gsl_vector_view_array(start, 2);
    gsl_multifit_nlinear_init(&startView.vector, &fdf, workspace.get());

    // The loop of gsl_multifit_nlinear_driver, kept here to tell its endings apart: no step
    // from the start lowering the sum means the start is already the minimum to working
    // precision, not a failure.
    bool converged = false;
    for (std::size_t iteration = 0; iteration < maxIterations && !converged; ++iteration) {
        const int status = gsl_multifit_nlinear_iterate(workspace.get());
        if (status == GSL_ENOPROG && iteration == 0) {
            converged = true;
            break;
        }
        if (status != GSL_SUCCESS && status != GSL_ENOPROG)
            break;
        int info = 0;
        converged = gsl_multifit_nlinear_test(tolerance, tolerance, 0.0, &info, workspace.get()) ==
                    GSL_SUCCESS;
    }
    const gsl_vector* solution = gsl_multifit_nlinear_position(workspace.get());
    const double sigmaCi = std::exp(gsl_vector_get(solution, 0));
    const double mi = std::exp(gsl_vector_get(solution, 1));
    if (!std::isfinite(sigmaCi) || !std::isfinite(mi) || !(sigmaCi > 0.0) || !(mi > 0.0))
        return std::nullopt;
    const double rss = sumOfSquares(tests, sigmaCi, mi);
    if (!(rss < (1.0 - edgeMargin) * edgeSumOfSquares(tests)))
        return std::nullopt;

    HoekBrownFit fit;
    fit.converged = converged;
    fit.rms = std::sqrt(rss / static_cast<double>(tests.size()));
    const auto v = variances(tests, sigmaCi, mi, rss);
    std::optional<double> t;
    if (tests.size() > 2)
        t = studentT95(tests.size() - 2);
    fit.sigmaCi = makeEstimate(sigmaCi, v ? std::optional(v->first) : std::nullopt, t);
    fit.mi = makeEstimate(mi, v ? std::optional(v->second) : std::nullopt, t);
    return fit;
}

double hoekBrownSigma1(double sigmaCi, double mi, double sigma3) {
    return sigma3 + sigmaCi * std::sqrt(mi * sigma3 / sigmaCi + 1.0);
}

} // namespace tobu::strength
