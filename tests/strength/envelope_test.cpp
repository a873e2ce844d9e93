/*
 * Tests fitEnvelope on series of strength tests. A fit gives a Mohr–Coulomb line of σ1 on σ3 with
 * cohesion and friction derived from it, a Hoek–Brown regression, and a Hoek–Brown least-squares
 * fit on σ1, each with standard errors and intervals. Exact synthetic series check that each
 * method returns the parameters it was built from. A published five-test series checks every
 * figure against values worked out independently. Edge series check which figures are withheld and
 * which warnings appear, and invalid series must throw InvalidCall or Overflow errors that name
 * the offending test.
 */
#include "strength/envelope.h"
#include "support/case_name.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tobu::strength {
namespace {

using Tests = std::vector<StrengthTest>;

constexpr double pi = std::numbers::pi;

// Builds one unlabelled test per σ3, taking σ1 from the given formula, so any error names these
// tests by position.
Tests series(const std::vector<double>& sigma3, double (*sigma1)(double)) {
    Tests tests;
    for (const double s3 : sigma3)
        tests.push_back({s3, sigma1(s3), {}});
    return tests;
}

// True when any warning starts with the given text. Matching the start lets a test ignore the
// figures that follow in the message.
bool warns(const EnvelopeFit& fit, const std::string& start) {
    for (const auto& warning : fit.warnings)
        if (warning.rfind(start, 0) == 0)
            return true;
    return false;
}

// Exact Mohr–Coulomb data: σ1 = 2c·√k + k·σ3 with k = (1 + sin φ)/(1 − sin φ).
struct MohrCoulombCase {
    double cohesion;
    double phiDegrees;
};

class ExactMohrCoulomb : public testing::TestWithParam<MohrCoulombCase> {};

TEST_P(ExactMohrCoulomb, GivesCohesionAndFrictionBack) {
    const auto [c, phi] = GetParam();
    // k follows from φ. For φ = 30°, sin φ = 0.5 and k = 1.5/0.5 = 3.
    const double s = std::sin(phi * pi / 180.0);
    const double k = (1.0 + s) / (1.0 - s);
    Tests tests;
    for (const double s3 : {0.0, 2.0, 5.0, 10.0, 20.0, 35.0})
        tests.push_back({s3, 2.0 * c * std::sqrt(k) + k * s3, {}});
    const EnvelopeFit fit = fitEnvelope(tests);
    ASSERT_TRUE(fit.mohrCoulomb.cohesion && fit.mohrCoulomb.frictionDegrees);
    EXPECT_NEAR(fit.mohrCoulomb.cohesion->value, c, 1e-12 * c);
    EXPECT_NEAR(fit.mohrCoulomb.frictionDegrees->value, phi, 1e-12 * phi);
    EXPECT_NEAR(fit.mohrCoulomb.k.value, k, 1e-12 * k);
    EXPECT_NEAR(*fit.mohrCoulomb.r2, 1.0, 1e-15);
    // On a perfect line every interval closes on its value.
    EXPECT_LT(fit.mohrCoulomb.cohesion->uncertainty->standardError, 1e-12 * c);
    EXPECT_LT(fit.mohrCoulomb.frictionDegrees->uncertainty->standardError, 1e-12 * phi);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactMohrCoulomb,
                         testing::Values(MohrCoulombCase{10.0, 30.0}, MohrCoulombCase{2.5, 45.0},
                                         MohrCoulombCase{37.0, 12.5}, MohrCoulombCase{0.8, 58.0}),
                         [](const auto& info) {
                             // Builds each instance's name from its parameters, so a failing case
                             // can be found in the output.
                             return "C" + test::caseName(info.param.cohesion) + "_Phi" +
                                    test::caseName(info.param.phiDegrees);
                         });

// Exact Hoek–Brown data: σ1 = σ3 + σci·√(mi·σ3/σci + 1).
struct HoekBrownCase {
    double sigmaCi;
    double mi;
};

class ExactHoekBrown : public testing::TestWithParam<HoekBrownCase> {};

TEST_P(ExactHoekBrown, BothMethodsGiveSigmaCiAndMiBack) {
    const auto [sigmaCi, mi] = GetParam();
    Tests tests;
    // σ3 runs from 0 to 0.45·σci, inside the 0.5·σci range, so the check below expects no warning
    // at all.
    for (const double fraction : {0.0, 0.05, 0.1, 0.2, 0.3, 0.45})
        tests.push_back({fraction * sigmaCi, hoekBrownSigma1(sigmaCi, mi, fraction * sigmaCi), {}});
    const EnvelopeFit fit = fitEnvelope(tests);
    ASSERT_TRUE(fit.regression);
    EXPECT_NEAR(fit.regression->sigmaCi, sigmaCi, 1e-12 * sigmaCi);
    EXPECT_NEAR(fit.regression->mi, mi, 1e-12 * mi);
    ASSERT_TRUE(fit.hoekBrown);
    EXPECT_TRUE(fit.hoekBrown->converged);
    EXPECT_NEAR(fit.hoekBrown->sigmaCi.value, sigmaCi, 1e-12 * sigmaCi);
    EXPECT_NEAR(fit.hoekBrown->mi.value, mi, 1e-12 * mi);
    EXPECT_LT(fit.hoekBrown->rms, 1e-12 * sigmaCi);
    // The streamed message is evaluated only when the expectation fails, and that happens only
    // when the list is not empty, so front() is never read from an empty list.
    EXPECT_TRUE(fit.warnings.empty()) << fit.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactHoekBrown,
                         testing::Values(HoekBrownCase{100.0, 12.0}, HoekBrownCase{250.0, 32.0},
                                         HoekBrownCase{12.0, 4.0}, HoekBrownCase{75.0, 7.5}),
                         [](const auto& info) {
                             return "SigmaCi" + test::caseName(info.param.sigmaCi) + "_Mi" +
                                    test::caseName(info.param.mi);
                         });

// Hoek's spreadsheet for σci and mi from triaxial tests on one rock (E. Hoek, Practical Rock
// Engineering, the chapter "Rock mass properties"; the regression of Hoek and Brown 1997,
// Int. J. Rock Mech. Min. Sci. 34(8)), five tests. It prints σci = 37.4 MPa, mi = 15.5 and
// r² = 0.997. Every figure below was worked out from the five pairs at 40 digits (the
// normal equations, the Jacobian covariance, t from the integral of Student's density).
const Tests hoekSpreadsheet = {
    {0.0, 38.3, {}}, {5.0, 72.4, {}}, {7.5, 80.5, {}}, {15.0, 115.6, {}}, {20.0, 134.3, {}}};
// With 5 tests and 2 fitted parameters, 3 degrees of freedom remain. The two-sided interval uses
// the 97.5 % quantile.
constexpr double t3 = 3.1824463052837096; // Student's t, 97.5 %, 3 degrees of freedom

// Checks a value, its standard error and the interval value ± t3·standard error, each to a
// relative tolerance.
void expectEstimate(const Estimate& estimate, double value, double standardError) {
    EXPECT_NEAR(estimate.value, value, 1e-12 * std::abs(value));
    ASSERT_TRUE(estimate.uncertainty);
    EXPECT_NEAR(estimate.uncertainty->standardError, standardError, 1e-11 * standardError);
    EXPECT_NEAR(estimate.uncertainty->lower, value - t3 * standardError, 1e-11 * value);
    EXPECT_NEAR(estimate.uncertainty->upper, value + t3 * standardError, 1e-11 * value);
}

TEST(HoekSpreadsheet, RegressionGivesThePrintedFigures) {
    const EnvelopeFit fit = fitEnvelope(hoekSpreadsheet);
    ASSERT_TRUE(fit.regression);
    EXPECT_NEAR(fit.regression->sigmaCi, 37.393908752157829, 1e-12);
    EXPECT_NEAR(fit.regression->mi, 15.500401203761479, 1e-12);
    EXPECT_NEAR(*fit.regression->r2, 0.99714782695620851, 1e-14);
    // Rounding to the printed digits must reproduce the spreadsheet's 37.4, 15.5 and 0.997
    // exactly.
    EXPECT_EQ(std::round(fit.regression->sigmaCi * 10.0) / 10.0, 37.4);
    EXPECT_EQ(std::round(fit.regression->mi * 10.0) / 10.0, 15.5);
    EXPECT_EQ(std::round(*fit.regression->r2 * 1000.0) / 1000.0, 0.997);
}

TEST(HoekSpreadsheet, MohrCoulombWithDeltaMethodErrors) {
    const MohrCoulombFit mc = fitEnvelope(hoekSpreadsheet).mohrCoulomb;
    // sigmaC and k are the intercept and slope of σ1 on σ3. Then c = σc/(2√k) = 43.689/(2·2.1651)
    // ≈ 10.090, and sin φ = (k − 1)/(k + 1) = 3.6875/5.6875 gives φ ≈ 40.42°.
    expectEstimate(mc.sigmaC, 43.68921568627451, 3.6460553208630553);
    expectEstimate(mc.k, 4.6874509803921569, 0.30678140039839209);
    expectEstimate(*mc.cohesion, 10.089644931312976, 1.1235959275228764);
    expectEstimate(*mc.frictionDegrees, 40.41721011719299, 1.4274655039930469);
    EXPECT_NEAR(*mc.r2, 0.98731294971878753, 1e-14);
}

TEST(HoekSpreadsheet, BandOfTheLineAtTenMegapascals) {
    // The line gives 43.689 + 4.6875·10 = 90.564 MPa at σ3 = 10. The band is symmetric about it,
    // with a half-width of 6.989.
    const BandPoint point = lineAt(fitEnvelope(hoekSpreadsheet).mohrCoulomb.line, 10.0);
    EXPECT_NEAR(point.value, 90.563725490196078, 1e-12);
    EXPECT_NEAR(*point.lower, 90.563725490196078 - 6.9893541284019927, 1e-11);
    EXPECT_NEAR(*point.upper, 90.563725490196078 + 6.9893541284019927, 1e-11);
}

TEST(HoekSpreadsheet, LeastSquaresOnSigma1) {
    const EnvelopeFit fit = fitEnvelope(hoekSpreadsheet);
    ASSERT_TRUE(fit.hoekBrown);
    EXPECT_TRUE(fit.hoekBrown->converged);
    // Least squares on σ1 gives σci = 38.15 and mi = 15.03, not the regression's 37.39 and 15.50,
    // because a different sum is minimised.
    expectEstimate(fit.hoekBrown->sigmaCi, 38.1504251030547, 1.7789968629762361);
    expectEstimate(fit.hoekBrown->mi, 15.029014197049194, 1.0594706464261017);
    EXPECT_NEAR(fit.hoekBrown->rms, 1.5145625547130062, 1e-12);
    // The 20 MPa test lies above half the fitted σci = 19.08 MPa.
    ASSERT_EQ(fit.warnings.size(), 1u);
    EXPECT_EQ(fit.warnings[0], "1 test has σ3 above 0.5·σci = 19.08 MPa (up to 20.00 MPa): the "
                               "Hoek–Brown criterion is fitted for 0 ≤ σ3 ≤ 0.5·σci");
}

TEST(NearlyLinearSeries, RegressionHasNoAnswerButLeastSquaresFits) {
    // σ1 = 10 + 4·σ3 from 0 to 40 MPa: (σ1 − σ3)² against σ3 has the intercept −1700.
    const EnvelopeFit fit =
        fitEnvelope(series({0, 10, 20, 30, 40}, [](double s3) { return 10.0 + 4.0 * s3; }));
    // Since (σ1 − σ3)² = mi·σci·σ3 + σci², the intercept stands for σci². A negative intercept
    // leaves no σci, so the regression is absent, yet the least-squares fit still exists.
    EXPECT_FALSE(fit.regression);
    EXPECT_TRUE(warns(fit, "the Hoek–Brown regression has no answer"));
    ASSERT_TRUE(fit.hoekBrown);
    // The minimum found at 40 digits by Newton's method on the gradient.
    EXPECT_NEAR(fit.hoekBrown->sigmaCi.value, 7.7259049935155657, 1e-6);
    EXPECT_NEAR(fit.hoekBrown->mi.value, 42.092415051432955, 1e-5);
    EXPECT_NEAR(fit.hoekBrown->rms, 11.673491308569973, 1e-9);
    // Standard errors about twice σci and mi show how weakly a nearly straight series fixes the
    // Hoek–Brown curve.
    EXPECT_NEAR(fit.hoekBrown->sigmaCi.uncertainty->standardError, 15.004984870065078, 1e-5);
    EXPECT_NEAR(fit.hoekBrown->mi.uncertainty->standardError, 83.248199771246804, 1e-4);
}

TEST(NearlyLinearSeries, WithoutAnInteriorMinimumNoLeastSquaresFigures) {
    // Without a uniaxial test the sum keeps falling as σci → 0 with mi·σci fixed.
    const EnvelopeFit fit =
        fitEnvelope(series({5, 10, 20, 30, 40}, [](double s3) { return 10.0 + 3.0 * s3; }));
    EXPECT_FALSE(fit.regression);
    EXPECT_FALSE(fit.hoekBrown);
    EXPECT_TRUE(warns(fit, "no Hoek–Brown least-squares fit"));
    // σ1 = 10 + 3σ3 gives k = 3, so sin φ = 2/4 and φ = 30°. The Mohr–Coulomb figures survive even
    // though neither Hoek–Brown method gives one.
    EXPECT_NEAR(fit.mohrCoulomb.frictionDegrees->value, 30.0, 1e-12);
}

TEST(NearlyLinearSeries, ConstantDifferenceEndsAtMiZero) {
    // σ1 − σ3 the same everywhere is the edge mi → 0, σ1 = σ3 + σci.
    const EnvelopeFit fit =
        fitEnvelope(series({0, 5, 10, 15, 20}, [](double s3) { return s3 + 50.0; }));
    // A constant σ1 − σ3 makes the slope k = 1, which gives no friction either. Cohesion is
    // withheld along with the least-squares fit.
    EXPECT_FALSE(fit.hoekBrown);
    EXPECT_FALSE(fit.mohrCoulomb.cohesion);
    EXPECT_TRUE(warns(fit, "k = 1.000 is not above 1"));
}

TEST(Warnings, NoFrictionIsReportedNotFitted) {
    const EnvelopeFit fit =
        fitEnvelope(series({0, 10, 20, 30, 40}, [](double s3) { return 100.0 + 0.5 * s3; }));
    // 100 + 0.5·σ3 gives the line directly: σc = 100 and k = 0.5.
    EXPECT_NEAR(fit.mohrCoulomb.k.value, 0.5, 1e-14);
    EXPECT_NEAR(fit.mohrCoulomb.sigmaC.value, 100.0, 1e-12);
    EXPECT_FALSE(fit.mohrCoulomb.cohesion);
    EXPECT_FALSE(fit.mohrCoulomb.frictionDegrees);
    EXPECT_TRUE(warns(fit, "k = 0.500 is not above 1: no friction"));
}

TEST(Warnings, TwoTestsHaveFiguresWithoutErrors) {
    const EnvelopeFit fit = fitEnvelope({{0, 100, {}}, {10, 140, {}}});
    // Two points fix the line exactly: k = (140 − 100)/10 = 4 and c = 100/(2·√4) = 25. No degrees
    // of freedom are left, so no estimate and no band point has an uncertainty.
    EXPECT_DOUBLE_EQ(fit.mohrCoulomb.k.value, 4.0);
    EXPECT_DOUBLE_EQ(fit.mohrCoulomb.cohesion->value, 25.0);
    EXPECT_FALSE(fit.mohrCoulomb.k.uncertainty);
    EXPECT_FALSE(fit.mohrCoulomb.cohesion->uncertainty);
    EXPECT_FALSE(lineAt(fit.mohrCoulomb.line, 5.0).lower);
    ASSERT_TRUE(fit.hoekBrown);
    EXPECT_FALSE(fit.hoekBrown->sigmaCi.uncertainty);
    EXPECT_TRUE(warns(fit, "only 2 tests: fewer than 5"));
    EXPECT_TRUE(warns(fit, "2 tests leave no degrees of freedom"));
}

TEST(Warnings, FewerThanFiveTests) {
    const auto sigma1 = [](double s3) { return hoekBrownSigma1(100.0, 10.0, s3); };
    // Four tests warn and five do not, which puts the threshold at five.
    EXPECT_TRUE(warns(fitEnvelope(series({0, 10, 20, 30}, sigma1)), "only 4 tests"));
    EXPECT_FALSE(warns(fitEnvelope(series({0, 10, 20, 30, 40}, sigma1)), "only"));
}

TEST(Warnings, EveryTestAboveHalfSigmaCiIsCounted) {
    const auto sigma1 = [](double s3) { return hoekBrownSigma1(40.0, 10.0, s3); };
    const EnvelopeFit fit = fitEnvelope(series({0, 10, 15, 25, 30}, sigma1));
    // Half of σci = 40 is 20 MPa. The tests at 25 and 30 MPa lie above it, and the warning gives
    // the larger one.
    EXPECT_TRUE(warns(fit, "2 tests have σ3 above 0.5·σci = 20.00 MPa (up to 30.00 MPa)"));
}

// One invalid series, together with the detail its error must carry.
struct BadSeries {
    const char* name;
    Tests tests;
    std::string detail;
};

class Errors : public testing::TestWithParam<BadSeries> {};

TEST_P(Errors, NameWhatIsWrong) {
    // The call must throw. Its kind and detail are then compared with the case.
    const auto error = test::errorOf([] { fitEnvelope(GetParam().tests); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), shell::ErrorKind::InvalidCall);
    EXPECT_EQ(error->detail(), GetParam().detail);
}

// A labelled test is named by its label, and an unlabelled one as "test" with its 1-based
// position. The stresses are quoted only when they are finite. Fewer than 2 tests, or a single σ3
// value, is also refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Errors,
    testing::Values(
        BadSeries{"SigmaOneNotAboveSigmaThree",
                  {{0, 100, "S1"}, {10, 10, "S2"}, {20, 150, "S3"}},
                  "S2 (σ3 = 10 MPa, σ1 = 10 MPa): σ1 must be greater than σ3"},
        BadSeries{"NegativeSigmaThree",
                  {{0, 100, {}}, {-0.5, 90, {}}},
                  "test 2 (σ3 = -0.5 MPa, σ1 = 90 MPa): σ3 must not be negative"},
        BadSeries{"NotFinite",
                  {{0, 100, {}}, {5, std::nan(""), "B"}},
                  "B: σ3 and σ1 must be finite numbers"},
        BadSeries{
            "OneTest", {{0, 100, {}}}, "an envelope needs at least 2 tests, and 1 were given"},
        BadSeries{"NoTests", {}, "an envelope needs at least 2 tests, and 0 were given"},
        BadSeries{"OneSigmaThree",
                  {{5, 100, {}}, {5, 120, {}}, {5, 110, {}}},
                  "every test has σ3 = 5 MPa: an envelope needs tests at different σ3"}),
    [](const testing::TestParamInfo<BadSeries>& info) { return info.param.name; });

TEST(Errors, StressesWhoseSquaresPassADoubleAreAnOverflow) {
    // Finite tests whose sums of squares are not: no figure may come out as inf or nan.
    const auto error = test::errorOf([] {
        // 1e200 is finite, but its square, about 1e400, is beyond the largest double (about
        // 1.8e308).
        fitEnvelope({{0, 1e200, {}}, {1e199, 3e200, {}}, {2e199, 5e200, {}}});
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), shell::ErrorKind::Overflow);
}

TEST(MohrPlane, EnvelopeTouchesEveryCircleOfExactData) {
    // On exact data the line τ = c + σn·tan φ is tangent to each test's Mohr circle.
    Tests tests = series({0, 5, 10, 20}, [](double s3) { return 40.0 + 3.0 * s3; });
    const MohrCoulombFit mc = fitEnvelope(tests).mohrCoulomb;
    const double phi = mc.frictionDegrees->value * pi / 180.0;
    for (const StrengthTest& t : tests) {
        const double centre = (t.sigma1 + t.sigma3) / 2.0;
        const double radius = (t.sigma1 - t.sigma3) / 2.0;
        // The distance from the centre to the line τ − σn·tan φ − c = 0.
        const double distance = mohrCoulombShear(mc, centre) * std::cos(phi);
        EXPECT_NEAR(distance, radius, 1e-12 * radius) << t.sigma3;
    }
}

} // namespace
} // namespace tobu::strength
