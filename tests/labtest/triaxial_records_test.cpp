/*
 * computeTriaxialRecord turns one sample's channel cells into time, confining pressure, axial
 * stress and axial and radial strain. It works from the settings and the constants derived from
 * them. readTriaxialRecords reads numbers four at a time regardless of line breaks and puts each
 * group in cells 1 to 4, with cell 0 at zero. It numbers the records from 1, with a record 0 of
 * zeros ahead of them, and skips and counts lines holding a word. Failures are checked by their
 * error kind.
 */
#include "labtest/triaxial_records.h"
#include "shell/number_text.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::labtest {
namespace {

using shell::ErrorKind;
using shell::formatNumber;
using test::errorKindOf;
using test::ScratchFolder;

// The record number k sets only the time; the default of 1 gives time zero.
TriaxialRecord recordOf(const ChannelCells& cells, const TriaxialSettings& settings = {},
                        std::int32_t k = 1) {
    return computeTriaxialRecord(k, cells, settings, deriveTriaxialConstants(settings));
}

TEST(TriaxialRecords, DefaultSettingsSample) {
    // Under default settings, cell 1 is the load, 2 the stroke, 3 the radial gauge and 4 the
    // pressure, whose 1 reads as 10 MPa.
    const TriaxialRecord r = recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f});
    const TriaxialConstants k = deriveTriaxialConstants(TriaxialSettings{});
    EXPECT_EQ(r.time, 0.0f);
    EXPECT_EQ(r.confiningPressure, 10000000.0); // p = 10 MPa
    // F = 30,000 N: σ1 = p + (F − Ap·p)/As.
    EXPECT_NEAR((r.axialStress - r.confiningPressure) * k.As + k.Ap * r.confiningPressure, 30000.0,
                1e-7);
    // That is about 24.6635 MPa, which the two-decimal format rounds to 24.66.
    EXPECT_NEAR(r.axialStress / 1e6, 24.6635, 5e-5);
    EXPECT_EQ(formatNumber(r.axialStress / 1e6, "####0.00"), "24.66");
    // s = 2 mm and r = 2 mm, less the machine's deformation and the gauge's pressure term.
    EXPECT_NEAR(r.axialStrain, 0.0316932, 5e-8);
    EXPECT_NEAR(r.radialStrain, 0.0570838, 5e-8);
}

TEST(TriaxialRecords, TimeCountsFromZeroAtTheSamplingFrequency) {
    TriaxialSettings settings;
    settings.samplingFrequency = 10.0f;
    const ChannelCells cells{};
    // Time is (k − 1) over the frequency, so record 11 at 10 Hz is 1.00 s.
    EXPECT_EQ(recordOf(cells, settings, 1).time, 0.0f);
    EXPECT_EQ(formatNumber(recordOf(cells, settings, 11).time, "####0.00"), "1.00");
    EXPECT_EQ(recordOf(cells, settings, 4).time, 0.3f); // rounded where it is stored
}

TEST(TriaxialRecords, PcColumnZeroReadsTheZeroCell) {
    TriaxialSettings settings;
    settings.pcColumn = 0.0f;
    const TriaxialRecord r = recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f}, settings);
    const TriaxialConstants k = deriveTriaxialConstants(settings);
    // Cell 0 holds zero, so the pressure is zero and σ1 loses both pressure terms.
    EXPECT_EQ(r.confiningPressure, 0.0);
    EXPECT_EQ(r.axialStress, 30000.0 / k.As); // σ1 = F/As
}

// A zero frequency fails even at record 1, whose time would be 0 over 0, and the kind reported is
// Overflow.
TEST(TriaxialRecords, ZeroSamplingFrequencyFailsAtTheFirstRecordsTime) {
    TriaxialSettings settings;
    settings.samplingFrequency = 0.0f;
    EXPECT_EQ(errorKindOf([&] { recordOf({}, settings, 1); }), ErrorKind::Overflow); // 0/0
}

TEST(TriaxialRecords, ZeroSpecimenSizeIsADivisionByZero) {
    TriaxialSettings settings;
    // Either a zero diameter or a zero length makes the record's computation divide by zero.
    settings.diameter = 0.0;
    EXPECT_EQ(errorKindOf([&] {
                  recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f}, settings);
              }),
              ErrorKind::DivisionByZero);
    // The settings are reset so that only the length is zero.
    settings = {};
    settings.length = 0.0;
    EXPECT_EQ(errorKindOf([&] {
                  recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f}, settings);
              }),
              ErrorKind::DivisionByZero);
}

TEST(TriaxialRecords, FileIsReadInGroupsOfFourAcrossLines) {
    ScratchFolder folder;
    const std::string byFour = folder.write("four.dat", "-1 -2 50 1\r\n-2 -3 60 1.5\r\n"
                                                        "-3 -4 70 2\r\n");
    // The same twelve numbers in lines of three, so each group of four straddles a line end.
    const std::string byThree = folder.write("three.dat", "-1 -2 50\r\n1 -2 -3\r\n60 1.5 -3\r\n"
                                                          "-4 70 2\r\n");
    const TriaxialRecords a = readTriaxialRecords(byFour, {}).records;
    const TriaxialRecords b = readTriaxialRecords(byThree, {}).records;
    ASSERT_EQ(a.count(), 3);
    ASSERT_EQ(b.count(), 3);
    for (std::int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(a[k].time, b[k].time);
        EXPECT_EQ(a[k].confiningPressure, b[k].confiningPressure);
        EXPECT_EQ(a[k].axialStress, b[k].axialStress);
        EXPECT_EQ(a[k].axialStrain, b[k].axialStrain);
        EXPECT_EQ(a[k].radialStrain, b[k].radialStrain);
    }
    // The file's four numbers land in cells 1 to 4, with cell 0 at zero.
    EXPECT_EQ(a[1].axialStress, recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f}).axialStress);
    // At the default frequency, record 3 has the time 2.
    EXPECT_EQ(a[3].time, 2.0f);
    // Record 0 stands before the first and reads zero.
    EXPECT_EQ(a[0].axialStress, 0.0);
    EXPECT_EQ(a[0].radialStrain, 0.0);
}

TEST(TriaxialRecords, ALineWithAWordBeforeTheNumbersIsAHeaderLine) {
    ScratchFolder folder;
    const TriaxialRecordFile file =
        readTriaxialRecords(folder.write("w.dat", "-1 -2 50 load\r\n-1 -2 50 1\r\n"), {});
    ASSERT_EQ(file.records.count(), 1);
    EXPECT_EQ(file.records[1].axialStress, recordOf({0.0f, -1.0f, -2.0f, 50.0f, 1.0f}).axialStress);
    EXPECT_EQ(file.skipped.headerLines, 1u);
}

TEST(TriaxialRecords, FileFailures) {
    ScratchFolder folder;
    // Lines of three: nine items are two samples and one item.
    const std::string nine = folder.write("nine.dat", "1 2 3\r\n4 5 6\r\n7 8 9\r\n");
    // The ninth number starts a third group that the input ends before it fills.
    EXPECT_EQ(errorKindOf([&] { readTriaxialRecords(nine, {}); }), ErrorKind::InputPastEnd);
    EXPECT_EQ(errorKindOf([&] { readTriaxialRecords((folder.path() / "none.dat").string(), {}); }),
              ErrorKind::FileNotFound);
    EXPECT_EQ(errorKindOf([] { readTriaxialRecords("", {}); }), ErrorKind::BadFileName);

    const std::string one = folder.write("one.dat", "1 2 3 4\r\n");
    TriaxialSettings settings;
    // Column 5 names a cell past 4, and the read reports it as SubscriptOutOfRange.
    settings.radialColumn = 5.0f;
    EXPECT_EQ(errorKindOf([&] { readTriaxialRecords(one, settings); }),
              ErrorKind::SubscriptOutOfRange);
    settings = {};
    settings.samplingFrequency = 0.0f;
    // The zero frequency surfaces at the first record read.
    EXPECT_EQ(errorKindOf([&] { readTriaxialRecords(one, settings); }), ErrorKind::Overflow);
}

TEST(TriaxialRecords, AnEmptyFileHasNoRecords) {
    ScratchFolder folder;
    TriaxialSettings settings;
    settings.samplingFrequency = 0.0f; // never reached: there is no first record
    EXPECT_EQ(readTriaxialRecords(folder.write("empty.dat", ""), settings).records.count(), 0);
}

TEST(TriaxialRecords, AtMost9999Records) {
    ScratchFolder folder;
    std::string sample;
    // 9999 lines of four numbers fill the records up to their limit.
    for (int k = 0; k < 9999; ++k)
        sample += "-1 -2 50 1\r\n";
    const TriaxialRecords full = readTriaxialRecords(folder.write("full.dat", sample), {}).records;
    EXPECT_EQ(full.count(), 9999);
    // The last record's time is (9999 − 1) / 1 = 9998.
    EXPECT_EQ(formatNumber(full[9999].time, "####0.00"), "9998.00");
    const std::string over = folder.write("over.dat", sample + "-1 -2 50 1\r\n");
    // One sample beyond 9999 is refused as out of range.
    EXPECT_EQ(errorKindOf([&] { readTriaxialRecords(over, {}); }), ErrorKind::SubscriptOutOfRange);
}

} // namespace
} // namespace tobu::labtest
