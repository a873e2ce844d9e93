// A realistic record file at the record limit, reduced through the reader, the evaluation
// and the plot writer, and checked against the law it was generated from.

#include "labtest/uniaxial_evaluation.h"
#include "labtest/uniaxial_plot_file.h"
#include "labtest/uniaxial_records.h"
#include "shell/number_text.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace tobu::labtest {
namespace {

constexpr std::size_t n = 99999;
constexpr std::size_t peak = 60000;       // loading to −120 kN, then softening
constexpr std::size_t gaugeFails = 70000; // the axial gauge reads on no further
constexpr double length = 60.0;           // mm
constexpr double compliance = 2e-5;       // of the machine, strain per MPa
constexpr double seating = -0.02;         // mm of stroke before the specimen takes load

struct Column {
    std::vector<float> values{0.0f}; // record 0 first, as the records
    void add(double value, std::string& text) {
        const std::string item = shell::numberToText(static_cast<float>(value));
        values.push_back(shell::textToSingle(item)); // what the file holds
        text += item;
    }
};

struct Generated {
    std::string text;
    Column time, stroke, axial, circumferential, loadKiloNewton;
};

Generated generate(double area) {
    Generated g;
    g.text.reserve(n * 48);
    for (std::size_t k = 1; k <= n; ++k) {
        const double kk = static_cast<double>(k);
        const double load = k <= peak ? -0.002 * kk : -120.0 + 0.001 * (kk - peak);
        const double stress = -load * 1000.0 / area;
        const double gauge =
            0.0025 * (k <= gaugeFails ? load : -120.0 + 0.001 * (gaugeFails - peak));
        const double specimen = -0.0025 * load / 100.0; // strain fraction, positive
        double stroke = seating - (specimen + compliance * stress) * length;
        if (k > peak)
            stroke -= 2e-5 * (kk - peak); // the softening specimen shortens faster
        g.time.add(0.05 * kk, g.text);
        g.text += ' ';
        g.stroke.add(stroke, g.text);
        g.text += ' ';
        g.axial.add(gauge, g.text);
        g.text += ' ';
        g.circumferential.add(0.25 * 0.0025 * load, g.text);
        g.text += ' ';
        g.loadKiloNewton.add(load, g.text);
        g.text += "\r\n";
    }
    return g;
}

TEST(UniaxialLargeFile, ReducesNinetyNineThousandNineHundredNinetyNineRecords) {
    const float diameter = 30.0f;
    const double area = 30.0 * 30.0 * 3.141593 / 4.0;
    const Generated g = generate(area);
    test::ScratchFolder folder;
    const std::string raw = folder.write("big.raw", g.text);

    const UniaxialRecords records = readUniaxialRecords(raw, kiloNewtonLoadFactor).records;
    ASSERT_EQ(records.size(), n + 1);
    EXPECT_EQ(records[n].time, g.time.values[n]);
    EXPECT_EQ(records[n].load,
              static_cast<float>(static_cast<double>(g.loadKiloNewton.values[n]) * 1000.0));

    const auto evaluation = evaluateUniaxialTest(records, diameter, static_cast<float>(length));
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    const UniaxialResults& r = *evaluation.results;
    EXPECT_EQ(r.peakRecord, static_cast<std::int32_t>(peak));
    EXPECT_EQ(r.firstRow, 49);          // −0.1 kN at record 50 is the first below −99 N
    EXPECT_EQ(r.fitFirstRecord, 24001); // −48 kN at 24000 is not below 0.4·−120 kN
    EXPECT_EQ(r.fitLastRecord, 36001);  // −72 kN at 36000 is not below 0.6·−120 kN
    EXPECT_NEAR(r.ucs, 120000.0 / area, 1e-9);
    // σ against the gauge: 1000/area MPa per kN over 0.0025 % per kN.
    EXPECT_NEAR(r.youngsModulus, 100.0 * (1000.0 / area / 0.0025) / 1000.0, 1e-4);
    EXPECT_NEAR(r.poissonsRatio, 0.25, 1e-5);

    const auto sigma = [&](std::size_t k) {
        return -static_cast<double>(g.loadKiloNewton.values[k]) * 1000.0 / area;
    };
    const std::size_t k60 = 36001;
    for (std::size_t k = 1; k < k60; ++k)
        ASSERT_EQ(r.compositeAxialStrain[k], -static_cast<double>(g.axial.values[k])) << k;
    // From k60 on: the gauge value there, plus the stroke strain since, less what the
    // machine gave for the change of stress.
    const double gaugeAtK60 = -static_cast<double>(g.axial.values[k60]);
    for (std::size_t k = k60; k <= n; k += 997) {
        const double strokeStrain =
            -(static_cast<double>(g.stroke.values[k]) - static_cast<double>(g.stroke.values[k60])) /
            length;
        const double expected =
            gaugeAtK60 + 100.0 * (strokeStrain - compliance * (sigma(k) - sigma(k60)));
        ASSERT_NEAR(r.compositeAxialStrain[k], expected, 1e-4) << k;
    }
    // Past the peak the gauge has stopped, while the composite strain keeps growing.
    EXPECT_GT(r.compositeAxialStrain[n], r.compositeAxialStrain[gaugeFails] + 0.5);
    EXPECT_EQ(r.criticalCompressiveStrain, r.compositeAxialStrain[peak]);
    EXPECT_EQ(r.criticalTensileStrain, static_cast<double>(g.circumferential.values[peak]));

    const std::string plt = (folder.path() / "big.plt").string();
    writeUniaxialPlotFile(plt, diameter, static_cast<float>(length), r.area, records,
                          r.compositeAxialStrain, *r.firstRow, static_cast<std::int32_t>(n));
    const std::string plot = test::ScratchFolder::read(plt);
    std::size_t lines = 0;
    for (char c : plot)
        lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 3 + (n - 49 + 1));
    // Record 49 opens the rows: 2.45 s, 0.098 kN.
    const std::size_t firstRow = plot.find("Stroke (mm)\r\n") + 13;
    EXPECT_EQ(plot.substr(firstRow, 4), "2.45");
    EXPECT_EQ(plot.substr(firstRow + 42, 4), "0.14"); // 98 N over 706.86 mm²
    EXPECT_EQ(plot.substr(plot.size() - 2), "\r\n");
}

} // namespace
} // namespace tobu::labtest
