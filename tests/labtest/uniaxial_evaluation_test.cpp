#include "labtest/uniaxial_evaluation.h"
#include "shell/number_text.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tobu::labtest {
namespace {

const std::string tooFew = "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED";

// A specimen and machine that follow one linear law, in binary fractions so that the
// records hold it exactly: per newton of load, axialPerN % of axial strain, a quarter of it
// as circumferential strain (of the opposite sign to the axial fit's x, as the files give
// it) and strokePerN mm of stroke.
struct Law {
    double axialPerN = 0x1p-20;
    double strokePerN = 0x1p-16;
};

UniaxialRecord recordOf(double load, const Law& law, double extraStroke = 0.0) {
    UniaxialRecord r;
    r.load = static_cast<float>(load);
    r.axialStrain = static_cast<float>(load * law.axialPerN);
    r.circumferentialStrain = static_cast<float>(load * law.axialPerN / 4.0);
    r.stroke = static_cast<float>(load * law.strokePerN + extraStroke);
    return r;
}

UniaxialRecords recordsOf(const std::vector<double>& loads, const Law& law = {}) {
    UniaxialRecords records(1);
    for (double load : loads)
        records.push_back(recordOf(load, law));
    return records;
}

double relativeTolerance(double value) {
    return 1e-12 * std::fabs(value) + 1e-15;
}

TEST(UniaxialEvaluation, AreaOfA30MillimetreSpecimenAndTheUcsOfA100KilonewtonPeak) {
    EXPECT_NEAR(crossSectionArea(30.0f), 706.858425, 1e-9);
    // The literal 3.141593, not the full-precision pi.
    EXPECT_EQ(crossSectionArea(30.0f), 30.0 * 30.0 * 3.141593 / 4.0);
    const auto evaluation = evaluateUniaxialTest(
        recordsOf({-10000, -30000, -45000, -50000, -55000, -65000, -90000, -100000, -80000}), 30.0f,
        60.0f);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    EXPECT_EQ(shell::formatNumber(evaluation.results->ucs, "####0.00"), "141.47");
    EXPECT_EQ(evaluation.results->peakRecord, 8);
}

TEST(UniaxialEvaluation, PropertiesOfALinearSpecimen) {
    const Law law;
    const auto evaluation = evaluateUniaxialTest(
        recordsOf({-1000, -20000, -45000, -50000, -55000, -65000, -100000}, law), 30.0f, 64.0f);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    const UniaxialResults& r = *evaluation.results;
    EXPECT_EQ(r.fitFirstRecord, 3); // −45000 is the first load below 0.4·−100000
    EXPECT_EQ(r.fitLastRecord, 6);  // −65000 is the first load below 0.6·−100000
    EXPECT_EQ(r.firstRow, 0);       // record 1 already carries −1000 N
    // σ = −load/A against −axial = −load·axialPerN: a slope of 1/(A·axialPerN) MPa per %.
    const double s1 = 1.0 / (crossSectionArea(30.0f) * law.axialPerN);
    EXPECT_NEAR(r.youngsModulus, 100.0 * s1 / 1000.0, relativeTolerance(r.youngsModulus));
    EXPECT_NEAR(r.poissonsRatio, 0.25, 1e-12);
    EXPECT_NEAR(r.ucs, 100000.0 / (900.0 * 3.141593 / 4.0), relativeTolerance(r.ucs));
    // Every record follows the law, so the stroke corrected for the machine gives back the
    // gauge strain everywhere.
    ASSERT_EQ(r.compositeAxialStrain.size(), 8u);
    EXPECT_EQ(r.compositeAxialStrain[0], 0.0);
    const UniaxialRecords records =
        recordsOf({-1000, -20000, -45000, -50000, -55000, -65000, -100000}, law);
    for (std::size_t k = 1; k <= 7; ++k) {
        const double gauge = -static_cast<double>(records[k].axialStrain);
        EXPECT_NEAR(r.compositeAxialStrain[k], gauge, relativeTolerance(gauge)) << k;
    }
    EXPECT_EQ(r.criticalCompressiveStrain, r.compositeAxialStrain[7]);
    EXPECT_EQ(r.criticalTensileStrain, static_cast<double>(records[7].circumferentialStrain));
    EXPECT_LT(r.criticalTensileStrain, 0.0); // as the file gives it, no change of sign
}

// Before k60 the gauge; from k60 the stroke corrected by the machine compliance, joined to
// the gauge at k60. After the peak the specimen shortens more than the law says: that extra
// stroke shows in the composite strain, the gauge no longer does.
TEST(UniaxialEvaluation, CompositeStrainJoinsTheCorrectedStrokeToTheGaugeAtK60) {
    const Law law;
    const float length = 64.0f;
    UniaxialRecords records = recordsOf({-20000, -45000, -50000, -55000, -65000, -100000}, law);
    const double extra[] = {-0.25, -0.75}; // mm of stroke beyond the law
    records.push_back(recordOf(-90000, law, extra[0]));
    records.push_back(recordOf(-70000, law, extra[1]));
    records[7].axialStrain = records[6].axialStrain; // the gauge stopped reading
    records[8].axialStrain = records[6].axialStrain;

    const auto evaluation = evaluateUniaxialTest(records, 30.0f, length);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    const UniaxialResults& r = *evaluation.results;
    const std::int32_t k60 = r.fitLastRecord;
    ASSERT_EQ(k60, 5);
    for (std::int32_t k = 1; k < k60; ++k)
        EXPECT_EQ(r.compositeAxialStrain[static_cast<std::size_t>(k)],
                  -static_cast<double>(records[static_cast<std::size_t>(k)].axialStrain))
            << k;
    const double gaugeAtK60 = -static_cast<double>(records[5].axialStrain);
    EXPECT_NEAR(r.compositeAxialStrain[5], gaugeAtK60, relativeTolerance(gaugeAtK60));
    EXPECT_NEAR(r.compositeAxialStrain[6], -0x1p-20 * -100000, 1e-12);
    for (std::size_t k = 7; k <= 8; ++k) {
        const double specimen = -0x1p-20 * static_cast<double>(records[k].load);
        const double expected = specimen - 100.0 * extra[k - 7] / length;
        EXPECT_NEAR(r.compositeAxialStrain[k], expected, 1e-12) << k;
    }
}

// A stiff machine: the stroke strain is the gauge strain (stroke mm = axial % · L/100), so
// the compliance is 0 and after k60 the composite is the plain stroke strain, shifted to
// meet the gauge.
TEST(UniaxialEvaluation, AStiffMachineLeavesThePlainStrokeStrainAfterK60) {
    const Law stiff{0x1p-20, 0x1p-20}; // L = 100 mm
    UniaxialRecords records = recordsOf({-20000, -45000, -50000, -55000, -65000, -100000}, stiff);
    records.push_back(recordOf(-90000, stiff, -0.5));
    const auto evaluation = evaluateUniaxialTest(records, 30.0f, 100.0f);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    const UniaxialResults& r = *evaluation.results;
    ASSERT_EQ(r.fitLastRecord, 5);
    const double gaugeAtK60 = -static_cast<double>(records[5].axialStrain);
    for (std::size_t k = 5; k <= 7; ++k) {
        const double strokeStrain =
            -100.0 *
            (static_cast<double>(records[k].stroke) - static_cast<double>(records[5].stroke)) /
            100.0;
        EXPECT_NEAR(r.compositeAxialStrain[k], strokeStrain + gaugeAtK60, 1e-12) << k;
    }
}

TEST(UniaxialEvaluation, ThePeakIsTheFirstOfEqualMinima) {
    UniaxialRecords records =
        recordsOf({-100, -200, -300, -450, -500, -550, -650, -1000, -800, -1000});
    records[10].circumferentialStrain = 0.5f; // would show if the later minimum counted
    const auto evaluation = evaluateUniaxialTest(records, 30.0f, 60.0f);
    ASSERT_TRUE(evaluation.results) << evaluation.message;
    EXPECT_EQ(evaluation.results->peakRecord, 8);
    EXPECT_EQ(evaluation.results->criticalTensileStrain,
              static_cast<double>(records[8].circumferentialStrain));
}

TEST(UniaxialEvaluation, LoadingStartsBelowMinus99Newtons) {
    struct Case {
        std::vector<double> loads;
        std::optional<std::int32_t> firstRow;
    };
    const Case cases[] = {
        {{-10, -99, -150, -300, -450, -500, -650, -700, -1000}, 2},
        {{-10, -99.5, -150, -300, -450, -500, -650, -700, -1000}, 1},
        {{-150, -200, -300, -450, -500, -650, -700, -1000}, 0},
        // Never below −99 N: the properties are still there, but no first plot row.
        {{0, -10, -20, -30, -40, -50, -60, -70, -80, -90, -99}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto evaluation = evaluateUniaxialTest(recordsOf(c.loads), 30.0f, 60.0f);
        ASSERT_TRUE(evaluation.results) << evaluation.message;
        EXPECT_EQ(evaluation.results->firstRow, c.firstRow) << c.loads[1];
    }
    const auto unloaded = evaluateUniaxialTest(
        recordsOf({0, -10, -20, -30, -40, -50, -60, -70, -80, -90, -99}), 30.0f, 60.0f);
    EXPECT_NEAR(unloaded.results->poissonsRatio, 0.25, 1e-12);
}

TEST(UniaxialEvaluation, AFitThatCannotBeMadeStopsWithItsMessage) {
    UniaxialRecords constantAxial = recordsOf({-100, -300, -450, -500, -650, -1000});
    for (std::size_t k = 3; k <= 5; ++k)
        constantAxial[k].axialStrain = -0.1f;
    UniaxialRecords noCircumferentialGauge = recordsOf({-100, -300, -450, -500, -650, -1000});
    for (auto& record : noCircumferentialGauge)
        record.circumferentialStrain = 0.0f;
    struct Case {
        const char* what;
        UniaxialRecords records;
        std::string message;
    };
    const Case cases[] = {
        // A spike crosses both bounds at once: k40 = k60, one record.
        {"spike", recordsOf({-50, -60, -1000, -70}), tooFew},
        {"two records", recordsOf({-100, -300, -500, -700, -1000}), "Can't calculate errors!"},
        // No load below the start value 10000 N: k40 = k60 = n.
        {"no peak", recordsOf({10000, 12000, 15000}), tooFew},
        {"no records", UniaxialRecords(1), tooFew},
        {"constant axial strain", constantAxial, "ill2"},
        {"no circumferential gauge", noCircumferentialGauge, "ill2"},
    };
    for (const Case& c : cases) {
        const auto evaluation = evaluateUniaxialTest(c.records, 30.0f, 60.0f);
        EXPECT_FALSE(evaluation.results) << c.what;
        EXPECT_EQ(evaluation.message, c.message) << c.what;
    }
}

TEST(UniaxialEvaluation, ImpossibleArithmeticIsARunTimeError) {
    const UniaxialRecords records = recordsOf({-100, -300, -450, -500, -650, -1000});
    UniaxialRecords noStroke = records;
    for (auto& record : noStroke)
        record.stroke = 0.0f;
    struct Case {
        const char* what;
        const UniaxialRecords& records;
        float diameter;
        float length;
        shell::ErrorKind expected;
    };
    const Case cases[] = {
        {"diameter 0", records, 0.0f, 60.0f, shell::ErrorKind::DivisionByZero},
        {"length 0", records, 30.0f, 0.0f, shell::ErrorKind::DivisionByZero},
        {"length 0 and no stroke", noStroke, 30.0f, 0.0f, shell::ErrorKind::Overflow},
        {"no record 0", UniaxialRecords{}, 30.0f, 60.0f, shell::ErrorKind::SubscriptOutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::errorKindOf([&] { evaluateUniaxialTest(c.records, c.diameter, c.length); }),
                  c.expected)
            << c.what;
}

} // namespace
} // namespace tobu::labtest
