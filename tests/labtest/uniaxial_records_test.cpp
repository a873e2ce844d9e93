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

Fields fieldsOf(const UniaxialRecord& r) {
    return {r.time, r.stroke, r.axialStrain, r.circumferentialStrain, r.load};
}

UniaxialRecords readText(const std::string& bytes, double loadFactor = newtonLoadFactor) {
    test::ScratchFolder folder;
    return readUniaxialRecords(folder.write("test.raw", bytes), loadFactor);
}

TEST(UniaxialRecords, RecordZeroStandsBeforeTheFirstRecord) {
    const UniaxialRecords records = readText("1 2 3 4 5\r\n6 7 8 9 10\r\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(fieldsOf(records[0]), (Fields{0, 0, 0, 0, 0}));
    EXPECT_EQ(fieldsOf(records[1]), (Fields{1, 2, 3, 4, 5}));
    EXPECT_EQ(fieldsOf(records[2]), (Fields{6, 7, 8, 9, 10}));
}

TEST(UniaxialRecords, OnlyTheFirstFiveItemsOfALineAreUsed) {
    const UniaxialRecords records =
        readText("1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n13 14 15 16 17 18\r\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(fieldsOf(records[1]), (Fields{1, 2, 3, 4, 5}));
    EXPECT_EQ(fieldsOf(records[2]), (Fields{7, 8, 9, 10, 11}));
    EXPECT_EQ(fieldsOf(records[3]), (Fields{13, 14, 15, 16, 17}));
}

// Unequal lines give a fractional number of items per line; each index is rounded by
// itself, halves to the even one, so records straddle lines and an index past the last
// item reads 0.
TEST(UniaxialRecords, UnequalLinesRoundEachIndexHalfToEven) {
    struct Case {
        const char* text;
        std::vector<Fields> expected; // records 1..n
    };
    const Case cases[] = {
        // 9 items on 2 lines: r = 4.5; record 2 takes items 5.5, 6.5, 7.5, 8.5, 9.5.
        {"1 2 3 4 5\r\n6 7 8 9\r\n", {{1, 2, 3, 4, 5}, {6, 6, 8, 8, 0}}},
        // 14 items on 3 lines: r = 14/3; records 2 and 3 start at 5.67 and 10.33.
        {"1 2 3 4 5\r\n6 7 8 9 10\r\n11 12 13 14\r\n",
         {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {10, 11, 12, 13, 14}}},
    };
    for (const Case& c : cases) {
        const UniaxialRecords records = readText(c.text);
        ASSERT_EQ(records.size(), c.expected.size() + 1) << c.text;
        for (std::size_t k = 1; k < records.size(); ++k)
            EXPECT_EQ(fieldsOf(records[k]), c.expected[k - 1]) << c.text << " record " << k;
    }
}

TEST(UniaxialRecords, AHeaderLineIsReadAsItemsAndShiftsTheRecords) {
    const UniaxialRecords records = readText("Time Stroke Strain1 Strain2 Load\r\n1 2 3 4 5\r\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(fieldsOf(records[1]), (Fields{0, 0, 0, 0, 0}));
    EXPECT_EQ(fieldsOf(records[2]), (Fields{1, 2, 3, 4, 5}));
}

TEST(UniaxialRecords, TheLoadIsInNewtonsWhateverTheFileUses) {
    EXPECT_EQ(readText("0 0 0 0 -2500\r\n", newtonLoadFactor)[1].load, -2500.0f);
    EXPECT_EQ(readText("0 0 0 0 -2.5\r\n", kiloNewtonLoadFactor)[1].load, -2500.0f);
    // The product is rounded to a Single once: 0.1 kN is the Single nearest 100.0000015 N.
    EXPECT_EQ(readText("0 0 0 0 0.1\r\n", kiloNewtonLoadFactor)[1].load, 100.0f);
}

TEST(UniaxialRecords, ReadsTheCommittedFixture) {
    const UniaxialRecords records = readUniaxialRecords(
        test::fixturePath("labtest/fixtures/granite_kn.raw"), kiloNewtonLoadFactor);
    ASSERT_EQ(records.size(), 15u);
    EXPECT_EQ(fieldsOf(records[12]), (Fields{5.5f, -0.2998f, -0.2f, -0.05f, -100000.0f}));
}

TEST(UniaxialRecords, FailuresAreRunTimeErrors) {
    test::ScratchFolder folder;
    std::string tooManyRecords;
    for (int k = 0; k < 100000; ++k)
        tooManyRecords += "1 2 3 4 5\r\n";
    struct Case {
        const char* what;
        std::string path;
        double loadFactor;
        shell::ErrorKind expected;
    };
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

// 10,000,000 items is the most a record file may hold, on however few lines.
TEST(UniaxialRecords, MoreThanTenMillionItemsAreOutOfRange) {
    test::ScratchFolder folder;
    std::string items;
    items.reserve(20'000'002);
    for (int k = 0; k < 10'000'001; ++k)
        items += "0 ";
    const std::string path = folder.write("wide.raw", items);
    EXPECT_EQ(test::errorKindOf([&] { readUniaxialRecords(path, newtonLoadFactor); }),
              shell::ErrorKind::SubscriptOutOfRange);
}

TEST(UniaxialRecords, ATooLargeLoadNamesItsRecord) {
    const auto error = test::errorOf([] { readText("0 0 0 0 1\r\n0 0 0 0 -1e36\r\n", 1000.0); });
    ASSERT_TRUE(error);
    EXPECT_NE(error->detail().find("record 2"), std::string::npos) << error->detail();
}

} // namespace
} // namespace tobu::labtest
