/*
 * Checks parseCsv, which splits a text into records, each with its cells and the line it starts
 * on. The second argument names the text in error messages. Each parameter case lists the cells
 * and the starting lines expected.
 */
#include "shell/csv_records.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace tobu::shell {
namespace {

using Cells = std::vector<std::string>;

struct CsvCase {
    const char* name;
    std::string text;
    std::vector<Cells> cells;
    std::vector<std::size_t> lines;
};

class Csv : public testing::TestWithParam<CsvCase> {};

TEST_P(Csv, SplitsIntoRecords) {
    const auto records = parseCsv(GetParam().text, "t.csv");
    std::vector<Cells> cells;
    std::vector<std::size_t> lines;
    for (const auto& record : records) {
        cells.push_back(record.cells);
        lines.push_back(record.line);
    }
    EXPECT_EQ(cells, GetParam().cells);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Csv,
    testing::Values(
        CsvCase{"Plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        CsvCase{"EmptyCells", ",x,\n", {{"", "x", ""}}, {1}},
        CsvCase{"LineEndsAndBlankLines", "a\r\n\r\nb\rc", {{"a"}, {"b"}, {"c"}}, {1, 3, 4}},
        CsvCase{"Quoted", "\"a,1\",\"say \"\"hi\"\"\",\"\"\n", {{"a,1", "say \"hi\"", ""}}, {1}},
        CsvCase{"LineEndsInsideQuotes",
                "\"one\r\ntwo\nthree\",x\nnext\n",
                {{"one\r\ntwo\nthree", "x"}, {"next"}},
                {1, 4}},
        CsvCase{"TextAfterAClosingQuoteIsKept", "\"a\"b,c\n", {{"ab", "c"}}, {1}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(Csv, AQuoteNeverClosedNamesItsLine) {
    const auto error = test::errorOf([] { parseCsv("a\nb,\"c\nd\n", "t.csv"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
    EXPECT_EQ(error->detail(), "t.csv line 2: a quoted cell is never closed");
}

} // namespace
} // namespace tobu::shell
