/*
 * Tests loadRmaTable, which reads a text file of numbers into an RmaTable and returns RmaCounts
 * with the lines, the items per line and the skipped lines. Fixture files come from fixturePath,
 * and throwaway files are written into a ScratchFolder. The cases cover a plain load, an uneven
 * line, a blank last line after CRLF endings and a byte-order mark. They also check the row, width
 * and item-count limits, and that each failing load leaves the previously loaded table untouched.
 */
#include "regression/rma_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;
using test::fixturePath;
using test::ScratchFolder;

TEST(LoadRmaTable, FoldsTheFileIntoTheTable) {
    RmaTable table;
    const RmaCounts counts = loadRmaTable(table, fixturePath("regression/fixtures/rma_points.txt"));
    EXPECT_EQ(counts.lines, 6u);
    EXPECT_EQ(counts.itemsPerLine, 2u);
    EXPECT_EQ(table.lines(), 6u);
    // cell takes a 1-based row and then a column, so (3, 1) is the third line's first item.
    EXPECT_EQ(table.cell(3, 1), 3.0f);
    EXPECT_EQ(table.cell(6, 2), 2.0f);
}

// Seven items on lines of 3, 2 and 2: the second line is uneven, and not the last.
TEST(LoadRmaTable, AnUnevenLineIsAnErrorNamingIt) {
    RmaTable table;
    const std::string path = fixturePath("regression/fixtures/rma_seven_items_three_lines.txt");
    const auto error = test::errorOf([&] { loadRmaTable(table, path); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
    // The detail gives the path as passed in and the line's position in the file, so the test
    // searches for that phrase instead of comparing the whole detail.
    EXPECT_NE(error->detail().find("line 2 of the file " + path + " holds 2 items"),
              std::string::npos)
        << error->detail();
}

TEST(LoadRmaTable, ABlankLastLineIsNoLine) {
    ScratchFolder folder;
    RmaTable table;
    const RmaCounts counts =
        loadRmaTable(table, folder.write("blank.txt", "1 2 3\r\n4 5 6\r\n\r\n"));
    // The empty line after the last CRLF is neither counted as a line nor reported as skipped.
    EXPECT_EQ(counts.lines, 2u);
    EXPECT_EQ(counts.itemsPerLine, 3u);
    EXPECT_EQ(table.cell(2, 3), 6.0f);
    EXPECT_EQ(counts.skipped, shell::SkippedLines{});
}

// The reduced major axis example saved by a program that starts its text with a UTF-8
// byte-order mark: the table of the clean file.
TEST(LoadRmaTable, AByteOrderMarkGivesTheCleanTable) {
    RmaTable clean;
    RmaTable marked;
    loadRmaTable(clean, fixturePath("regression/fixtures/rma_points.txt"));
    const RmaCounts counts =
        loadRmaTable(marked, fixturePath("regression/fixtures/rma_points_bom.txt"));
    EXPECT_EQ(counts.lines, 6u);
    // skipped is checked as well, so the mark cannot be handled by dropping the first line. Every
    // cell must then equal the unmarked file's.
    EXPECT_EQ(counts.skipped, shell::SkippedLines{});
    for (std::size_t row = 1; row <= 6; ++row)
        for (std::size_t column = 1; column <= 2; ++column)
            EXPECT_EQ(marked.cell(row, column), clean.cell(row, column));
}

TEST(LoadRmaTable, AFailedLoadLeavesTheTableAsItWas) {
    ScratchFolder folder;
    RmaTable table;
    // Each of the four failures below comes after this six-by-two load, so each must fail before
    // it writes a cell.
    loadRmaTable(table, fixturePath("regression/fixtures/rma_points.txt"));
    std::string wide;
    for (int i = 0; i < 201; ++i)
        wide += "1 ";
    const std::string widePath = folder.write("wide.txt", wide);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, widePath); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, ""); }), ErrorKind::BadFileName);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, (folder.path() / "none").string()); }),
              ErrorKind::FileNotFound);
    // An empty file fails as Overflow, not as a file error.
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, folder.write("empty.txt", "")); }),
              ErrorKind::Overflow);
    EXPECT_EQ(table.lines(), 6u);
    EXPECT_EQ(table.itemsPerLine(), 2u);
    EXPECT_EQ(table.cell(6, 2), 2.0f);
}

TEST(LoadRmaTable, CountersAndCapacities) {
    ScratchFolder folder;
    RmaTable table;
    std::string lines;
    for (int i = 0; i < 10001; ++i)
        lines += "1\r\n";
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, folder.write("rows.txt", lines)); }),
              ErrorKind::SubscriptOutOfRange);
    std::string items;
    for (int i = 0; i < 32768; ++i)
        items += "1 ";
    // One line of 32768 items is also far wider than 200 columns, yet the kind is Overflow, so the
    // item count fails before any width check.
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, folder.write("items.txt", items)); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::regression
