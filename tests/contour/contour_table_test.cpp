/*
 * Checks loadContourTable on files written into a ScratchFolder. Numbers are folded into rows,
 * with the column count taken from the lines, and cells are read by 1-based line and column. The
 * limits of 50 columns and a million lines, and malformed files, end in the shell's error kinds.
 * checkedColumn's accepted range of 0 to 50 is tested last.
 */
#include "contour/contour_table.h"
#include "shell/numeric_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

namespace tobu::contour {
namespace {

using shell::ErrorKind;
using tobu::test::errorKindOf;
using tobu::test::ScratchFolder;

TEST(ContourTable, FoldsTheItemsIntoRows) {
    ScratchFolder folder;
    // Lines end in CR LF, and three items a line give three columns.
    const auto table = loadContourTable(folder.write("three.txt", "0 0 0\r\n1 0 5\r\n0 1 10\r\n"));
    EXPECT_EQ(table.lineCount(), 3u);
    EXPECT_EQ(table.columns(), 3u);
    EXPECT_EQ(table.cell(2, 3), 5.0f);
    EXPECT_EQ(table.cell(3, 3), 10.0f);
    // Column 0 and the columns past the items per line read 0.
    EXPECT_EQ(table.cell(3, 0), 0.0f);
    EXPECT_EQ(table.cell(3, 50), 0.0f);
}

TEST(ContourTable, TakesTheLinesOfNumbersAsTheyAre) {
    ScratchFolder folder;
    // A header line and blank lines are skipped; a short last line is dropped.
    const auto table = loadContourTable(
        folder.write("grid.txt", "x y z\r\n\r\n1 2 3\r\n\r\n4 5 6\r\n7 8\r\n\r\n"));
    EXPECT_EQ(table.columns(), 3u);
    EXPECT_EQ(table.lineCount(), 2u);
    EXPECT_EQ(table.cell(2, 1), 4.0f);
    EXPECT_EQ(table.skipped(), (shell::SkippedLines{1, shell::DroppedLine{6, 2, 3}}));
    // A longer line is no incomplete one: the error names it.
    EXPECT_EQ(
        errorKindOf([&] { loadContourTable(folder.write("seven.txt", "1 2 3\r\n4 5 6 7\r\n")); }),
        ErrorKind::TypeMismatch);
}

TEST(ContourTable, HoldsFiftyColumnsAndAMillionRows) {
    ScratchFolder folder;
    std::string fifty;
    for (int i = 1; i <= 50; ++i)
        fifty += "1 ";
    // Fifty items a line is the most allowed; a 51st item fails as out of range.
    EXPECT_EQ(loadContourTable(folder.write("fifty.txt", fifty + "\r\n")).columns(), 50u);
    EXPECT_EQ(errorKindOf([&] { loadContourTable(folder.write("many.txt", fifty + "1\r\n")); }),
              ErrorKind::SubscriptOutOfRange);

    std::string million;
    // At three bytes a line, this leaves room for the million lines plus one more.
    million.reserve(3'000'003);
    for (int i = 0; i < 1'000'000; ++i)
        million += "1\r\n";
    EXPECT_EQ(loadContourTable(folder.write("million.txt", million)).lineCount(), 1'000'000u);
    EXPECT_EQ(errorKindOf([&] { loadContourTable(folder.write("more.txt", million + "1\r\n")); }),
              ErrorKind::SubscriptOutOfRange);
}

TEST(ContourTable, AnEmptyFileIsZeroOverZero) {
    ScratchFolder folder;
    // With no items and no lines, the file gives the 0/0 the test name speaks of, and it is
    // reported as an overflow.
    EXPECT_EQ(errorKindOf([&] { loadContourTable(folder.write("empty.txt", "")); }),
              ErrorKind::Overflow);
}

TEST(ContourTable, ReadsAFileOpenedBefore) {
    ScratchFolder folder;
    const std::string path = folder.write("opened.txt", "1,2\r\n3,4\r\n");
    shell::InputFile file(path);
    // The overload for an already opened InputFile also takes the path, and commas separate items
    // just as spaces do.
    const auto table = loadContourTable(file, path);
    EXPECT_EQ(table.columns(), 2u);
    EXPECT_EQ(table.cell(2, 1), 3.0f);
}

TEST(CheckedColumn, TakesZeroToFifty) {
    // The bound is inclusive at both ends: 0 and 50 come back unchanged, while -1 and 51 are out
    // of range.
    EXPECT_EQ(checkedColumn(0, "the x column"), 0u);
    EXPECT_EQ(checkedColumn(50, "the x column"), 50u);
    EXPECT_EQ(errorKindOf([] { checkedColumn(51, "the x column"); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([] { checkedColumn(-1, "the x column"); }),
              ErrorKind::SubscriptOutOfRange);
}

} // namespace
} // namespace tobu::contour
