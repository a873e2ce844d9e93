/*
 * Reduces one uniaxial test's records to its properties and a composite axial strain.
 * evaluateUniaxialTest finds the peak, the start of loading, and the 40 % and 60 % records. It
 * then fits three slopes against one shared stress column, stopping at the first fit that fails.
 * Divisions and results pass through checkedDivide and checkedFinite, so a zero divisor or a
 * non-finite value raises a RunTimeError that names the quantity. Loads are negative in
 * compression, hence the sign flips throughout.
 */
#include "labtest/uniaxial_evaluation.h"

#include "regression/fit_slope.h"
#include "shell/checked_math.h"
#include "shell/run_time_error.h"

#include <cstddef>

namespace tobu::labtest {

namespace {

constexpr double pi = 3.141593;
// Because loads are negative in compression, the peak is the smallest load.
constexpr double peakSearchStart = 10000.0; // N: the peak is the smallest load below it
constexpr double loadingThreshold = -99.0;  // N: loading starts below it
constexpr double lowerFitBound = 0.4;
constexpr double upperFitBound = 0.6;
constexpr double percent = 100.0;
constexpr double megaToGiga = 1000.0;

using regression::LeastSquaresStatus;
using regression::SlopeFit;

std::size_t at(std::int32_t k) {
    return static_cast<std::size_t>(k);
}

// The first record 1..n whose load is below limit, or n when none is.
std::int32_t firstLoadBelow(const UniaxialRecords& records, std::int32_t n, double limit) {
    for (std::int32_t k = 1; k <= n; ++k) {
        if (static_cast<double>(records[at(k)].load) < limit)
            return k;
    }
    // An unreached bound falls on the last record, so the fit range still ends inside the records.
    return n;
}

// The text a stopped fit leaves in the message field.
std::string stopMessage(const SlopeFit& fit) {
    // Solved yields an empty message.
    switch (fit.status) {
    case LeastSquaresStatus::TooFewObservations:
        return regression::tooFewObservationsMessage();
    case LeastSquaresStatus::NoErrorEstimate:
        return std::string(regression::cannotCalculateErrorsMessage);
    case LeastSquaresStatus::Singular:
        return std::string(regression::illConditionedMessage);
    case LeastSquaresStatus::Solved:
        break;
    }
    return {};
}

// A fit that stopped the evaluation.
UniaxialEvaluation stopped(const SlopeFit& fit) {
    UniaxialEvaluation evaluation;
    evaluation.message = stopMessage(fit);
    return evaluation;
}

// The fit rows k40..k60 of one quantity.
template <class Quantity>
std::vector<double> fitColumn(const UniaxialRecords& records, std::int32_t first, std::int32_t m,
                              Quantity quantity) {
    std::vector<double> column;
    // For m of zero or less the column stays empty, and fitSlope is left to deal with it.
    if (m > 0) {
        column.reserve(at(m));
        for (std::int32_t k = first; k < first + m; ++k)
            column.push_back(quantity(records[at(k)]));
    }
    return column;
}

} // namespace

double crossSectionArea(float diameter) {
    const double d = static_cast<double>(diameter);
    // Example: D = 30 gives 900·3.141593/4 = 706.858 mm².
    return d * d * pi / 4.0;
}

UniaxialEvaluation evaluateUniaxialTest(const UniaxialRecords& records, float diameter,
                                        float length) {
    if (records.empty())
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "the records have no record 0");
    // n counts only the test records 1..n; record 0 must exist, hence the check above.
    const auto n = static_cast<std::int32_t>(records.size() - 1);
    UniaxialResults results;
    const double A = crossSectionArea(diameter);
    results.area = A;

    double peakLoad = peakSearchStart;
    // Strict < keeps the first of equal smallest loads. If no load is below 10000 N, peakRecord
    // stays 0.
    for (std::int32_t k = 1; k <= n; ++k) {
        if (static_cast<double>(records[at(k)].load) < peakLoad) {
            peakLoad = static_cast<double>(records[at(k)].load);
            results.peakRecord = k;
        }
    }
    const std::int32_t kp = results.peakRecord;

    double strokeOrigin = 0.0;
    // When no record is below −99 N, firstRow stays empty and the stroke origin stays 0.
    for (std::int32_t k = 1; k <= n; ++k) {
        if (static_cast<double>(records[at(k)].load) < loadingThreshold) {
            results.firstRow = k - 1;
            strokeOrigin = static_cast<double>(records[at(k - 1)].stroke);
            break;
        }
    }

    // Example: a peak of −50000 N over 706.858 mm² gives 70.74 MPa.
    results.ucs = shell::checkedDivide(
        -peakLoad, A,
        A == 0.0 ? "Diameter (mm) gives a specimen area of 0, so the UCS, peak load over area,"
                 : "the UCS, peak load over area,");

    // Both limits are negative, like the peak. With a peak of −50000 N, k40 is the first load
    // below −20000 N and k60 the first below −30000 N; k40 = 120 and k60 = 180 give m = 61.
    const std::int32_t k40 = firstLoadBelow(records, n, lowerFitBound * peakLoad);
    const std::int32_t k60 = firstLoadBelow(records, n, upperFitBound * peakLoad);
    results.fitFirstRecord = k40;
    results.fitLastRecord = k60;
    const std::int32_t m = k60 - k40 + 1;

    const std::vector<double> stress = fitColumn(records, k40, m, [A](const UniaxialRecord& r) {
        return shell::checkedDivide(-static_cast<double>(r.load), A, "the axial stress");
    });
    const auto fit = [&](auto quantity) {
        return regression::fitSlope(fitColumn(records, k40, m, quantity), stress, m);
    };

    // The axial strain is negated so that it is positive in compression.
    const SlopeFit axial =
        fit([](const UniaxialRecord& r) { return -static_cast<double>(r.axialStrain); });
    if (axial.status != LeastSquaresStatus::Solved)
        return stopped(axial);
    const SlopeFit circumferential =
        fit([](const UniaxialRecord& r) { return static_cast<double>(r.circumferentialStrain); });
    if (circumferential.status != LeastSquaresStatus::Solved)
        return stopped(circumferential);
    const double s1 = axial.slope;
    const double s2 = circumferential.slope;
    results.poissonsRatio = shell::checkedDivide(
        -s1, s2, "Poisson's ratio, the axial over the circumferential strain slope,");

    const double L = static_cast<double>(length);
    // Stroke strain is a fraction here, not %; the compliance below relies on that.
    const SlopeFit stroke = fit([L](const UniaxialRecord& r) {
        return shell::checkedDivide(
            -static_cast<double>(r.stroke), L,
            L == 0.0 ? "Length (mm) is 0, so the stroke strain, stroke over length,"
                     : "the stroke strain, stroke over length,");
    });
    if (stroke.status != LeastSquaresStatus::Solved)
        return stopped(stroke);
    const double s3 = stroke.slope;

    // With s1 in MPa per % of strain, ×100 gives MPa and ÷1000 gives GPa, so s1 = 500 gives 50
    // GPa.
    results.youngsModulus = percent * s1 / megaToGiga;
    // 1/s3 is the stroke strain per MPa and 1/(100·s1) is the specimen's share of it. Their
    // difference is what the machine adds per MPa.
    const double compliance =
        shell::checkedFinite(shell::checkedDivide(1.0, s3, "1/(stroke slope)") -
                                 shell::checkedDivide(1.0, percent * s1, "1/(100·axial slope)"),
                             "the machine compliance");

    // Corrected stroke strain in %: the stroke strain less what the machine gives at σ(k).
    const auto corrected = [&](std::int32_t k) {
        const UniaxialRecord& r = records[at(k)];
        return shell::checkedFinite(percent * (compliance * static_cast<double>(r.load) / A -
                                               (static_cast<double>(r.stroke) - strokeOrigin) / L),
                                    "the corrected stroke strain");
    };
    std::vector<double>& composite = results.compositeAxialStrain;
    // Sized like records, so index k is record k; record 0 keeps 0.
    composite.assign(records.size(), 0.0);
    for (std::int32_t k = 1; k < k60; ++k)
        composite[at(k)] = -static_cast<double>(records[at(k)].axialStrain);
    const double gauge = -static_cast<double>(records[at(k60)].axialStrain);
    // The offset makes the stroke part start at the gauge value. Corrected 0.52 and gauge 0.31 at
    // k60 give an offset of 0.21, so a later corrected 0.80 becomes 0.59.
    const double offset = corrected(k60) - gauge;
    for (std::int32_t k = k60; k <= n; ++k)
        composite[at(k)] = shell::checkedFinite(corrected(k) - offset, "the composite strain");

    results.criticalCompressiveStrain = composite[at(kp)];
    results.criticalTensileStrain = static_cast<double>(records[at(kp)].circumferentialStrain);
    UniaxialEvaluation evaluation;
    evaluation.results = std::move(results);
    return evaluation;
}

} // namespace tobu::labtest
