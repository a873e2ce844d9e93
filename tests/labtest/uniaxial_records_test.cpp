/*
 * Checks readUniaxialRecords, which turns a text file of numbers into UniaxialRecords and reports
 * in skipped what it passed over. Every result opens with an all-zero record 0, then one record
 * per line of numbers, built from the line's first five items, with the load multiplied by the
 * given factor into newtons. Header lines are skipped and counted, and a short last line is
 * dropped and described. The defect fixtures must give exactly the records of the clean granite
 * file. Failures arrive as shell errors; the tests compare their ErrorKind and, for some, their
 * detail text.
 */
#include "labtest/uniaxial_records.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tobu::labtest {
namespace {

using Fields = std::array<float, 5>;

// The fields follow the file's column order, so an expected array reads like the line it came
// from.
Fields fieldsOf(const UniaxialRecord& r) {
    return {r.time, r.stroke, r.axialStrain, r.circumferentialStrain, r.load};
}

// Writes the bytes to a scratch file and keeps only the records, discarding what was skipped. The
// default newton factor leaves the loads as written.
UniaxialRecords readText(const std::string& bytes, double loadFactor = newtonLoadFactor) {
    test::ScratchFolder folder;
    return readUniaxialRecords(folder.write("test.raw", bytes), loadFactor).records;
}

TEST(UniaxialRecords, RecordZeroStandsBeforeTheFirstRecord) {
    const UniaxialRecords records = readText("1 2 3 4 5\r\n6 7 8 9 10\r\n");
    ASSERT_EQ(records.size(), 3u);
    // Record 0 is not read from the file, so record k holds the k-th line of numbers.
    EXPECT_EQ(fieldsOf(records[0]), (Fields{0, 0, 0, 0, 0}));
    EXPECT_EQ(fieldsOf(records[1]), (Fields{1, 2, 3, 4, 5}));
    EXPECT_EQ(fieldsOf(records[2]), (Fields{6, 7, 8, 9, 10}));
}

TEST(UniaxialRecords, OnlyTheFirstFiveItemsOfALineAreUsed) {
    const UniaxialRecords records =
        readText("1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n13 14 15 16 17 18\r\n");
    // Record 0 plus three lines; the sixth items, 6, 12 and 18, are ignored.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(fieldsOf(records[1]), (Fields{1, 2, 3, 4, 5}));
    EXPECT_EQ(fieldsOf(records[2]), (Fields{7, 8, 9, 10, 11}));
    EXPECT_EQ(fieldsOf(records[3]), (Fields{13, 14, 15, 16, 17}));
}

// An interrupted export leaves a short last line: it is dropped, and the records are those
// of the lines before it.
TEST(UniaxialRecords, AnIncompleteLastLineIsDropped) {
    test::ScratchFolder folder;
    const UniaxialRecordFile file = readUniaxialRecords(
        folder.write("cut.raw", "1 2 3 4 5\r\n6 7 8 9 10\r\n11 12\r\n"), newtonLoadFactor);
    ASSERT_EQ(file.records.size(), 3u);
    EXPECT_EQ(fieldsOf(file.records[2]), (Fields{6, 7, 8, 9, 10}));
    // The 3, 2 and 5 match the dropped line: the file's third line, holding two items where a
    // record needs five.
    EXPECT_EQ(file.skipped.incompleteLastLine, (shell::DroppedLine{3, 2, 5}));
}

TEST(UniaxialRecords, AHeaderLineIsSkippedAndCounted) {
    test::ScratchFolder folder;
    const UniaxialRecordFile file = readUniaxialRecords(
        folder.write("header.raw", "Time Stroke Strain1 Strain2 Load\r\n(s) (mm) (%) (%) (kN)\r\n"
                                   "1 2 3 4 5\r\n"),
        newtonLoadFactor);
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(fieldsOf(file.records[1]), (Fields{1, 2, 3, 4, 5}));
    // Both text lines count as headers, so record 1 comes from the file's third line.
    EXPECT_EQ(file.skipped.headerLines, 2u);
}

TEST(UniaxialRecords, TheLoadIsInNewtonsWhateverTheFileUses) {
    EXPECT_EQ(readText("0 0 0 0 -2500\r\n", newtonLoadFactor)[1].load, -2500.0f);
    EXPECT_EQ(readText("0 0 0 0 -2.5\r\n", kiloNewtonLoadFactor)[1].load, -2500.0f);
    // The product is rounded to a Single once: 0.1 kN is the Single nearest 100.0000015 N.
    EXPECT_EQ(readText("0 0 0 0 0.1\r\n", kiloNewtonLoadFactor)[1].load, 100.0f);
}

TEST(UniaxialRecords, ReadsTheCommittedFixture) {
    const UniaxialRecords records =
        readUniaxialRecords(test::fixturePath("labtest/fixtures/granite_kn.raw"),
                            kiloNewtonLoadFactor)
            .records;
    ASSERT_EQ(records.size(), 15u);
    // Record 12 carries −100 kN, which the kilonewton factor reads as −100000 N.
    EXPECT_EQ(fieldsOf(records[12]), (Fields{5.5f, -0.2998f, -0.2f, -0.05f, -100000.0f}));
}

struct DefectCase {
    const char* fixture;
    shell::SkippedLines skipped;
};

class ExportDefect : public ::testing::TestWithParam<DefectCase> {};

// The defects of exported record files give the records of the clean file, and say what the
// load skipped.
TEST_P(ExportDefect, GivesTheRecordsOfTheCleanFile) {
    const auto read = [](const std::string& name) {
        return readUniaxialRecords(test::fixturePath("labtest/fixtures/" + name),
                                   kiloNewtonLoadFactor);
    };
    const UniaxialRecordFile clean = read("granite_kn.raw");
    const UniaxialRecordFile defective = read(GetParam().fixture);
    ASSERT_EQ(defective.records.size(), clean.records.size());
    for (std::size_t k = 0; k < clean.records.size(); ++k)
        EXPECT_EQ(fieldsOf(defective.records[k]), fieldsOf(clean.records[k])) << "record " << k;
    EXPECT_EQ(defective.skipped, GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(UniaxialRecords, ExportDefect,
                         ::testing::Values(DefectCase{"granite_kn_header.raw", {1, {}}},
                                           DefectCase{"granite_kn_blank_lines.raw", {}},
                                           DefectCase{"granite_kn_cr_cr_lf.raw", {}},
                                           DefectCase{"granite_kn_cut.raw",
                                                      {0, shell::DroppedLine{15, 2, 5}}},
                                           DefectCase{"granite_kn_bom.raw", {}}),
                         [](const auto& info) {
                             const std::string name = info.param.fixture;
                             // The fixture name, less its 11-character "granite_kn_" prefix and
                             // its extension, names the test, such as "header" or "cr_cr_lf".
                             return name.substr(11, name.find('.') - 11); // after "granite_kn_"
                         });

TEST(UniaxialRecords, FailuresAreRunTimeErrors) {
    test::ScratchFolder folder;
    std::string tooManyRecords;
    // 100,000 lines of five items make 100,000 records, one more than the 99,999 a file may hold.
    for (int k = 0; k < 100000; ++k)
        tooManyRecords += "1 2 3 4 5\r\n";
    struct Case {
        const char* what;
        std::string path;
        double loadFactor;
        shell::ErrorKind expected;
    };
    // The empty file's label gives its ratio, 0 items over 0 lines. −1e36 kN becomes −1e39 N, past
    // the largest Single of about 3.4e38.
    const Case cases[] = {
        {"missing file", (folder.path() / "missing.raw").string(), newtonLoadFactor,
         shell::ErrorKind::FileNotFound},
        {"empty file: 0 items / 0 lines", folder.write("empty.raw", ""), newtonLoadFactor,
         shell::ErrorKind::Overflow},
        {"100,000 records", folder.write("long.raw", tooManyRecords), newtonLoadFactor,
         shell::ErrorKind::SubscriptOutOfRange},
        {"a load in kN beyond a Single in N", folder.write("huge.raw", "0 0 0 0 -1e36\r\n"),
         kiloNewtonLoadFactor, shell::ErrorKind::Overflow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::errorKindOf([&] { readUniaxialRecords(c.path, c.loadFactor); }), c.expected)
            << c.what;
}

// 10,000,000 items is the most a record file may hold: 99,999 lines of 101 items pass it
// within the 99,999 records.
TEST(UniaxialRecords, MoreThanTenMillionItemsAreOutOfRange) {
    test::ScratchFolder folder;
    std::string line;
    // 101 items a line over 99,999 lines makes 10,099,899 items, past 10,000,000. The record count
    // stays within its limit, so only the item limit can raise this error.
    for (int k = 0; k < 101; ++k)
        line += "0 ";
    line += "\n";
    std::string items;
    items.reserve(line.size() * 99'999);
    for (int k = 0; k < 99'999; ++k)
        items += line;
    const std::string path = folder.write("wide.raw", items);
    const auto error = test::errorOf([&] { readUniaxialRecords(path, newtonLoadFactor); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), shell::ErrorKind::SubscriptOutOfRange);
    EXPECT_NE(error->detail().find("holds more than 10000000 items"), std::string::npos)
        << error->detail();
}

// Fewer than five items a line once took a record's last fields from the next line and gave
// wrong figures without a word.
TEST(UniaxialRecords, LinesOfFewerThanFiveItemsAreRefusedNamingTheLineAndCount) {
    test::ScratchFolder folder;
    const std::string path = folder.write("four.raw", "Time Stroke Strain Load\r\n"
                                                      "0 0 0 0\r\n1 -0.1 -0.01 -2\r\n");
    const auto error = test::errorOf([&] { readUniaxialRecords(path, newtonLoadFactor); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), shell::ErrorKind::TypeMismatch);
    EXPECT_EQ(error->detail(), "line 2 of the file " + path +
                                   " holds 4 items, and so does every line of numbers; a record "
                                   "is five items a line (time, stroke, axial strain, "
                                   "circumferential strain, load)");
}

TEST(UniaxialRecords, ATooLargeLoadNamesItsRecord) {
    // A factor of 1000 turns −1e36 into −1e39, beyond a Single. The second line of numbers is
    // record 2, and the detail names it.
    const auto error = test::errorOf([] { readText("0 0 0 0 1\r\n0 0 0 0 -1e36\r\n", 1000.0); });
    ASSERT_TRUE(error);
    EXPECT_NE(error->detail().find("record 2"), std::string::npos) << error->detail();
}

} // namespace
} // namespace tobu::labtest
