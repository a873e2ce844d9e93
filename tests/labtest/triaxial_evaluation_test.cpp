/*
 * Builds triaxial records from rows given in MPa and checks what evaluateTriaxialTest finds in
 * them. It checks where deviatoric loading starts (k1), where the hydrostatic stretch ends (k0),
 * the fit range k40 to k60 and the peak kp. It also checks the axial strain it rebuilds across the
 * gap between the marks, and the moduli and critical strains it reports. Every case uses a
 * threshold of 1 MPa. Fits that cannot give a slope are checked only through the message the
 * evaluation returns.
 */
#include "labtest/triaxial_evaluation.h"
#include "regression/least_squares.h"

#include <gtest/gtest.h>

#include <vector>

namespace tobu::labtest {
namespace {

// Rows are written in MPa while records hold pascals; this factor scales them.
constexpr double MPa = 1e6;
constexpr double epsl = 1.0 * MPa;

struct Row {
    double p;      // MPa
    double sigma1; // MPa
    double ea;
    double er;
};

// Each row becomes the next record from 1, with a time of zero, followed by pressure, axial stress
// and the two strains.
TriaxialRecords recordsOf(const std::vector<Row>& rows) {
    TriaxialRecords records;
    for (const Row& row : rows)
        records.add({0.0f, row.p * MPa, row.sigma1 * MPa, row.ea, row.er});
    return records;
}

// A hydrostatic ramp to 10 MPa of a specimen with E = 20 GPa and ν = 0.2 along the
// fitted directions: the stress never passes the pressure.
std::vector<Row> hydrostaticRamp() {
    // Row i holds p = σ1 = i MPa with εa = 5e-5·i and εr = −1e-5·i, so 1 MPa / 5e-5 gives 20 GPa
    // and 1e-5 / 5e-5 gives 0.2. Row i becomes record i + 1.
    std::vector<Row> rows;
    for (int i = 0; i <= 10; ++i)
        rows.push_back({double(i), double(i), i * 5e-5, -i * 1e-5});
    return rows;
}

TEST(TriaxialEvaluation, NoDeviatoricLoadingLeavesTheAxialStrainAlone) {
    const TriaxialRecords records = recordsOf(hydrostaticRamp());
    const TriaxialEvaluation e = evaluateTriaxialTest(records, epsl);
    ASSERT_TRUE(e.completed()) << e.message;
    // No differential stress rises above 1 MPa, so both marks stay at 0 and nothing is shifted.
    EXPECT_EQ(e.marks.k1, 0);
    EXPECT_EQ(e.marks.k0, 0);
    EXPECT_EQ(e.marks.de, 0.0);
    EXPECT_EQ(e.marks.shift, 0.0);
    // The fit bounds are fractions of the peak itself: 4 and 6 MPa are passed at 5 and 7.
    EXPECT_EQ(e.marks.k40, 6);
    EXPECT_EQ(e.marks.k60, 8);
    // Records 0 to 11: record 0, then the eleven rows.
    ASSERT_EQ(e.axialStrain.size(), 12u);
    // Without a deviatoric stretch, every axial strain, record 0 included, is the record's own.
    for (std::int32_t k = 0; k <= records.count(); ++k)
        EXPECT_EQ(e.axialStrain[static_cast<std::size_t>(k)], records[k].axialStrain) << k;
    // Record 11 holds the 10 MPa peak.
    EXPECT_EQ(e.marks.kp, 11);
    EXPECT_NEAR(e.results.peakStrength, 10.0, 1e-12);
    EXPECT_NEAR(e.results.youngsModulus, 20.0, 1e-9);
    EXPECT_NEAR(e.results.poissonsRatio, 0.2, 1e-12);
    // Critical strains are the peak record's strains in percent: 100 × 10 × 5e-5 = 0.05 and 100 ×
    // −1e-4 = −0.01.
    EXPECT_NEAR(e.results.criticalCompressiveStrain, 0.05, 1e-15);
    EXPECT_NEAR(e.results.criticalExtensileStrain, -0.01, 1e-15);
}

TEST(TriaxialEvaluation, TheFirstOfEqualMaximaIsThePeak) {
    std::vector<Row> rows = hydrostaticRamp();
    // Record 12 repeats the 10 MPa peak with larger strains; had it been taken, the compressive
    // strain would read 0.07.
    rows.push_back({10.0, 10.0, 7e-4, -2e-4});
    const TriaxialEvaluation e = evaluateTriaxialTest(recordsOf(rows), epsl);
    ASSERT_TRUE(e.completed()) << e.message;
    EXPECT_EQ(e.marks.kp, 11);
    EXPECT_NEAR(e.results.criticalCompressiveStrain, 0.05, 1e-15);
    EXPECT_NEAR(e.results.criticalExtensileStrain, -0.01, 1e-15);
}

// Deviatoric loading of a specimen with E = 20 GPa and ν = 0.25 at a confining pressure of
// 10 MPa, the stroke strain 0.003 ahead of the specimen's own.
Row deviatoric(double sigma1) {
    // εa carries the stroke's 0.003 offset plus the deviatoric strain, while εr starts at 1e-4 and
    // shrinks by ν times that strain.
    const double E = 20000.0; // MPa
    const double p = 10.0;
    return {p, sigma1, 0.003 + (sigma1 - p) / E, 1e-4 - 0.25 * (sigma1 - p) / E};
}

TEST(TriaxialEvaluation, ATestStartingAtFullPressureBridgesFromTheFirstRecord) {
    std::vector<Row> rows;
    for (int i = 0; i <= 20; ++i)
        rows.push_back(deviatoric(10.0 + 0.5 * i));
    const TriaxialRecords records = recordsOf(rows);
    const TriaxialEvaluation e = evaluateTriaxialTest(records, epsl);
    ASSERT_TRUE(e.completed()) << e.message;
    EXPECT_EQ(e.marks.k1, 4); // 11.5 MPa, 1.5 above the pressure
    // The pressure is already full at record 1, so no earlier record is below 10 − 1 MPa and k0
    // stays 0.
    EXPECT_EQ(e.marks.k0, 0);
    // Differentials of 4.5 and 6.5 MPa, at records 10 and 14, are the first above 40 % and 60 % of
    // the 10 MPa peak differential.
    EXPECT_EQ(e.marks.k40, 10);
    EXPECT_EQ(e.marks.k60, 14);
    EXPECT_NEAR(e.results.youngsModulus, 20.0, 1e-9);
    EXPECT_NEAR(e.results.poissonsRatio, 0.25, 1e-9);
    // e0 = 0 and dr = εa(k1) = εr(k1): the deviatoric part starts at de.
    const double de = (11.5 - 2 * 0.25 * 10.0) / 20000.0;
    // Here de = (11.5 − 5) / 20000 = 3.25e-4.
    EXPECT_NEAR(e.marks.de, de, 1e-15);
    EXPECT_NEAR(e.axialStrain[4], de, 1e-15);
    // At the peak, record 21, the shifted stroke strain has added the 8.5 MPa differential over E
    // to de.
    EXPECT_NEAR(e.axialStrain[21], de + (20.0 - 11.5) / 20000.0, 1e-15);
    // The bridge covers records 1..k1 − 1 and stands on εa(k1) = εr(k1).
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_NEAR(e.axialStrain[k],
                    (rows[k - 1].sigma1 - 5.0) / 20000.0 + records[4].radialStrain, 1e-15)
            << k;
    // The critical compressive strain comes from the rebuilt axial strain of record 21, not from
    // the raw stroke reading with its 0.003.
    EXPECT_NEAR(e.results.criticalCompressiveStrain, 100 * (de + 8.5 / 20000.0), 1e-13);
    EXPECT_NEAR(e.results.criticalExtensileStrain, 100 * records[21].radialStrain, 1e-15);
}

TEST(TriaxialEvaluation, APressureChannelOfZeroBridgesOnTheStressAlone) {
    std::vector<Row> rows;
    // σ1 rises from 0 to 10 MPa with no pressure, so the differential stress is σ1 itself.
    for (int i = 0; i <= 20; ++i)
        rows.push_back({0.0, 0.5 * i, 0.003 + 0.5 * i / 20000.0, -0.25 * 0.5 * i / 20000.0});
    const TriaxialRecords records = recordsOf(rows);
    const TriaxialEvaluation e = evaluateTriaxialTest(records, epsl);
    ASSERT_TRUE(e.completed()) << e.message;
    EXPECT_EQ(e.marks.k1, 4); // the first σ1 above EPSL
    EXPECT_EQ(e.marks.k0, 0);
    // With no pressure the bridge loses the 2νp term, which was 5 MPa in the test above, and is
    // σ1/E standing on εr(4).
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_NEAR(e.axialStrain[k], rows[k - 1].sigma1 / 20000.0 + records[4].radialStrain, 1e-15)
            << k;
}

TEST(TriaxialEvaluation, AnEmptyBridgeJoinsRadialAndShiftedStrokeStrain) {
    std::vector<Row> rows;
    for (int i = 1; i <= 4; ++i) // hydrostatic: εa = εr = p(1 − 2ν)/E
        rows.push_back({2.0 * i, 2.0 * i, 0.01 + i * 1e-5, 2.0 * i * 0.5 / 20000.0});
    // Records 5 to 14 load deviatorically from 12 to 30 MPa at 10 MPa pressure, after records 1 to
    // 4 reach 8 MPa hydrostatically with stroke strains near 0.01.
    for (int i = 0; i <= 9; ++i)
        rows.push_back(deviatoric(12.0 + 2.0 * i));
    const TriaxialRecords records = recordsOf(rows);
    const TriaxialEvaluation e = evaluateTriaxialTest(records, epsl);
    ASSERT_TRUE(e.completed()) << e.message;
    // Record 5's 2 MPa differential is the first above 1 MPa. Stepping back, record 4's 8 MPa is
    // the first pressure below 9, so no record lies between the marks.
    ASSERT_EQ(e.marks.k1, 5);
    ASSERT_EQ(e.marks.k0, 4);
    // Up to k0 the axial strain is taken straight from the radial strain, which drops the 0.01
    // stroke values.
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_EQ(e.axialStrain[k], records[static_cast<std::int32_t>(k)].radialStrain) << k;
    // εa(k1) = εr(k0) + de, and the stroke strain follows with its own increments.
    EXPECT_NEAR(e.axialStrain[5], records[4].radialStrain + e.marks.de, 1e-15);
    // That is 3.5e-4 − 2e-4 = 1.5e-4, so εa(5) = 2e-4 + 1.5e-4 = 3.5e-4, Hooke's value for 12 − 5
    // MPa over E.
    EXPECT_NEAR(e.marks.de, (12.0 - 0.5 * 10.0) / 20000.0 - 8.0 * 0.5 / 20000.0, 1e-15);
    // Differences from record 5 cancel the stroke's 0.003 offset and leave only the change of σ1
    // over E.
    for (std::size_t k = 6; k <= 14; ++k)
        EXPECT_NEAR(e.axialStrain[k] - e.axialStrain[5], (rows[k - 1].sigma1 - 12.0) / 20000.0,
                    1e-15)
            << k;
}

TEST(TriaxialEvaluation, FitsThatCannotGiveASlopeStopWithTheirMessage) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::string message;
    };
    // The fit runs from the first record above 40 % of the peak to the first above 60 %,
    // inclusive. That is the 10 MPa record alone in the second case, the 5 and 7 MPa records in
    // the third, and 5, 5.5 and 7 MPa in the last, where the radial strain is flat.
    const Case cases[] = {
        {"no records", {}, regression::tooFewObservationsMessage()},
        {"one record in the range",
         {{0, 0, 0, 0}, {0, 10, 1e-3, -1e-4}},
         regression::tooFewObservationsMessage()},
        {"two records in the range",
         {{0, 0, 0, 0}, {0, 5, 1e-3, -1e-4}, {0, 7, 2e-3, -2e-4}, {0, 10, 3e-3, -3e-4}},
         "Can't calculate errors!"},
        {"equal radial strains",
         {{0, 0, 0, 0},
          {0, 5, 1e-3, -1e-4},
          {0, 5.5, 1.5e-3, -1e-4},
          {0, 7, 2e-3, -1e-4},
          {0, 10, 3e-3, -3e-4}},
         "ill2"},
    };
    // Only the message is compared; no case is expected to complete.
    for (const Case& c : cases) {
        const TriaxialEvaluation e = evaluateTriaxialTest(recordsOf(c.rows), epsl);
        EXPECT_EQ(e.message, c.message) << c.what;
    }
}

TEST(TriaxialEvaluation, AZeroSlopeSaysWhichFitGaveIt) {
    // Over 5, 6 and 7 MPa the strains (0, 0.5, 0) have no trend: an exact zero slope.
    std::vector<Row> rows = hydrostaticRamp();
    // Rows 5 to 7 are records 6 to 8, the same k40 to k60 range the ramp gives in the first test.
    for (const std::size_t i : {5u, 6u, 7u})
        rows[i].ea = i == 6 ? 0.5 : 0.0;
    TriaxialEvaluation e = evaluateTriaxialTest(recordsOf(rows), epsl);
    EXPECT_EQ(e.message, zeroAxialSlopeMessage);

    // The ramp is rebuilt, so only the radial strains are flat and the axial fit has its slope
    // again.
    rows = hydrostaticRamp();
    for (const std::size_t i : {5u, 6u, 7u})
        rows[i].er = i == 6 ? 0.5 : 0.0;
    e = evaluateTriaxialTest(recordsOf(rows), epsl);
    EXPECT_EQ(e.message, zeroRadialSlopeMessage);
}

} // namespace
} // namespace tobu::labtest
