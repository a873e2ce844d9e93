/*
 * Tests RmaTable together with foldItemsIntoRmaTable: a flat list of items is cut into rows of
 * itemsPerLine for the given number of lines, and cell reads by 1-based row and column. The table
 * has fixed room for 10000 rows by 200 columns. Reads inside that room but outside the last load
 * give 0, reads past it fail, and a fold that does not fit fails without changing anything. A
 * later fold overwrites only the cells it fills, so the lines and itemsPerLine it records can be
 * smaller than the area that holds data.
 */
#include "regression/rma_table.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <vector>

namespace tobu::regression {
namespace {

using shell::ErrorKind;
using test::errorKindOf;

TEST(RmaTable, FoldsItemsRowByRow) {
    RmaTable table;
    const std::vector<float> items = {1, 2, 3, 4, 5, 6};
    // Items fill a row before moving down: 1 and 2 fill row 1, and 3 starts row 2.
    foldItemsIntoRmaTable(table, items, 3, 2);
    EXPECT_EQ(table.lines(), 3u);
    EXPECT_EQ(table.itemsPerLine(), 2u);
    EXPECT_EQ(table.cell(1, 1), 1.0f);
    EXPECT_EQ(table.cell(1, 2), 2.0f);
    EXPECT_EQ(table.cell(2, 1), 3.0f);
    EXPECT_EQ(table.cell(3, 2), 6.0f);
}

TEST(RmaTable, RowZeroColumnZeroAndUnloadedCellsReadZero) {
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 3, 4}, 2, 2);
    // Row 0, column 0 and cells beyond the load all read as 0 instead of failing, up to the far
    // corner (10000, 200).
    EXPECT_EQ(table.cell(0, 1), 0.0f);
    EXPECT_EQ(table.cell(1, 0), 0.0f);
    EXPECT_EQ(table.cell(3, 1), 0.0f);
    EXPECT_EQ(table.cell(1, 3), 0.0f);
    EXPECT_EQ(table.cell(10000, 200), 0.0f);
}

TEST(RmaTable, ItemsBeyondTheLastFoldAsZeros) {
    // 5 items on 3 lines fold 2 to a row: the short last row ends in a zero.
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 3, 4, 5}, 3, 2);
    EXPECT_EQ(table.cell(3, 1), 5.0f);
    EXPECT_EQ(table.cell(3, 2), 0.0f);
}

TEST(RmaTable, ItemsPastTheFoldedRowsAreLeftOut) {
    // 7 items on 3 lines: 2 to a row, and the seventh has no cell.
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 3, 4, 5, 6, 7}, 3, 2);
    EXPECT_EQ(table.cell(3, 2), 6.0f);
    EXPECT_EQ(table.cell(4, 1), 0.0f);
    EXPECT_EQ(table.cell(1, 3), 0.0f);
}

TEST(RmaTable, ALaterLoadOverwritesOnlyTheCellsItFills) {
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3);
    // The second fold records 2 lines of 2, while cells outside that 2-by-2 block keep the first
    // load's 3, 6 and 7.
    foldItemsIntoRmaTable(table, std::vector<float>{10, 20, 30, 40}, 2, 2);
    EXPECT_EQ(table.lines(), 2u);
    EXPECT_EQ(table.itemsPerLine(), 2u);
    EXPECT_EQ(table.cell(1, 1), 10.0f);
    EXPECT_EQ(table.cell(2, 2), 40.0f);
    EXPECT_EQ(table.cell(1, 3), 3.0f);
    EXPECT_EQ(table.cell(2, 3), 6.0f);
    EXPECT_EQ(table.cell(3, 1), 7.0f);
    // A wider load after a narrower one keeps the older rows' cells too.
    foldItemsIntoRmaTable(table, std::vector<float>{-1, -2, -3, -4}, 1, 4);
    EXPECT_EQ(table.cell(1, 4), -4.0f);
    EXPECT_EQ(table.cell(2, 2), 40.0f);
    EXPECT_EQ(table.cell(3, 3), 9.0f);
    // No fold has written (2, 4): the four-wide fold filled only row 1, and the earlier folds were
    // at most three wide.
    EXPECT_EQ(table.cell(2, 4), 0.0f);
}

TEST(RmaTable, FoldPastCapacityFailsAndLeavesTheTableAsItWas) {
    RmaTable table;
    foldItemsIntoRmaTable(table, std::vector<float>{1, 2, 3, 4}, 2, 2);
    // 201 items on one line are one past the 200 columns, and the detail names both counts.
    const std::vector<float> wide(201, 7.0f);
    EXPECT_EQ(errorKindOf([&] { foldItemsIntoRmaTable(table, wide, 1, 201); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(test::errorOf([&] { foldItemsIntoRmaTable(table, wide, 1, 201); })->detail(),
              "the file has 201 items per line; the table holds 200");
    // 10001 lines of one item is one row too many.
    const std::vector<float> tall(10001, 7.0f);
    EXPECT_EQ(errorKindOf([&] { foldItemsIntoRmaTable(table, tall, 10001, 1); }),
              ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(table.lines(), 2u);
    EXPECT_EQ(table.itemsPerLine(), 2u);
    EXPECT_EQ(table.cell(1, 1), 1.0f);
    EXPECT_EQ(table.cell(2, 2), 4.0f);
}

TEST(RmaTable, FoldAtCapacityFits) {
    RmaTable table;
    // Exactly 10000 rows of one item and then one row of 200 both fit. The second fold leaves rows
    // 2 to 10000 as the first wrote them.
    foldItemsIntoRmaTable(table, std::vector<float>(10000, 1.0f), 10000, 1);
    foldItemsIntoRmaTable(table, std::vector<float>(200, 2.0f), 1, 200);
    EXPECT_EQ(table.cell(10000, 1), 1.0f);
    EXPECT_EQ(table.cell(1, 200), 2.0f);
}

TEST(RmaTable, IndexesPastCapacityAreOutOfRange) {
    RmaTable table;
    // Reads past 10000 rows or 200 columns fail. A write at row 0 also fails, although a read
    // there gives 0.
    EXPECT_EQ(errorKindOf([&] { table.cell(10001, 1); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { table.cell(1, 201); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { table.setCell(0, 1, 1.0f); }), ErrorKind::SubscriptOutOfRange);
}

} // namespace
} // namespace tobu::regression
