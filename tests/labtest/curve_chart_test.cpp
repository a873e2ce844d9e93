// What a test's chart shows, on constructed linear curves whose every line is known.

#include "labtest/curve_chart.h"

#include <gtest/gtest.h>

#include <vector>

namespace tobu::labtest {
namespace {

constexpr double nu = 0.25;

// Records 1..n of σ = slope·ε (with ε = k·step) and lateral −ν·ε, the peak at the last;
// record 0 is the unloaded specimen.
ChartedTest linearTest(TestTool tool, int n, double step, double slope) {
    ChartedTest test;
    test.tool = tool;
    StressStrainCurve& c = test.curve;
    c.stress = {0.0};
    c.axialStrain = {0.0};
    c.lateralStrain = {0.0};
    for (int k = 1; k <= n; ++k) {
        c.axialStrain.push_back(k * step);
        c.stress.push_back(slope * k * step);
        c.lateralStrain.push_back(-nu * k * step);
    }
    c.peak = n;
    return test;
}

TEST(CurveChart, InstronCurvesMarksAndModulusLines) {
    // Strain in %, stress in MPa: 0.01 % steps of 5 MPa are 50 GPa.
    ChartedTest test = linearTest(TestTool::Instron, 100, 0.01, 500.0);
    test.curve.gpaPerUnit = 0.1;
    test.curve.start = 1;
    test.strokeFrom = 61;
    const ModulusRange range{0.3, 0.7};
    const CurveChart chart = buildCurveChart(test, computeModuli(test.curve, range), range);

    ASSERT_EQ(chart.axial.strain.size(), 100u);
    ASSERT_EQ(chart.lateral.strain.size(), 100u);
    EXPECT_DOUBLE_EQ(chart.lateral.strain[9], -0.025);
    EXPECT_DOUBLE_EQ(chart.volumetric.strain[9], 0.1 * (1 - 2 * nu));
    ASSERT_TRUE(chart.peak);
    EXPECT_DOUBLE_EQ(chart.peak->stress, 500.0);
    EXPECT_DOUBLE_EQ(chart.peak->strain, 1.0);
    ASSERT_TRUE(chart.strokeFrom);
    EXPECT_DOUBLE_EQ(chart.strokeFrom->stress, 305.0);
    EXPECT_DOUBLE_EQ(*chart.rangeLow, 150.0);
    EXPECT_DOUBLE_EQ(*chart.rangeHigh, 350.0);
    EXPECT_TRUE(chart.hydrostatic.strain.empty());
    EXPECT_TRUE(chart.bridge.strain.empty());

    // On a straight curve every modulus line lies on it: strain = stress / 500 %.
    const struct {
        const char* what;
        const ChartLine& line;
        double from;
        double to;
    } lines[] = {
        {"tangent", chart.tangentLine, 0.0, 500.0},
        {"secant", chart.secantLine, 5.0, 250.0}, // from record 1, where loading starts
        {"average", chart.averageLine, 150.0, 350.0},
    };
    for (const auto& l : lines) {
        ASSERT_EQ(l.line.stress.size(), 2u) << l.what;
        EXPECT_NEAR(l.line.stress[0], l.from, 1e-9) << l.what;
        EXPECT_NEAR(l.line.stress[1], l.to, 1e-9) << l.what;
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(l.line.strain[static_cast<std::size_t>(i)],
                        l.line.stress[static_cast<std::size_t>(i)] / 500.0, 1e-12)
                << l.what;
    }
}

TEST(CurveChart, TriaxialInMegapascalAndPercentWithStretchAndBridge) {
    // Pa and fractions: 1e-4 steps of 4 MPa are 40 GPa.
    ChartedTest test = linearTest(TestTool::Triaxial, 50, 1e-4, 40e9);
    test.curve.gpaPerUnit = 1e-9;
    test.mpaPerStress = 1e-6;
    test.percentPerStrain = 100.0;
    test.hydrostaticEnd = 5;
    test.deviatoricStart = 9;
    test.curve.start = 9;
    test.strokeFrom = 20; // not the Instron: no mark
    const CurveChart chart = buildCurveChart(test, computeModuli(test.curve), {});

    ASSERT_EQ(chart.axial.strain.size(), 42u); // from the start of deviatoric loading
    EXPECT_DOUBLE_EQ(chart.axial.strain.front(), 0.09);
    EXPECT_DOUBLE_EQ(chart.axial.stress.front(), 36.0);
    EXPECT_EQ(chart.lateral.strain.size(), 50u);
    // The stretch runs to the record after it and the bridge from its last record to k1, so
    // the pieces join.
    EXPECT_EQ(chart.hydrostatic.strain.size(), 6u);
    ASSERT_EQ(chart.bridge.strain.size(), 5u);
    EXPECT_DOUBLE_EQ(chart.bridge.strain.front(), 0.05);
    EXPECT_DOUBLE_EQ(chart.bridge.strain.back(), 0.09);
    EXPECT_FALSE(chart.strokeFrom);
    EXPECT_DOUBLE_EQ(chart.peak->stress, 200.0);
    EXPECT_DOUBLE_EQ(*chart.rangeLow, 80.0);
    ASSERT_EQ(chart.averageLine.stress.size(), 2u);
    EXPECT_NEAR(chart.averageLine.strain[1], 120.0 / 40000.0 * 100.0, 1e-12);
}

TEST(CurveChart, ACurveWithoutPeakHasCurvesOnly) {
    ChartedTest test = linearTest(TestTool::Instron, 10, 0.01, -500.0); // stress below zero
    test.curve.start = 1;
    const CurveChart chart = buildCurveChart(test, computeModuli(test.curve), {});
    EXPECT_EQ(chart.axial.strain.size(), 10u);
    ASSERT_TRUE(chart.peak); // the record marked as peak is still shown
    EXPECT_FALSE(chart.rangeLow);
    EXPECT_TRUE(chart.tangentLine.strain.empty());
    EXPECT_TRUE(chart.secantLine.strain.empty());
    EXPECT_TRUE(chart.averageLine.strain.empty());
}

} // namespace
} // namespace tobu::labtest
