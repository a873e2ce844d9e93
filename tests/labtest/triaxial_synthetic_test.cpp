// A whole test of a linear-elastic specimen, generated as raw channel values: a hydrostatic
// ramp to 20 MPa, deviatoric loading to a peak of 230 MPa, then a softening tail. The
// evaluation must give back E and ν, and the plot file's axial strain must follow the
// specimen's own strain on both sides of the bridge.

#include "labtest/triaxial_evaluation.h"
#include "labtest/triaxial_plot_file.h"
#include "shell/number_text.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tobu::labtest {
namespace {

constexpr double E = 40e9; // Pa
constexpr double nu = 0.25;
constexpr double Pc = 20e6;       // Pa
constexpr double seating = 0.002; // what the stroke reads beyond the specimen's strain

struct State {
    double p;
    double sigma1;
    double ea; // the specimen's own strains, compression positive
    double er;
};

std::vector<State> loadingPath() {
    std::vector<State> path;
    for (int i = 0; i < 1000; ++i) {
        const double p = Pc * i / 999.0;
        const double e = p * (1 - 2 * nu) / E;
        path.push_back({p, p, e, e});
    }
    for (int i = 1; i <= 2000; ++i) {
        const double s = Pc + 210e6 * i / 2000.0;
        path.push_back({Pc, s, (s - 2 * nu * Pc) / E, (Pc - nu * (s + Pc)) / E});
    }
    const State peak = path.back();
    for (int i = 1; i <= 200; ++i)
        path.push_back(
            {Pc, peak.sigma1 - 70e6 * i / 200.0, peak.ea + 1e-5 * i, peak.er - 2e-5 * i});
    return path;
}

// The channel values the default settings turn back into each state.
std::string rawFile(const std::vector<State>& path, const TriaxialSettings& settings) {
    const TriaxialConstants k = deriveTriaxialConstants(settings);
    const double a = static_cast<double>(k.a);
    std::string text;
    bool loaded = false;
    for (const State& s : path) {
        loaded = loaded || s.sigma1 > s.p;
        const double force = (s.sigma1 - s.p) * k.As + k.Ap * s.p;
        // Until the piston bears on the specimen the stroke stands still.
        const double stroke =
            loaded ? static_cast<double>(k.Lm) * (s.ea + seating + s.sigma1 * a) : 0.0;
        const double radial = (s.er + s.p * static_cast<double>(k.c)) * static_cast<double>(k.dm) /
                              static_cast<double>(settings.B);
        const float channels[] = {
            static_cast<float>(force / 1000.0 / static_cast<double>(settings.loadCal)),
            static_cast<float>(stroke * 1000.0 / static_cast<double>(settings.strokeCal)),
            static_cast<float>(radial * 1000.0 / static_cast<double>(settings.radialCal)),
            static_cast<float>(s.p / 1e6 / static_cast<double>(settings.pcCal)),
        };
        for (const float c : channels)
            text += shell::numberToText(static_cast<double>(c)) + " ";
        text += "\r\n";
    }
    return text;
}

struct PlotRow {
    double time, ea, er, sa, pc;
};

std::vector<PlotRow> plotRows(const std::string& text) {
    std::vector<PlotRow> rows;
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view row(text.data() + start, end - start);
        start = end + 2;
        if (line++ < 2)
            continue;
        double fields[5];
        for (std::size_t f = 0; f < 5; ++f) {
            const std::size_t zone = 14 * f;
            const std::string_view item = row.substr(zone, f < 4 ? 14 : std::string_view::npos);
            fields[f] = shell::textToDouble(item);
        }
        rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return rows;
}

TEST(TriaxialSyntheticTest, GivesBackTheElasticConstantsAndAContinuousCurve) {
    test::ScratchFolder folder;
    const TriaxialSettings settings;
    const std::vector<State> path = loadingPath();
    const std::string input = folder.write("test.dat", rawFile(path, settings));
    const TriaxialRecords records = readTriaxialRecords(input, settings).records;
    ASSERT_EQ(records.count(), 3200);

    const TriaxialEvaluation e =
        evaluateTriaxialTest(records, deriveTriaxialConstants(settings).epslPa);
    ASSERT_TRUE(e.completed()) << e.message;
    // Seven-digit channels leave the fits well within a part in a million.
    EXPECT_NEAR(e.results.youngsModulus, 40.0, 40.0 * 1e-6);
    EXPECT_NEAR(e.results.poissonsRatio, 0.25, 0.25 * 1e-6);
    EXPECT_NEAR(e.results.peakStrength, 230.0, 1e-4);
    EXPECT_EQ(e.marks.kp, 3000);

    // The hydrostatic stretch ends at the last pressure below 19 MPa (18.99 MPa), deviatoric
    // loading starts at the first differential stress above 1 MPa (1.05 MPa).
    const std::int32_t k0 = e.marks.k0;
    const std::int32_t k1 = e.marks.k1;
    EXPECT_EQ(k0, 950);
    EXPECT_EQ(k1, 1010);

    const std::string output = (folder.path() / "test.plt").string();
    writeTriaxialPlotFile(output, records, e.axialStrain, records.count());
    const std::vector<PlotRow> rows = plotRows(test::ScratchFolder::read(output));
    ASSERT_EQ(rows.size(), 3200u);
    auto row = [&rows](std::int32_t k) { return rows[static_cast<std::size_t>(k - 1)]; };
    auto truth = [&path](std::int32_t k) { return path[static_cast<std::size_t>(k - 1)]; };
    EXPECT_EQ(row(11).time, 10.0);

    // Up to k0 the axial strain is the radial strain, which is the specimen's own.
    const double tolerance = 2e-7; // the plot's seventh decimal and the channels' rounding
    for (const std::int32_t k : {1, 500, k0 - 1, k0}) {
        EXPECT_EQ(row(k).ea, row(k).er) << k;
        EXPECT_NEAR(row(k).ea, truth(k).ea, tolerance) << k;
    }
    // From k1 on the shifted stroke strain continues it: εa(k1) = εr(k0) + de.
    EXPECT_NEAR(row(k1).ea, row(k0).er + e.marks.de, tolerance);
    for (const std::int32_t k : {k1, k1 + 1, 2000, 3000, 3200})
        EXPECT_NEAR(row(k).ea, truth(k).ea, tolerance) << k;
    // The bridge follows Hooke's law on the base εa(k1) as left by the start shift, so it is
    // offset from both neighbours by εr(k1) − εr(k0).
    const double offset = truth(k1).er - truth(k0).er;
    ASSERT_GT(offset, 20 * tolerance);
    for (const std::int32_t k : {k0 + 1, (k0 + k1) / 2, k1 - 1})
        EXPECT_NEAR(row(k).ea, truth(k).ea + offset, tolerance) << k;
    // The critical strains are those of the peak record.
    EXPECT_NEAR(e.results.criticalCompressiveStrain, 100 * truth(3000).ea, 100 * tolerance);
    EXPECT_NEAR(e.results.criticalExtensileStrain, 100 * truth(3000).er, 100 * tolerance);
}

} // namespace
} // namespace tobu::labtest
