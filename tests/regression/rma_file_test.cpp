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
    EXPECT_EQ(table.cell(3, 1), 3.0f);
    EXPECT_EQ(table.cell(6, 2), 2.0f);
}

TEST(LoadRmaTable, SevenItemsOnThreeLinesGiveTwoPerLine) {
    RmaTable table;
    const RmaCounts counts =
        loadRmaTable(table, fixturePath("regression/fixtures/rma_seven_items_three_lines.txt"));
    EXPECT_EQ(counts.lines, 3u);
    EXPECT_EQ(counts.itemsPerLine, 2u);
    EXPECT_EQ(table.cell(2, 1), 3.0f);
    EXPECT_EQ(table.cell(3, 2), 6.0f);
}

TEST(LoadRmaTable, ABlankLastLineCanChangeTheItemsPerLine) {
    ScratchFolder folder;
    RmaTable table;
    const RmaCounts counts =
        loadRmaTable(table, folder.write("blank.txt", "1 2 3\r\n4 5 6\r\n\r\n"));
    EXPECT_EQ(counts.lines, 3u);
    EXPECT_EQ(counts.itemsPerLine, 2u);
    EXPECT_EQ(table.cell(3, 2), 6.0f);
}

TEST(LoadRmaTable, AFailedLoadLeavesTheTableAsItWas) {
    ScratchFolder folder;
    RmaTable table;
    loadRmaTable(table, fixturePath("regression/fixtures/rma_points.txt"));
    std::string wide;
    for (int i = 0; i < 201; ++i)
        wide += "1 ";
    const std::string widePath = folder.write("wide.txt", wide);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, widePath); }), ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, ""); }), ErrorKind::BadFileName);
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, (folder.path() / "none").string()); }),
              ErrorKind::FileNotFound);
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
    EXPECT_EQ(errorKindOf([&] { loadRmaTable(table, folder.write("items.txt", items)); }),
              ErrorKind::Overflow);
}

} // namespace
} // namespace tobu::regression
