#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/numeric_table.h"
#include "support/error_of.h"
#include "support/fixture_path.h"
#include "support/record_file_model.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace tobu::shell {
namespace {

// The table's items, to compare with a list of them.
std::vector<float> itemsOf(const NumericTable& table) {
    const std::span<const float> items = table.items();
    return {items.begin(), items.end()};
}

using test::errorKindOf;
using test::errorOf;
using test::fixturePath;
using test::ModelOutcome;
using test::modelRecordFile;
using test::ScratchFolder;
using namespace std::string_view_literals;

struct TableCase {
    const char* fixture;
    std::size_t items;
    std::size_t lines;
    std::vector<std::vector<float>> rows; // every row, columns 1..columns()
    SkippedLines skipped;
};

class FixtureTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(FixtureTable, LoadsCountsAndFolds) {
    const TableCase& c = GetParam();
    const NumericTable table = loadNumericTable(
        fixturePath(std::string("shell/fixtures/") + c.fixture), contourTableRules());
    EXPECT_EQ(table.itemCount(), c.items);
    EXPECT_EQ(table.lineCount(), c.lines);
    EXPECT_EQ(table.skipped(), c.skipped);
    ASSERT_EQ(table.lineCount(), c.rows.size());
    for (std::size_t r = 1; r <= c.rows.size(); ++r) {
        const std::vector<float>& row = c.rows[r - 1];
        ASSERT_EQ(table.columns(), row.size());
        for (std::size_t j = 1; j <= row.size(); ++j)
            EXPECT_EQ(table.cell(r, j), row[j - 1]) << "row " << r << ", column " << j;
    }
}

// Each defect of an exported file gives the table of the clean file, 1 2 3 / 4 5 6, and
// says what it skipped.
INSTANTIATE_TEST_SUITE_P(
    NumericTable, FixtureTable,
    ::testing::Values(
        TableCase{"two_lines.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"commas.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"no_final_line_end.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"cr_only.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"lf_only.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"cr_cr_lf.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"bom.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"end_of_file_mark.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        // Blank lines are no lines of the table, at the end or anywhere else.
        TableCase{"blank_line_at_end.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"blank_lines_between.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {}},
        TableCase{"header_words.txt", 2, 1, {{1, 2}}, {1, {}}},
        TableCase{"header_block.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {3, {}}},
        // A last line shorter than the others, or cut inside its last item, is dropped.
        TableCase{"seven_items_two_lines.txt", 4, 1, {{1, 2, 3, 4}}, {0, DroppedLine{2, 3, 4}}},
        TableCase{"cut_inside_item.txt", 6, 2, {{1, 2, 3}, {4, 5, 6}}, {0, DroppedLine{3, 3, 3}}}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

struct FailureCase {
    const char* fixture;
    ErrorKind kind;
    std::vector<std::string> told; // what the detail must say, besides the path
};

class FixtureFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FixtureFailure, NamesTheProblem) {
    const FailureCase& c = GetParam();
    const std::string path = fixturePath(std::string("shell/fixtures/") + c.fixture);
    for (const TableRules& rules :
         {contourTableRules(), rmaTableRules(), uniaxialTableRules(), triaxialTableRules()}) {
        const auto error = errorOf([&] { loadNumericTable(path, rules); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), c.kind);
        EXPECT_NE(error->detail().find(path), std::string::npos) << error->detail();
        for (const std::string& told : c.told)
            EXPECT_NE(error->detail().find(told), std::string::npos) << error->detail();
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumericTable, FixtureFailure,
    ::testing::Values(
        // A short line that is not the last: its line and both counts.
        FailureCase{"seven_items_three_lines.txt",
                    ErrorKind::TypeMismatch,
                    {"line 2 of", "holds 2 items", "line 1 (the first line of numbers) 3"}},
        FailureCase{"word_inside.txt", ErrorKind::TypeMismatch, {"line 2 of", "\"six\""}},
        FailureCase{"decimal_commas.txt", ErrorKind::TypeMismatch, {"decimal commas", "line 1"}},
        FailureCase{"utf16le.txt", ErrorKind::TypeMismatch, {"UTF-16"}},
        FailureCase{"utf16_bom.txt", ErrorKind::TypeMismatch, {"UTF-16", "byte-order mark"}}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

// The rounded items-per-line rule is gone: a shorter last line is dropped, whatever the
// quotient of the counts would have been.
TEST(NumericTable, AShorterLastLineIsDroppedNotSpreadOverTheRows) {
    ScratchFolder folder;
    const NumericTable a =
        loadNumericTable(folder.write("a", "1 2 3\r\n4 5\r\n"), contourTableRules());
    EXPECT_EQ(a.columns(), 3u);
    EXPECT_EQ(itemsOf(a), (std::vector<float>{1, 2, 3}));
    const NumericTable b =
        loadNumericTable(folder.write("b", "1 2 3 4\r\n5 6 7\r\n"), rmaTableRules());
    EXPECT_EQ(b.columns(), 4u);
    EXPECT_EQ(b.skipped().incompleteLastLine, (DroppedLine{2, 3, 4}));
}

// A longer line is never an incomplete one, even last.
TEST(NumericTable, ALongerLineIsAnErrorEvenLast) {
    ScratchFolder folder;
    const std::string path = folder.write("long.txt", "1 2\r\n3 4\r\n5 6 7\r\n");
    const auto error = errorOf([&] { loadNumericTable(path, contourTableRules()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
    EXPECT_NE(error->detail().find("line 3 of the file " + path + " holds 3 items"),
              std::string::npos)
        << error->detail();
}

// Only a file's last line may fall short: blank lines after it change nothing, a line of
// numbers after it makes it an error.
TEST(NumericTable, OnlyTheLastLineOfNumbersMayFallShort) {
    ScratchFolder folder;
    const NumericTable blanksAfter =
        loadNumericTable(folder.write("a", "1 2 3\r\n4 5\r\n\r\n   \r\n"), contourTableRules());
    EXPECT_EQ(blanksAfter.lineCount(), 1u);
    EXPECT_EQ(blanksAfter.skipped().incompleteLastLine, (DroppedLine{2, 2, 3}));
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("b", "1 2 3\r\n4 5\r\n\r\n6 7 8\r\n"),
                                   contourTableRules());
              }),
              ErrorKind::TypeMismatch);
}

TEST(NumericTable, CellsOutsideTheTableReadZero) {
    const NumericTable table({1, 2, 3, 4, 5, 6}, 2);
    EXPECT_EQ(table.cell(0, 1), 0.0f);
    EXPECT_EQ(table.cell(1, 0), 0.0f);
    EXPECT_EQ(table.cell(1, 4), 0.0f);
    EXPECT_EQ(table.cell(3, 1), 0.0f);
    EXPECT_EQ(table.item(0), 0.0f);
    EXPECT_EQ(table.item(7), 0.0f);
    EXPECT_EQ(table.cell(2, 3), 6.0f);
}

TEST(LoadNumericTable, UniaxialRulesHaveNoColumnLimit) {
    ScratchFolder folder;
    // The tool takes its fields by index.
    std::string wide;
    for (int k = 0; k < 300; ++k)
        wide += "1 ";
    EXPECT_EQ(loadNumericTable(folder.write("wide.txt", wide), uniaxialTableRules()).itemCount(),
              300u);
}

// A file of blank lines is as empty as one without a byte: 0 ÷ 0 items per line, but for
// the triaxial tool, for which it holds no samples.
TEST(LoadNumericTable, EmptyFileIsOverflowForEveryToolButTheTriaxial) {
    for (const char* fixture : {"empty.txt", "blank_lines_only.txt"}) {
        const std::string empty = fixturePath(std::string("shell/fixtures/") + fixture);
        for (const TableRules& rules :
             {contourTableRules(), rmaTableRules(), uniaxialTableRules()}) {
            const auto error = errorOf([&] { loadNumericTable(empty, rules); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->kind(), ErrorKind::Overflow);
            EXPECT_NE(error->detail().find(empty), std::string::npos);
        }
        const NumericTable table = loadNumericTable(empty, triaxialTableRules());
        EXPECT_EQ(table.lineCount(), 0u);
        EXPECT_EQ(table.itemCount(), 0u);
    }
}

// Header lines without any line of numbers: the words are named, whatever the tool.
TEST(LoadNumericTable, AFileOfHeaderLinesOnlyNamesItsFirstWord) {
    ScratchFolder folder;
    const std::string path = folder.write("words.txt", "Time Load\r\n\r\n(s) (kN)\r\n");
    for (const TableRules& rules :
         {contourTableRules(), rmaTableRules(), uniaxialTableRules(), triaxialTableRules()}) {
        const auto error = errorOf([&] { loadNumericTable(path, rules); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
        EXPECT_NE(error->detail().find("each of its 2 lines holds a word, the first \"Time\""),
                  std::string::npos)
            << error->detail();
    }
}

TEST(LoadNumericTable, MissingFileAndEmptyPathAreFileErrors) {
    EXPECT_EQ(errorKindOf([] {
                  loadNumericTable(fixturePath("shell/fixtures/missing.txt"), rmaTableRules());
              }),
              ErrorKind::FileNotFound);
    EXPECT_EQ(errorKindOf([] { loadNumericTable("", contourTableRules()); }),
              ErrorKind::BadFileName);
}

TEST(LoadNumericTable, ItemTooLargeForASingleIsOverflow) {
    ScratchFolder folder;
    const std::string path = folder.write("big.txt", "1 2\r\n3 1e39\r\n");
    const auto error = errorOf([&] { loadNumericTable(path, contourTableRules()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::Overflow);
    EXPECT_EQ(error->detail(),
              "item 2 of line 2 of the file " + path + " (1e39) does not fit a Single");
    // On the first line of numbers, after a header line, too.
    const std::string first = folder.write("first.txt", "x y\r\n1 2 1e39\r\n");
    const auto onFirst = errorOf([&] { loadNumericTable(first, contourTableRules()); });
    ASSERT_TRUE(onFirst);
    EXPECT_EQ(onFirst->detail(),
              "item 3 of line 2 of the file " + first + " (1e39) does not fit a Single");
}

// items numbers, perLine to a line.
std::string itemLines(std::size_t items, std::size_t perLine) {
    std::string bytes;
    for (std::size_t k = 1; k <= items; ++k)
        bytes += std::to_string(k % 1000) + (k % perLine == 0 ? "\r\n" : " ");
    return bytes;
}

// lines lines of one item each.
std::string oneItemLines(std::size_t lines) {
    std::string bytes;
    for (std::size_t k = 0; k < lines; ++k)
        bytes += "1\r\n";
    return bytes;
}

TEST(LoadNumericTable, RmaCountersOverflowAtThe32768thItem) {
    ScratchFolder folder;
    const NumericTable full =
        loadNumericTable(folder.write("full.txt", itemLines(32767, 31)), rmaTableRules());
    EXPECT_EQ(full.itemCount(), 32767u);
    EXPECT_EQ(full.lineCount(), 1057u);
    EXPECT_EQ(full.columns(), 31u);

    const std::string over = folder.write("over.txt", itemLines(32768, 32));
    EXPECT_EQ(errorKindOf([&] { loadNumericTable(over, rmaTableRules()); }), ErrorKind::Overflow);
    // The other tools count without a 16-bit limit.
    EXPECT_EQ(loadNumericTable(over, contourTableRules()).itemCount(), 32768u);
}

// Blank lines are no lines, and every line of the table holds an item: the 16-bit item
// counter overflows before a line counter could.
TEST(LoadNumericTable, RmaTableHolds10000RowsAndItsItemCounterOverflowsFirst) {
    ScratchFolder folder;
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", oneItemLines(32768)), rmaTableRules());
              }),
              ErrorKind::Overflow);
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("rows.txt", oneItemLines(10001)), rmaTableRules());
              }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(loadNumericTable(folder.write("fits.txt", oneItemLines(10000) + "\r\n\r\n"),
                               rmaTableRules())
                  .lineCount(),
              10000u);
}

TEST(LoadNumericTable, RmaTableHolds200Columns) {
    ScratchFolder folder;
    std::string line;
    for (int k = 0; k < 200; ++k)
        line += "1 ";
    EXPECT_EQ(loadNumericTable(folder.write("200.txt", line), rmaTableRules()).columns(), 200u);
    EXPECT_EQ(errorKindOf(
                  [&] { loadNumericTable(folder.write("201.txt", line + "1"), rmaTableRules()); }),
              ErrorKind::SubscriptOutOfRange);
}

TEST(LoadNumericTable, ContourTableHolds50ColumnsAndAMillionRows) {
    ScratchFolder folder;
    std::string line;
    for (int k = 0; k < 50; ++k)
        line += "1,";
    EXPECT_EQ(loadNumericTable(folder.write("50.txt", line), contourTableRules()).columns(), 50u);
    const std::string wide = folder.write("51.txt", line + "1");
    const auto error = errorOf([&] { loadNumericTable(wide, contourTableRules()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_NE(error->detail().find(wide), std::string::npos);
    EXPECT_NE(error->detail().find("51"), std::string::npos);

    const std::string million = oneItemLines(1'000'000);
    EXPECT_EQ(loadNumericTable(folder.write("rows.txt", million), contourTableRules()).lineCount(),
              1'000'000u);
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", million + "1\n"), contourTableRules());
              }),
              ErrorKind::SubscriptOutOfRange);
}

TEST(LoadNumericTable, UniaxialRecordsStopAt99999Lines) {
    ScratchFolder folder;
    const std::string lines = oneItemLines(99'999);
    EXPECT_EQ(loadNumericTable(folder.write("fits.txt", lines), uniaxialTableRules()).lineCount(),
              99'999u);
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", lines + "1\n"), uniaxialTableRules());
              }),
              ErrorKind::SubscriptOutOfRange);
}

TEST(LoadNumericTable, MoreItemsThanTheCapacityAreOutOfRange) {
    ScratchFolder folder;
    const TableRules five{5, false, 0, 0};
    EXPECT_EQ(loadNumericTable(folder.write("five.txt", "1 2 3 4 5\r\n"), five).itemCount(), 5u);
    EXPECT_EQ(
        errorKindOf([&] { loadNumericTable(folder.write("six.txt", "1 2 3 4 5 6\r\n"), five); }),
        ErrorKind::SubscriptOutOfRange);
}

// A line that never ends (a file of NUL bytes, a device) would be kept whole: it is refused
// once a mebibyte of it is read, naming it. A line of exactly that length still reads.
TEST(LoadNumericTable, ALineLongerThanAMebibyteIsOutOfRangeNamingIt) {
    ScratchFolder folder;
    const std::string endless = folder.write("endless.dat", "1 2\r\n\r\n");
    std::filesystem::resize_file(endless, std::uintmax_t{3} << 30); // sparse NUL bytes
    const auto error = errorOf([&] { loadNumericTable(endless, triaxialTableRules()); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(error->detail(), "line 3 of the file " + endless +
                                   " is longer than 1048576 bytes, more than any line of "
                                   "numbers needs");

    std::string longest;
    while (longest.size() < maxLineBytes)
        longest += "1 ";
    const std::string fits = folder.write("longest.dat", longest + "\n" + longest + "\n");
    EXPECT_EQ(loadNumericTable(fits, uniaxialTableRules()).itemCount(), maxLineBytes);
}

void expectAsModelled(std::string_view bytes, const TableRules& rules, const std::string& what) {
    const ModelOutcome expected = modelRecordFile(bytes, rules);
    const auto error = errorOf([&] { parseNumericTable(bytes, "layout.txt", rules); });
    if (expected.error) {
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(error->kind(), *expected.error) << what << ": " << error->detail();
        if (expected.errorLine != 0) {
            EXPECT_NE(error->detail().find("line " + std::to_string(expected.errorLine) + " of"),
                      std::string::npos)
                << what << ": " << error->detail();
        }
        return;
    }
    ASSERT_FALSE(error) << what << ": " << error->detail();
    const NumericTable table = parseNumericTable(bytes, "layout.txt", rules);
    EXPECT_EQ(itemsOf(table), expected.table->items) << what;
    EXPECT_EQ(table.lineCount(), expected.table->lines) << what;
    EXPECT_EQ(table.columns(), expected.table->columns) << what;
    EXPECT_EQ(table.skipped(), expected.table->skipped) << what;
}

// The loader reads in one pass with its own item scanner; on every layout it must give what
// the rules read line by line give, errors included, under every tool's rules and under
// small capacities.
TEST(LoadNumericTable, AgreesWithTheRulesReadLineByLine) {
    const std::string_view layouts[] = {
        "1 2 3\r\n4 5 6\r\n"sv,
        "1,,3\r\n,\r\n"sv,
        "1,,3\r\n,,\r\n"sv,
        "\r\n\r\n1\r\n"sv,
        "1\r2\n3\r\n4\n\r5"sv,
        "a b\tc ,d\r\n"sv,
        " , , "sv,
        "1e-50 -0 +.5 x"sv,
        "\n"sv,
        "1,\r\n2, \r\n 3 ,"sv,
        "\r"sv,
        "7"sv,
        "1 2\r\r\n3 4\r\r5 6\r\r\r\n"sv,
        "\xEF\xBB\xBFx y\r\n1 2\r\n"sv,
        "\xEF\xBB\xBF"sv,
        "Time 1\r\n2 x\r\n\r\n3 4\r\n5 6\r\n7"sv,
        "1 2\r\n3 x\r\n"sv,
        "1 2\r\n3 x 4\r\n"sv,
        "1 2\r\nx\r\n"sv,
        "1 2\r\n3 4 x\r\n"sv,
        "1 2\r\n3\r\n4 5\r\n"sv,
        "1 2\r\n3\r\n\x1A"sv,
        "1 2\r\n3 4\x1A"sv,
        "1 2\r\n3 4\x1A\x1A\r\n\x1A\r\n"sv,
        "1 2\r\n\x1A 5\r\n"sv,
        "1 2\r\n3 4\x1Ax\r\n"sv,
        "\x1A"sv,
        "1 2\r\n3 1e39\x1A"sv,
        "1,5 2,5\r\n"sv,
        "x;1,5;2,5\r\n"sv,
        "Specimen 1,2\r\n1 2\r\n"sv,
        "1 2\r\n3,5 4,5\r\n"sv,
        "1\0002\0003\000"sv,
        "\0001\0002\0003"sv,
        "1 1e39 x\r\n1 2\r\n"sv,
        "1 2 3\r\n4 5 6\r\n7 8\r\n"sv,
        std::string_view{}, // no bytes, and no buffer either
    };
    const TableRules smallRules[] = {{3, false, 0, 0}, {4, true, 1, 2}, {100, false, 1, 0}};
    for (const std::string_view bytes : layouts) {
        const std::string what = '"' + std::string(bytes) + '"';
        for (const TableRules& rules :
             {contourTableRules(), rmaTableRules(), uniaxialTableRules(), triaxialTableRules()})
            expectAsModelled(bytes, rules, what);
        for (const TableRules& rules : smallRules)
            expectAsModelled(bytes, rules, what + " under small rules");
    }
}

// Lines that look alike are read whole, by the shape of the line before them: a line among
// them that differs anywhere -- in a byte between the digits, a sign, a full stop, its line
// end, a digit that is not one, a value halfway between two Singles -- must still read as the
// rules read it, and so must the lines of the shape after it.
TEST(LoadNumericTable, LinesOfOneShapeReadAsTheRulesReadThem) {
    struct Case {
        std::string_view alike; // each '#' a digit, another from line to line
        std::string_view odd;
    };
    const Case cases[] = {
        {"## -#.## #.#\r\n"sv, "12 -3.2x 7.5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25 7.5\r\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25 7.5\r"sv},
        {"## -#.## #.#\r\n"sv, "12 +3.25 7.5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25 7e5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25 7.5 1\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25\r\n"sv},
        {"## -#.## #.#\r\n"sv, "1.2 -3.2 7.5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 --3.2 7.5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12\t-3.25 7.5\r\n"sv},
        {"## -#.## #.#\r\n"sv, "12 -3.25 7.5\x1A\r\n"sv},
        {"## -#.## #.#\r\n"sv, "\r\n"sv},
        {"#,#.#,-#,\n"sv, "1,,2.5,-3\n"sv},
        {"#,#.#,-#,\n"sv, "1,2.5,-3,,\n"sv},
        {"#,#.#,-#,\n"sv, ",1,2.5,-3\n"sv},
        {"#,#.#,-#,\n"sv, "1,2.5,-0,\n"sv},
        // 8388608.5 lies halfway between two Singles: from_chars rounds it to the even one.
        {"#######.# #.#\n"sv, "8388608.5 1.5\n"sv},
        {".# -.# #. ###############\n"sv, ".5 -.5 5. 999999999999999\n"sv},
        {".# -.# #. ###############\n"sv, ".5 -.5 5. 9999999999999999\n"sv},
        {"#.############### #\n"sv, "9.999999999999999 1\n"sv},
        // The longest line read whole, and one byte longer.
        {"###.#### ###.#### ###.####   #\r\n"sv, "123.4567 123.4567 123.4567   x\r\n"sv},
        {"###.#### ###.#### ###.####    #\r\n"sv, "123.4567 123.4567 123.4567    x\r\n"sv},
    };
    const TableRules smallRules[] = {{50, false, 0, 0}, {100, true, 30, 4}, {1000, false, 20, 0}};
    for (const auto& [alike, odd] : cases) {
        int line = 0;
        const auto alikeLine = [&] {
            std::string text(alike);
            int digit = line++;
            for (char& c : text)
                if (c == '#')
                    c = static_cast<char>('0' + (digit++ * 7 + 3) % 10);
            return text;
        };
        for (const std::size_t before : {1, 2, 3, 9}) {
            std::string bytes;
            for (std::size_t k = 0; k < before; ++k)
                bytes += alikeLine();
            bytes += odd;
            for (std::size_t k = 0; k < 9; ++k)
                bytes += alikeLine();
            const std::string what = '"' + bytes + '"';
            for (const TableRules& rules :
                 {contourTableRules(), rmaTableRules(), uniaxialTableRules(), triaxialTableRules()})
                expectAsModelled(bytes, rules, what);
            for (const TableRules& rules : smallRules)
                expectAsModelled(bytes, rules, what + " under small rules");
        }
    }
}

// The loader reads a file in blocks of whole lines; wherever a read ends (inside an item,
// between the CR and the LF of a line end, inside a line longer than the block), it must
// give what the same bytes give parsed whole, errors included.
TEST(LoadNumericTable, ReadsInBlocksWhatTheWholeFileGives) {
    const std::string layouts[] = {
        "1 2 3\r\n4 5 6\r\n",
        "12.5,-3e2,,+.25\r\n,\r\n\r\nword 7\r\n",
        "1\r2\n3\r\n4\n\r5",
        "10\r20\r30\r\r40",
        "1,\r\n2, \r\n 3 ,",
        " 123456789.125 \t 0.000001\n\n\n",
        "1 2\r\n3 1e39\r\n4\r\n",
        "\r\n",
        "",
        "1 2\r\r\n3 4\r\r\n5 6\r\r7 8\r",
        "\xEF\xBB\xBFTime Load\r\n1 2\r\n3",
        "1 2\r\n3 4\r\n5\r\n\x1A",
        "1 2\r\n3\r\n4 5\r\n",
        // Items of every kind right before a line end, so that some read ends just after
        // them, and a last line without one: numbers the loader converts itself, numbers it
        // leaves to from_chars, signs, words, end-of-file marks.
        "-1.5 +2.25\r\n3.125e2 .5\r\n12345678901234567 -0\r\n7 8.",
        "1 2\n3 4\n5 6e",
        "1 2\r3 4\r5 -",
        "1.5,2.5,\r\n3.5,4.5,\r\n5.5,6.5,",
        "0 0 49.39088\r\n1 0 49.68470\r\n2 0 1e39\r\n",
        "0 0 49.39088\r\n1 0 49.68470\r\n2 0 word\r\n",
        "1 2\r\n3 4\x1A\r\n",
    };
    ScratchFolder folder;
    for (const std::string& bytes : layouts) {
        const std::string path = folder.write("blocks.txt", bytes);
        const auto whole = [&] { return parseNumericTable(bytes, path, contourTableRules()); };
        const auto wholeError = errorOf(whole);
        for (std::size_t block = 1; block <= bytes.size() + 1; ++block) {
            const auto inBlocks = [&] {
                return loadNumericTable(path, contourTableRules(), block);
            };
            if (wholeError) {
                const auto error = errorOf(inBlocks);
                ASSERT_TRUE(error) << '"' << bytes << "\" in blocks of " << block;
                EXPECT_EQ(error->kind(), wholeError->kind());
                EXPECT_EQ(error->detail(), wholeError->detail());
                continue;
            }
            const NumericTable table = inBlocks();
            EXPECT_EQ(itemsOf(table), itemsOf(whole()))
                << '"' << bytes << "\" in blocks of " << block;
            EXPECT_EQ(table.lineCount(), whole().lineCount())
                << '"' << bytes << "\" in blocks of " << block;
        }
    }
}

// The bytes handed to the loader may be followed in memory by more (a read's buffer holds the
// start of the next line behind the complete ones): nothing past them may count, however the
// items end there.
TEST(ParseNumericTable, ReadsNothingPastItsBytes) {
    const std::string_view layouts[] = {
        "1 2\r\n3 4\r\n"sv, "1 2\r\n3 4\r"sv,  "1 2\r\n3 4"sv, "1 2\r\n3 4."sv,
        "1 2\n3 -"sv,       "1 2\n3 4 "sv,     "1 2\n3 4,"sv,  "1 2\r\n3 4\x1A"sv,
        "1 2\n3 4\n\n"sv,   "1.25 2\n3 4.5"sv, "1 2\n3 4e"sv,  "1 2\n3 4\r\r"sv,
    };
    const std::string_view tails[] = {"5"sv,  "5.5 6\r\n"sv, "\n"sv,       ".25"sv,
                                      "e5"sv, "x"sv,         "\n5 6\r\n"sv};
    for (const std::string_view layout : layouts)
        for (const std::string_view tail : tails) {
            const std::string buffer = std::string(layout) + std::string(tail);
            const std::string_view bytes = std::string_view(buffer).substr(0, layout.size());
            expectAsModelled(bytes, contourTableRules(),
                             '"' + std::string(layout) + "\" followed by \"" + std::string(tail) +
                                 '"');
        }
}

// A file of a few megabytes in every line-end style, with blank lines and a line longer than
// any read, read with the loader's own block size.
TEST(LoadNumericTable, ReadsALargeFileAsItParsesIt) {
    std::mt19937_64 random(7);
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\r\r\n"};
    const char* separators[] = {" ", ",", " , ", "\t"};
    std::string bytes = "Time,Load,Stroke,Strain\r\n";
    bool longLine = false;
    while (bytes.size() < 3'000'000) {
        for (int k = 0; k < 4; ++k) {
            bytes += std::to_string(static_cast<long long>(random() % 2'000'000) - 1'000'000);
            bytes += ".";
            bytes += std::to_string(random() % 1000);
            bytes += separators[random() % 4];
        }
        bytes += ends[random() % 5];
        if (!longLine && bytes.size() > 1'000'000) {
            longLine = true;
            bytes += std::string(600'000, ' ') + "\r\n"; // a blank line longer than a read
        }
    }
    ScratchFolder folder;
    const std::string path = folder.write("large.txt", bytes);
    const TableRules rules{10'000'000, false, 0, 0};
    const NumericTable read = loadNumericTable(path, rules);
    const NumericTable parsed = parseNumericTable(bytes, path, rules);
    EXPECT_EQ(itemsOf(read), itemsOf(parsed));
    EXPECT_EQ(read.lineCount(), parsed.lineCount());
    EXPECT_EQ(read.skipped(), parsed.skipped());
    const ModelOutcome modelled = modelRecordFile(bytes, rules);
    ASSERT_TRUE(modelled.table);
    EXPECT_EQ(itemsOf(read), modelled.table->items);
    EXPECT_EQ(read.skipped().headerLines, 1u);
}

// The loader converts short decimals itself and leaves the rest to std::from_chars; every
// item must still be the Single nearest to its text, as textToSingle gives it.
TEST(ParseNumericTable, ItemsAreTheSingleNearestToTheirText) {
    std::mt19937_64 random(20240611);
    std::vector<std::string> texts;
    // Sixteen-digit texts next to the points halfway between two Singles: most of them
    // round to that halfway point as a Double, which must not decide the Single.
    char buffer[64];
    for (const auto& [low, high, decimals] : {std::tuple{1.0f, 8.0f, 15}, {100.0f, 800.0f, 13}}) {
        std::uniform_real_distribution<float> magnitude(low, high);
        for (int k = 0; k < 10000; ++k) {
            const float below = magnitude(random);
            const double halfway =
                (static_cast<double>(below) + static_cast<double>(std::nextafter(below, high))) / 2;
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, halfway,
                                               std::chars_format::fixed, decimals);
            texts.emplace_back(buffer, written.ptr);
        }
    }
    // Decimals of every length around the 2^53 and 22-decimal limits, signed or not.
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 24);
    for (int k = 0; k < 20000; ++k) {
        std::string text = k % 3 == 0 ? "-" : k % 3 == 1 ? "+" : "";
        const int digits = length(random);
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        texts.push_back(text);
    }
    // Eight items to a line: 40,000 fill 5,000 lines.
    std::string bytes;
    for (std::size_t k = 0; k < texts.size(); ++k)
        bytes += texts[k] + (k % 8 == 7 ? "\r\n" : " ");

    const NumericTable table = parseNumericTable(bytes, "random", TableRules{100000, false, 0, 0});
    ASSERT_EQ(table.itemCount(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string& text = texts[k];
        const float expected = textToSingle(text);
        ASSERT_EQ(table.item(k + 1), expected) << text;
        ASSERT_EQ(std::signbit(table.item(k + 1)), std::signbit(expected)) << text;
    }
}

} // namespace
} // namespace tobu::shell
