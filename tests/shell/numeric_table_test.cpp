#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/numeric_table.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace tobu::shell {
namespace {

using test::errorKindOf;
using test::errorOf;
using test::fixturePath;
using test::ScratchFolder;

struct TableCase {
    const char* fixture;
    std::size_t items;
    std::size_t lines;
    double itemsPerLine;
    std::vector<std::vector<float>> rows; // every row, columns 1..columns()
};

class FixtureTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(FixtureTable, LoadsCountsAndFolds) {
    const TableCase& c = GetParam();
    const NumericTable table = loadNumericTable(
        fixturePath(std::string("shell/fixtures/") + c.fixture), contourTableRules());
    EXPECT_EQ(table.itemCount(), c.items);
    EXPECT_EQ(table.lineCount(), c.lines);
    EXPECT_EQ(table.itemsPerLine(), c.itemsPerLine);
    ASSERT_EQ(table.lineCount(), c.rows.size());
    for (std::size_t r = 1; r <= c.rows.size(); ++r) {
        const std::vector<float>& row = c.rows[r - 1];
        ASSERT_EQ(table.columns(), row.size());
        for (std::size_t j = 1; j <= row.size(); ++j)
            EXPECT_EQ(table.cell(r, j), row[j - 1]) << "row " << r << ", column " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumericTable, FixtureTable,
    ::testing::Values(
        TableCase{"two_lines.txt", 6, 2, 3.0, {{1, 2, 3}, {4, 5, 6}}},
        // 3.5 items per line round to 4: row 2 takes items 5 to 8, and item 8 reads 0.
        TableCase{"seven_items_two_lines.txt", 7, 2, 3.5, {{1, 2, 3, 4}, {5, 6, 7, 0}}},
        // 7 / 3 = 2.33 rounds to 2.
        TableCase{"seven_items_three_lines.txt", 7, 3, 7.0 / 3.0, {{1, 2}, {3, 4}, {5, 6}}},
        TableCase{"commas.txt", 6, 2, 3.0, {{1, 2, 3}, {4, 5, 6}}},
        TableCase{"header_words.txt", 4, 2, 2.0, {{0, 0}, {1, 2}}},
        TableCase{"no_final_line_end.txt", 6, 2, 3.0, {{1, 2, 3}, {4, 5, 6}}},
        // The blank line at the end is a line: 6 items on 3 lines give 2 per line.
        TableCase{"blank_line_at_end.txt", 6, 3, 2.0, {{1, 2}, {3, 4}, {5, 6}}},
        TableCase{"cr_only.txt", 6, 2, 3.0, {{1, 2, 3}, {4, 5, 6}}},
        TableCase{"lf_only.txt", 6, 2, 3.0, {{1, 2, 3}, {4, 5, 6}}},
        TableCase{"blank_lines_only.txt", 0, 3, 0.0, {{}, {}, {}}}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

TEST(NumericTable, HalfwayItemsPerLineRoundToEven) {
    ScratchFolder folder;
    EXPECT_EQ(
        loadNumericTable(folder.write("a", "1 2 3\r\n4 5\r\n"), contourTableRules()).columns(),
        2u); // 2.5
    EXPECT_EQ(
        loadNumericTable(folder.write("b", "1 2 3 4\r\n5 6 7\r\n"), rmaTableRules()).columns(),
        4u); // 3.5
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

TEST(NumericTable, ItemsWithoutLinesCannotGiveItemsPerLine) {
    EXPECT_EQ(errorKindOf([] { NumericTable({1}, 0).itemsPerLine(); }), ErrorKind::DivisionByZero);
    EXPECT_EQ(errorKindOf([] { NumericTable({}, 0).itemsPerLine(); }), ErrorKind::Overflow);
}

TEST(LoadNumericTable, UniaxialRulesKeepUnroundedItemsPerLine) {
    ScratchFolder folder;
    const std::string path = folder.write("raw.txt", "1 2 3 4 5\r\n6 7 8 9\r\n");
    EXPECT_EQ(loadNumericTable(path, uniaxialTableRules()).itemsPerLine(), 4.5);
    // No column limit of its own: the tool takes its fields by index.
    std::string wide;
    for (int k = 0; k < 300; ++k)
        wide += "1 ";
    EXPECT_EQ(loadNumericTable(folder.write("wide.txt", wide), uniaxialTableRules()).itemCount(),
              300u);
}

TEST(LoadNumericTable, EmptyFileIsOverflowForEveryTool) {
    const std::string empty = fixturePath("shell/fixtures/empty.txt");
    for (const TableRules& rules : {contourTableRules(), rmaTableRules(), uniaxialTableRules()}) {
        const auto error = errorOf([&] { loadNumericTable(empty, rules); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), ErrorKind::Overflow);
        EXPECT_NE(error->detail().find(empty), std::string::npos);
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
    EXPECT_NE(error->detail().find("item 4"), std::string::npos) << error->detail();
}

// items numbers, four to a line.
std::string itemsFourToALine(std::size_t items) {
    std::string bytes;
    for (std::size_t k = 1; k <= items; ++k)
        bytes += std::to_string(k % 1000) + (k % 4 == 0 ? "\r\n" : " ");
    return bytes;
}

std::string blankLines(std::size_t lines) {
    std::string bytes;
    for (std::size_t k = 0; k < lines; ++k)
        bytes += "\r\n";
    return bytes;
}

TEST(LoadNumericTable, RmaCountersOverflowAtThe32768thItem) {
    ScratchFolder folder;
    const NumericTable full =
        loadNumericTable(folder.write("full.txt", itemsFourToALine(32767)), rmaTableRules());
    EXPECT_EQ(full.itemCount(), 32767u);
    EXPECT_EQ(full.lineCount(), 8192u);
    EXPECT_EQ(full.columns(), 4u);

    const std::string over = folder.write("over.txt", itemsFourToALine(32768));
    EXPECT_EQ(errorKindOf([&] { loadNumericTable(over, rmaTableRules()); }), ErrorKind::Overflow);
    // The other tools count without a 16-bit limit.
    EXPECT_EQ(loadNumericTable(over, contourTableRules()).itemCount(), 32768u);
}

TEST(LoadNumericTable, RmaCountersOverflowAtThe32768thLine) {
    ScratchFolder folder;
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", blankLines(32768)), rmaTableRules());
              }),
              ErrorKind::Overflow);
    // Fewer lines still pass the table's 10,000 rows.
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("rows.txt", blankLines(32767)), rmaTableRules());
              }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(
        loadNumericTable(folder.write("fits.txt", blankLines(10000)), rmaTableRules()).lineCount(),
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

    const std::string million(1'000'000, '\n');
    EXPECT_EQ(loadNumericTable(folder.write("rows.txt", million), contourTableRules()).lineCount(),
              1'000'000u);
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", million + "\n"), contourTableRules());
              }),
              ErrorKind::SubscriptOutOfRange);
}

TEST(LoadNumericTable, UniaxialRecordsStopAt99999Lines) {
    ScratchFolder folder;
    const std::string lines(99'999, '\n');
    EXPECT_EQ(loadNumericTable(folder.write("fits.txt", lines), uniaxialTableRules()).lineCount(),
              99'999u);
    EXPECT_EQ(errorKindOf([&] {
                  loadNumericTable(folder.write("over.txt", lines + "\n"), uniaxialTableRules());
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

// The loader counts items and lines in its own single pass; it must agree with the item
// reader and the line counter on every layout.
TEST(LoadNumericTable, AgreesWithItemReaderAndLineCounter) {
    const char* layouts[] = {
        "1 2 3\r\n4 5 6\r\n",
        "1,,3\r\n,\r\n",
        "\r\n\r\n1\r\n",
        "1\r2\n3\r\n4\n\r5",
        "a b\tc ,d\r\n",
        " , , ",
        "1e-50 -0 +.5 x",
        "\n",
        "1,\r\n2, \r\n 3 ,",
        "\r",
        "7",
    };
    ScratchFolder folder;
    for (const char* bytes : layouts) {
        const NumericTable table =
            loadNumericTable(folder.write("layout.txt", bytes), contourTableRules());
        ItemReader reader(bytes, "layout.txt");
        std::vector<float> items;
        while (!reader.atEnd())
            items.push_back(reader.readNumericItem());
        EXPECT_EQ(table.items(), items) << '"' << bytes << '"';
        EXPECT_EQ(table.lineCount(), countLines(bytes)) << '"' << bytes << '"';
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
            EXPECT_EQ(table.items(), whole().items())
                << '"' << bytes << "\" in blocks of " << block;
            EXPECT_EQ(table.lineCount(), whole().lineCount())
                << '"' << bytes << "\" in blocks of " << block;
        }
    }
}

// A file of a few megabytes in every line-end style, with a line longer than any read, read
// with the loader's own block size.
TEST(LoadNumericTable, ReadsALargeFileAsItParsesIt) {
    std::mt19937_64 random(7);
    const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    const char* separators[] = {" ", ",", " , ", "\t"};
    std::string bytes;
    bool longLine = false;
    while (bytes.size() < 3'000'000) {
        const int items = static_cast<int>(random() % 6);
        for (int k = 0; k < items; ++k) {
            bytes += std::to_string(static_cast<long long>(random() % 2'000'000) - 1'000'000);
            bytes += ".";
            bytes += std::to_string(random() % 1000);
            bytes += separators[random() % 4];
        }
        bytes += ends[random() % 4];
        if (!longLine && bytes.size() > 1'000'000) {
            longLine = true;
            for (int k = 0; k < 100'000; ++k) // 600,000 bytes without a line end
                bytes += "12345 ";
        }
    }
    ScratchFolder folder;
    const std::string path = folder.write("large.txt", bytes);
    const TableRules rules{10'000'000, false, 0, 0};
    const NumericTable read = loadNumericTable(path, rules);
    const NumericTable parsed = parseNumericTable(bytes, path, rules);
    EXPECT_EQ(read.items(), parsed.items());
    EXPECT_EQ(read.lineCount(), parsed.lineCount());
    EXPECT_EQ(read.lineCount(), countLines(bytes));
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
    std::string bytes;
    for (const std::string& text : texts)
        bytes += text + (bytes.size() % 7 == 0 ? "\r\n" : " ");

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
