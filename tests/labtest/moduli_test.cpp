// The three moduli on curves whose answers are known in closed form, and their agreement
// with the evaluations' own Young's modulus and Poisson's ratio.

#include "labtest/linear_triaxial_sample.h"
#include "labtest/moduli.h"
#include "labtest/triaxial_evaluation.h"
#include "labtest/uniaxial_evaluation.h"
#include "shell/run_time_error.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tobu::labtest {
namespace {

constexpr double nu = 0.25;

double near(double value) {
    return 1e-12 * std::fabs(value);
}

// A curve through the given axial strains, the lateral strain −ν·ε, and the peak at the
// record of largest stress. Record 0 is the unloaded specimen, loading starts at record 1.
StressStrainCurve curveOf(const std::vector<double>& strains, double (*stress)(double)) {
    StressStrainCurve curve;
    curve.stress = {0.0};
    curve.axialStrain = {0.0};
    curve.lateralStrain = {0.0};
    for (const double e : strains) {
        curve.stress.push_back(stress(e));
        curve.axialStrain.push_back(e);
        curve.lateralStrain.push_back(-nu * e);
        if (curve.stress.back() > curve.stress[static_cast<std::size_t>(curve.peak)])
            curve.peak = static_cast<std::int32_t>(curve.stress.size() - 1);
    }
    return curve;
}

// σ = E0·ε·(1 − ε/(2·εp)): the peak E0·εp/2 at εp, half of it at ε50 = εp·(1 − 1/√2).
constexpr double E0 = 40.0;
constexpr double ep = 0.5;
const double e50 = ep * (1.0 - 1.0 / std::numbers::sqrt2);
double concave(double e) {
    return E0 * e * (1.0 - e / (2.0 * ep));
}

// Strains before the peak, a cluster around ε50 that is symmetric in strain and lies within
// 45–55 % of the peak (so a line through it has the slope at its centre), the peak, and a
// softening tail that passes 50 % again and must not count.
std::vector<double> concaveStrains() {
    std::vector<double> strains = {0.05, 0.1};
    for (int j = -3; j <= 3; ++j)
        strains.push_back(e50 + 0.005 * j);
    for (const double e : {0.25, 0.4, ep, 0.6, 0.75, 0.85})
        strains.push_back(e);
    return strains;
}

TEST(Moduli, TangentAndSecantAtHalfThePeakOfAConcaveCurve) {
    StressStrainCurve curve = curveOf(concaveStrains(), concave);
    // The record at ε50 holds exactly half the peak, so that it is the first to reach it.
    curve.stress[6] = 0.5 * curve.stress[static_cast<std::size_t>(curve.peak)];
    ASSERT_EQ(curve.axialStrain[6], e50);
    ASSERT_EQ(curve.axialStrain[static_cast<std::size_t>(curve.peak)], ep);

    const Moduli moduli = computeModuli(curve);
    ASSERT_TRUE(moduli.tangent.youngsModulus);
    EXPECT_NEAR(*moduli.tangent.youngsModulus, E0 / std::numbers::sqrt2, near(E0));
    ASSERT_TRUE(moduli.secant.youngsModulus);
    EXPECT_NEAR(*moduli.secant.youngsModulus, (2.0 + std::numbers::sqrt2) / 4.0 * E0, near(E0));
    for (const Modulus& m : {moduli.tangent, moduli.secant, moduli.average}) {
        ASSERT_TRUE(m.poissonsRatio);
        EXPECT_NEAR(*m.poissonsRatio, nu, near(nu));
    }
}

// Stiffness E1 up to 50 % of a peak of 100, E2 above it.
constexpr double E1 = 20.0;
constexpr double E2 = 50.0;
double bilinear(double e) {
    const double knee = 50.0 / E1;
    return e <= knee ? E1 * e : 50.0 + E2 * (e - knee);
}

TEST(Moduli, AverageOverTheRangeTheUserSets) {
    std::vector<double> strains;
    for (int i = 1; i <= 200; ++i)
        strains.push_back(3.5 * i / 200.0); // the peak, 100, at 3.5
    const StressStrainCurve curve = curveOf(strains, bilinear);
    struct Case {
        ModulusRange range;
        double expected;
    };
    for (const Case& c : {Case{{0.1, 0.4}, E1}, Case{{0.0, 0.3}, E1}, Case{{0.6, 0.9}, E2},
                          Case{{0.55, 0.95}, E2}}) {
        const Modulus m = averageModulus(curve, c.range);
        ASSERT_TRUE(m.youngsModulus) << c.range.lower;
        EXPECT_NEAR(*m.youngsModulus, c.expected, near(c.expected)) << c.range.lower;
        EXPECT_NEAR(*m.poissonsRatio, nu, near(nu)) << c.range.lower;
    }
    // A range that reaches the peak itself has no record above it.
    EXPECT_FALSE(averageModulus(curve, {0.5, 1.0}).youngsModulus);
}

TEST(Moduli, ARangeThatIsNoRangeWithinTheCurveIsRefused) {
    const StressStrainCurve curve = curveOf({1.0, 2.0, 3.0}, bilinear);
    for (const ModulusRange range :
         {ModulusRange{0.6, 0.4}, ModulusRange{0.5, 0.5}, ModulusRange{-0.1, 0.5},
          ModulusRange{0.5, 1.5}, ModulusRange{std::nan(""), 0.5}}) {
        try {
            averageModulus(curve, range);
            ADD_FAILURE() << range.lower << " to " << range.upper;
        } catch (const shell::RunTimeError& error) {
            EXPECT_EQ(error.kind(), shell::ErrorKind::InvalidCall);
        }
    }
}

TEST(Moduli, FiguresTheCurveCannotGiveAreEmpty) {
    struct Case {
        const char* what;
        StressStrainCurve curve;
    };
    StressStrainCurve noPeak = curveOf({1.0, 2.0, 3.0}, bilinear);
    noPeak.peak = 0;
    StressStrainCurve unloaded = curveOf({1.0, 2.0, 3.0}, [](double) { return 0.0; });
    unloaded.peak = 2;
    // Two records only, at 40 % and 100 %: nothing within 45–55 %, one record above 40 %,
    // and a strain that never moves.
    StressStrainCurve flat = curveOf({0.0, 0.0}, [](double) { return 0.0; });
    flat.stress = {0.0, 40.0, 100.0};
    flat.peak = 2;
    for (const Case& c :
         {Case{"no peak", noPeak}, Case{"no load", unloaded}, Case{"no strain", flat}}) {
        const Moduli m = computeModuli(c.curve);
        EXPECT_FALSE(m.tangent.youngsModulus) << c.what;
        EXPECT_FALSE(m.secant.youngsModulus) << c.what;
        EXPECT_FALSE(m.average.youngsModulus) << c.what;
        EXPECT_FALSE(m.average.poissonsRatio) << c.what;
    }
}

TEST(Moduli, AverageByDefaultIsTheUniaxialEvaluationsYoungsModulus) {
    const UniaxialRecords records =
        readUniaxialRecords(test::fixturePath("labtest/fixtures/granite_kn.raw"),
                            kiloNewtonLoadFactor)
            .records;
    const UniaxialEvaluation evaluation = evaluateUniaxialTest(records, 30.0f, 60.0f);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    const UniaxialResults& r = *evaluation.results;
    const Modulus average = averageModulus(uniaxialCurve(records, r));
    ASSERT_TRUE(average.youngsModulus);
    EXPECT_NEAR(*average.youngsModulus, r.youngsModulus, near(r.youngsModulus));
    EXPECT_NEAR(*average.poissonsRatio, r.poissonsRatio, near(r.poissonsRatio));
}

// The linear specimen: the stroke's offset and the hydrostatic stretch change none of them.
TEST(Moduli, TriaxialSampleThatIsLinearGivesOneModulusThreeWays) {
    const TriaxialRecords records = linearTriaxialSample();
    const TriaxialEvaluation evaluation = evaluateTriaxialTest(records, 1e6);
    ASSERT_TRUE(evaluation.completed()) << evaluation.message;
    const Moduli moduli = computeModuli(triaxialCurve(records, evaluation));
    for (const Modulus& m : {moduli.tangent, moduli.secant, moduli.average}) {
        ASSERT_TRUE(m.youngsModulus);
        EXPECT_NEAR(*m.youngsModulus, 40.0, 1e-9);
        EXPECT_NEAR(*m.poissonsRatio, nu, 1e-9);
    }
    const TriaxialResults& r = evaluation.results;
    EXPECT_NEAR(*moduli.average.youngsModulus, r.youngsModulus, near(r.youngsModulus));
    EXPECT_NEAR(*moduli.average.poissonsRatio, r.poissonsRatio, near(r.poissonsRatio));
}

} // namespace
} // namespace tobu::labtest
