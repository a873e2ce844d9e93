/*
 * Tests parseTestFile, which turns the text of a test series into σ3–σ1 pairs with labels, and
 * readTestFile on a path that does not exist. Plain text takes two numbers per line, split by
 * blanks, commas or tabs, with headers and comments before the first test passed over. CSV with
 * sigma3_mpa and sigma1_mpa columns is read by header name. Refusals carry the file name and the
 * line, and CSV rows whose status is failed go to skipped instead of tests.
 */
#include "strength/test_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

namespace tobu::strength {
namespace {

// A plain copy of a StrengthTest's fields, so whole results can be compared with == and printed
// through PrintTo.
struct Pair {
    double sigma3;
    double sigma1;
    std::string label;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> pairs(const TestFile& file) {
    std::vector<Pair> out;
    for (const StrengthTest& t : file.tests)
        out.push_back({t.sigma3, t.sigma1, t.label});
    return out;
}

// gtest finds this printer by argument-dependent lookup in this namespace and uses it for Pairs in
// failure messages.
void PrintTo(const Pair& p, std::ostream* os) {
    *os << "{" << p.sigma3 << ", " << p.sigma1 << ", \"" << p.label << "\"}";
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<Pair> pairs;
};

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, PairsAndLabels) {
    // The path is data/s.txt, and the default labels use only the file name, as "s.txt line N".
    EXPECT_EQ(pairs(parseTestFile(GetParam().bytes, "data/s.txt")), GetParam().pairs);
}

// Lines count from 1, blank and header lines included. A "#" comment on a test line becomes its
// label. In CSV a quoted cell may hold commas or a line break, and an empty label cell gets the
// line label. A CSV without the stress headers is read as plain text, its header passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reads,
    testing::Values(
        ReadCase{"BlanksCommasTabs",
                 "0 100\n5,130\n10\t160\n15 ,\t 190\n",
                 {{0, 100, "s.txt line 1"},
                  {5, 130, "s.txt line 2"},
                  {10, 160, "s.txt line 3"},
                  {15, 190, "s.txt line 4"}}},
        ReadCase{"HeadersCommentsAndBlankLines",
                 "Triaxial series, sandstone\nsigma3 sigma1 (MPa)\n# a comment line\n\n"
                 "0 100   # UCS-1\n  \n5 1.3e2 #  T-2 \n",
                 {{0, 100, "UCS-1"}, {5, 130, "T-2"}}},
        ReadCase{"CrLfCrAndNoLastLineEnd",
                 "0 100\r\n5 130\r10 160",
                 {{0, 100, "s.txt line 1"}, {5, 130, "s.txt line 2"}, {10, 160, "s.txt line 3"}}},
        ReadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "0 100\n",
                 {{0, 100, "s.txt line 1"}}},
        ReadCase{"FullPrecision",
                 "0.1 100.30000000000001\n",
                 {{0.1, 100.30000000000001, "s.txt line 1"}}},
        ReadCase{"Csv",
                 "file,status,message,sigma3_mpa,sigma1_mpa,ucs_mpa\n"
                 "a.raw,ok,,0,101.5,101.5\n"
                 "\"b, 2.raw\",ok,\"Plot file was created\",10,150.25,\n"
                 "c.raw,failed,\"file not found: c.raw\nsecond line\",,,\n"
                 "d.raw,ok,,20,190,\n",
                 {{0, 101.5, "a.raw"}, {10, 150.25, "b, 2.raw"}, {20, 190, "d.raw"}}},
        ReadCase{"CsvColumnsInAnyOrderWithLabel",
                 "\xEF\xBB\xBF"
                 "Sigma1_MPa , label,sigma3_mpa\r\n120,S1,0\r\n\r\n160,,10\r\n",
                 {{0, 120, "S1"}, {10, 160, "s.txt line 4"}}},
        ReadCase{"CsvHeaderOnly", "sigma3_mpa,sigma1_mpa\n", {}},
        ReadCase{"OtherCsvIsNumericText",
                 "a,b\n0,100\n5,130\n",
                 {{0, 100, "s.txt line 2"}, {5, 130, "s.txt line 3"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(TestFile, FailedCsvRowsAreSkippedAndTold) {
    // The failed row has empty stress cells, yet it is skipped, not refused as the CsvEmptyCell
    // case is.
    const TestFile file = parseTestFile("file,status,sigma3_mpa,sigma1_mpa\n"
                                        "a.raw,failed,,\n"
                                        "b.raw,ok,0,100\n",
                                        "runs.csv");
    EXPECT_EQ(pairs(file), (std::vector<Pair>{{0, 100, "b.raw"}}));
    // Each skipped entry gives the name as passed, the 1-based line and the status.
    EXPECT_EQ(file.skipped, (std::vector<std::string>{"runs.csv line 2: skipped, status failed"}));
}

struct ErrorCase {
    const char* name;
    std::string bytes;
    shell::ErrorKind kind;
    std::string detail;
};

class Refuses : public testing::TestWithParam<ErrorCase> {};

TEST_P(Refuses, NamingTheFileAndLine) {
    const auto error = test::errorOf([] { parseTestFile(GetParam().bytes, "s.txt"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), GetParam().kind);
    EXPECT_EQ(error->detail(), GetParam().detail);
}

// Headers are passed over only before the first test; after it, any line that is not exactly two
// numbers is refused. A number outside a double's range is an Overflow, and CSV errors name the
// column.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refuses,
    testing::Values(
        ErrorCase{"TextAfterTheFirstTest", "0 100\n5 1,30.5\nend\n", shell::ErrorKind::TypeMismatch,
                  "s.txt line 2: expected two numbers, σ3 and σ1, but found \"5 1,30.5\""},
        ErrorCase{"WordAfterTheFirstTest", "0 100\n5 abc\n", shell::ErrorKind::TypeMismatch,
                  "s.txt line 2: expected two numbers, σ3 and σ1, but found \"5 abc\""},
        ErrorCase{"ThreeNumbersFirst", "0 100 3\n", shell::ErrorKind::TypeMismatch,
                  "s.txt line 1: expected two numbers, σ3 and σ1, but found \"0 100 3\""},
        ErrorCase{"OneNumber", "0 100\n\n5\n", shell::ErrorKind::TypeMismatch,
                  "s.txt line 3: expected two numbers, σ3 and σ1, but found \"5\""},
        ErrorCase{"TooLarge", "0 1e400\n", shell::ErrorKind::Overflow,
                  "s.txt line 1: \"1e400\" does not fit a Double"},
        ErrorCase{"CsvEmptyCell", "sigma3_mpa,sigma1_mpa\n0,100\n5,\n",
                  shell::ErrorKind::TypeMismatch, "s.txt line 3: sigma1_mpa: the text is empty"},
        ErrorCase{"CsvNotANumber", "sigma3_mpa,sigma1_mpa\n0,1OO\n", shell::ErrorKind::TypeMismatch,
                  "s.txt line 2: sigma1_mpa: \"1OO\" is not a number"},
        ErrorCase{"CsvOpenQuote", "sigma3_mpa,sigma1_mpa,label\n0,100,\"S1\n",
                  shell::ErrorKind::TypeMismatch, "s.txt line 2: a quoted cell is never closed"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(TestFile, AMissingFileIsNotFound) {
    // A fixture path for a file that does not exist, so reading it must report FileNotFound.
    EXPECT_EQ(test::errorKindOf([] { readTestFile(test::fixturePath("strength/no_such.txt")); }),
              shell::ErrorKind::FileNotFound);
}

} // namespace
} // namespace tobu::strength
