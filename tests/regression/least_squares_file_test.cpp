/*
 * Checks readLeastSquaresFile, which reads a text file of items: first the counts nline and ncol,
 * then for each observation ncol coefficients followed by its observed value. It fills A row by
 * row and B in order. Tests write files into a ScratchFolder or use fixtures, then check the
 * counts and parsed values. For bad input they check the error kind, and that the detail names
 * both the path and the offending item. Together they fix an order: running out of items is
 * reported before a count out of range, and a count out of range before a bad value. Nothing past
 * the last needed item is read.
 */
#include "regression/least_squares_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>

#include <string>
#include <vector>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;
using test::errorOf;
using test::fixturePath;
using test::ScratchFolder;

// "n1 n2" followed by count items "1".
std::string countsAndOnes(const std::string& counts, std::size_t count) {
    // Each observation holds ncol coefficients plus one observed value, so callers pass
    // nline·(ncol + 1) as count: 10000·2 = 20000, 10001·2 = 20002 and 6·7 = 42.
    std::string bytes = counts + "\r\n";
    for (std::size_t i = 0; i < count; ++i)
        bytes += "1\r\n";
    return bytes;
}

class ReadLeastSquaresFile : public testing::TestWithParam<const char*> {};

TEST_P(ReadLeastSquaresFile, LineStructureCarriesNoMeaning) {
    // The three fixtures hold the same items broken into lines differently, so each must give the
    // same counts and values.
    const LeastSquaresFile file = readLeastSquaresFile(fixturePath(GetParam()));
    EXPECT_EQ(file.nline, 4);
    EXPECT_EQ(file.ncol, 2);
    // A holds one row per observation: (1,1), (2,1), (3,1), (4,1), each row being the coefficients
    // of that observation.
    EXPECT_EQ(file.A, (std::vector<double>{1, 1, 2, 1, 3, 1, 4, 1}));
    // Full Double values, not Singles widened.
    EXPECT_EQ(file.B, (std::vector<double>{2.1, 3.9, 6.2, 7.8}));
}

INSTANTIATE_TEST_SUITE_P(LeastSquaresFile, ReadLeastSquaresFile,
                         testing::Values("regression/fixtures/least_line.txt",
                                         "regression/fixtures/least_line_one_line.txt",
                                         "regression/fixtures/least_line_one_per_line.txt"));

TEST(LeastSquaresFile, ItemsAfterTheLastOneNeededAreNeverRead) {
    ScratchFolder folder;
    const LeastSquaresFile file =
        readLeastSquaresFile(folder.write("extra.txt", "1 1\r\n0.1 0.3\r\nend of data, 1e999\r\n"));
    EXPECT_EQ(file.A, std::vector<double>{0.1});
    EXPECT_EQ(file.B, std::vector<double>{0.3});
}

TEST(LeastSquaresFile, CountsRoundHalfToEven) {
    ScratchFolder folder;
    // The counts round half to even, 2.5 to 2 and 0.5 to 0. With ncol 0 each observation has only
    // its observed value, so 7 and 8 go to B and A stays empty.
    const LeastSquaresFile file = readLeastSquaresFile(folder.write("half.txt", "2.5 0.5 7 8"));
    EXPECT_EQ(file.nline, 2);
    EXPECT_EQ(file.ncol, 0);
    EXPECT_TRUE(file.A.empty());
    EXPECT_EQ(file.B, (std::vector<double>{7, 8}));
}

struct FailureCase {
    const char* name;
    const char* bytes; // nullptr: the path is empty; "missing": no such file
    ErrorKind kind;
    const char* detailPart; // what the detail must name beside the path
};

// Lets the test framework name a case by its name field rather than printing every field.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class LeastSquaresFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(LeastSquaresFileFailure, StopsWithTheRightError) {
    const FailureCase& c = GetParam();
    ScratchFolder folder;
    const bool missing = c.bytes && std::string(c.bytes) == "missing";
    std::string path;
    // A null bytes leaves path empty, and "missing" names a file in the folder that is never
    // written.
    if (missing)
        path = (folder.path() / "missing.txt").string();
    else if (c.bytes)
        path = folder.write("data.txt", c.bytes);
    const auto error = errorOf([&] { readLeastSquaresFile(path); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), c.kind) << error->detail();
    // With an empty path or an empty detailPart, find returns position 0, so those two checks pass
    // on any detail.
    EXPECT_NE(error->detail().find(path), std::string::npos) << error->detail();
    EXPECT_NE(error->detail().find(c.detailPart), std::string::npos) << error->detail();
}

INSTANTIATE_TEST_SUITE_P(
    LeastSquaresFile, LeastSquaresFileFailure,
    testing::Values(
        FailureCase{"EmptyPath", nullptr, ErrorKind::BadFileName, ""},
        FailureCase{"MissingFile", "missing", ErrorKind::FileNotFound, "missing.txt"},
        FailureCase{"EmptyFile", "", ErrorKind::InputPastEnd,
                    "holds no item: it starts with nline and ncol"},
        FailureCase{"OnlyTheFirstCount", "5\r\n", ErrorKind::InputPastEnd,
                    "ends on line 1, after nline: ncol is missing"},
        FailureCase{"TooFewItems", "2 2\r\n1 1 2\r\n2 1\r\n", ErrorKind::InputPastEnd,
                    "ends on line 3 after 7 items, but nline = 2 and ncol = 2 call for 8"},
        FailureCase{"WordAsCoefficient", "2 1\r\n1 2\r\nx 4\r\n", ErrorKind::TypeMismatch,
                    "item 1 of line 3 of the file"},
        FailureCase{"WordAsObservedValue", "2 1\r\n1 2\r\n3 four\r\n", ErrorKind::TypeMismatch,
                    "item 2 of line 3 of the file"},
        FailureCase{"EmptyItemBetweenCommas", "1,1\r\n2,,\r\n", ErrorKind::TypeMismatch,
                    "item 2 of line 2 of the file"},
        FailureCase{"WordAsCount", "nline 1\r\n1 2\r\n", ErrorKind::TypeMismatch,
                    "nline (item 1 of line 1 of the file"},
        FailureCase{"ValueTooLargeForADouble", "1 1\r\n1e999 2\r\n", ErrorKind::Overflow,
                    "item 1 of line 2 of the file"},
        FailureCase{"CountTooLargeForALong", "1e10 1\r\n", ErrorKind::Overflow,
                    "nline (item 1 of line 1 of the file"},
        FailureCase{"WordAsSecondCount", "1\r\nsix\r\n", ErrorKind::TypeMismatch,
                    "ncol (item 1 of line 2 of the file"},
        FailureCase{"SevenUnknowns", "1 7\r\n1 2 3 4 5 6 7 8\r\n", ErrorKind::SubscriptOutOfRange,
                    "ncol"},
        FailureCase{"NegativeObservationCount", "-1 2\r\n", ErrorKind::SubscriptOutOfRange,
                    "nline"},
        FailureCase{"NegativeUnknownCount", "2 -1\r\n5 6\r\n", ErrorKind::SubscriptOutOfRange,
                    "ncol"},
        // The counts are judged before the values: a word among them does not matter yet.
        FailureCase{"CountsBeforeValues", "1 7\r\nx 2 3 4 5 6 7 8\r\n",
                    ErrorKind::SubscriptOutOfRange, "ncol"},
        // The whole file is read before the counts are judged.
        FailureCase{"EndBeforeCounts", "10001 1\r\n1 2\r\n", ErrorKind::InputPastEnd, ""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(LeastSquaresFile, MoreObservationsThanTheCapacityAreOutOfRangeOnceRead) {
    ScratchFolder folder;
    // 10000 observations of one coefficient are accepted, while 10001 are rejected as out of range
    // even though the file holds every item they call for.
    const std::string fits = folder.write("fits.txt", countsAndOnes("10000 1", 20000));
    EXPECT_EQ(readLeastSquaresFile(fits).nline, 10000);
    const std::string over = folder.write("over.txt", countsAndOnes("10001 1", 20002));
    EXPECT_EQ(errorKindOf([&] { readLeastSquaresFile(over); }), ErrorKind::SubscriptOutOfRange);
}

// Items after the last one the counts call for are never read: a file that goes on for
// 3 GiB (sparse NUL bytes) gives its first four items at once.
TEST(LeastSquaresFile, ReadsNoFurtherThanTheCountsCallFor) {
    ScratchFolder folder;
    const std::string path = folder.write("long.txt", "1 1\r\n2 3\r\n");
    // 3 << 30 is 3·2^30 bytes, and resize_file pads the file with zero bytes that lie wholly after
    // the four items the counts 1 1 call for.
    std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
    const LeastSquaresFile file = readLeastSquaresFile(path);
    EXPECT_EQ(file.A, std::vector<double>{2.0});
    EXPECT_EQ(file.B, std::vector<double>{3.0});
}

TEST(LeastSquaresFile, SixUnknownsFit) {
    ScratchFolder folder;
    // Six observations of six coefficients plus a value make 6·7 = 42 items, giving 36
    // coefficients; SevenUnknowns shows that a seventh unknown is refused.
    const LeastSquaresFile file =
        readLeastSquaresFile(folder.write("six.txt", countsAndOnes("6 6", 42)));
    EXPECT_EQ(file.ncol, 6);
    EXPECT_EQ(file.A.size(), 36u);
    EXPECT_EQ(file.B.size(), 6u);
}

} // namespace
} // namespace tobu::regression
