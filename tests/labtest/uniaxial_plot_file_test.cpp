/*
 * Checks how a raw file's name becomes a plot file name, and what writeUniaxialPlotFile puts in
 * the plot file. Each writer test writes into its own ScratchFolder and reads the bytes back, so
 * rows are compared character for character, CRLF included. PlotData supplies records 0 to 2 and
 * one composite strain per record. The expected rows take eA from that strain vector rather than
 * from the record's axial gauge, divide both strains by 100, turn the stroke's sign, and give sA
 * as −load over the area.
 */
#include "labtest/uniaxial_plot_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tobu::labtest {
namespace {

// Exactly the last three characters are replaced, dot or not, so "data" keeps its "d" and gains
// "plt".
TEST(DeriveOutputName, ReplacesTheLastThreeCharactersByPlt) {
    struct Case {
        std::string input;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"D:\\test\\s1.raw", "D:\\test\\s1.plt"},
        {"/home/lab/abc.raw", "/home/lab/abc.plt"},
        {"s1.txt", "s1.plt"},
        {"data", "dplt"},
        {"abc", "plt"},
        // Characters, not bytes: a Japanese extension of three characters goes whole.
        {"s1.生データ", "s1.生plt"},
        {"データ", "plt"},
        // Fewer than three characters (a cancelled dialog gives the empty name): no name.
        {"ab", std::nullopt},
        {"", std::nullopt},
        {"生デ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deriveOutputName(c.input), c.expected) << c.input;
}

// Records 0..2 and their composite strains in %.
struct PlotData {
    UniaxialRecords records{
        {},
        {0.5f, -0.01f, -0.0001f, -0.000025f, -50.0f},
        {1.5f, -0.1f, -0.2f, 0.05f, -100000.0f},
    };
    // Strains are in %, indexed like the records: 0.25 prints as 0.0025 in record 2's eA, where
    // that record's own gauge, −0.2, would have given 0.0020.
    std::vector<double> strain{0.0, 0.0001, 0.25};
    float diameter = 30.0f;
    float length = 60.0f;
    // With this area, −100000 N gives 141.47 MPa and −50 N gives 0.07.
    double area = 706.858425;
};

std::string plotOf(const PlotData& d, std::int32_t firstRow, std::int32_t lastRow) {
    test::ScratchFolder folder;
    const std::string path = (folder.path() / "s1.plt").string();
    writeUniaxialPlotFile(path, d.diameter, d.length, d.area, d.records, d.strain, firstRow,
                          lastRow);
    return test::ScratchFolder::read(path);
}

const std::string header = "This plt file was converted from raw file.\r\n"
                           "Diamater and length are     30.00         60.00\r\n"
                           "Time (s), eA, eC, sA (MPa), Stroke (mm)\r\n";

TEST(UniaxialPlotFile, HeaderThenOneRowPerRecordInPrintZones) {
    // Each field fills a zone of 14 characters, left-aligned and padded with spaces, and the
    // stroke, last, goes straight on to the CRLF.
    EXPECT_EQ(plotOf(PlotData{}, 1, 2),
              header + "0.50          0.0000010     -0.0000002    0.07          0.01000000\r\n"
                       "1.50          0.0025000     0.0005000     141.47        0.10000000\r\n");
}

TEST(UniaxialPlotFile, HeaderLineTwoHoldsDiameterAndLengthAtColumns29And43) {
    PlotData d;
    d.diameter = 54.7f;
    d.length = 110.25f;
    // A last row before the first writes the header and no rows, without an error.
    const std::string plot = plotOf(d, 1, 0);
    EXPECT_EQ(plot.substr(plot.find("Diamater")),
              "Diamater and length are     54.70         110.25\r\n"
              "Time (s), eA, eC, sA (MPa), Stroke (mm)\r\n");
}

TEST(UniaxialPlotFile, RecordZeroWritesZeroInEveryField) {
    EXPECT_EQ(plotOf(PlotData{}, 0, 0),
              header + "0.00          0.0000000     0.0000000     0.00          0.00000000\r\n");
}

TEST(UniaxialPlotFile, ABadRowRangeWritesNothingAndKeepsAnOlderFile) {
    test::ScratchFolder folder;
    const std::string path = folder.write("s1.plt", "older plot\r\n");
    const PlotData d;
    // Row 3 is one past the last record and row −1 comes before record 0; the older content
    // survives, so the range is checked before anything is written.
    for (const auto& [first, last] : {std::pair{0, 3}, std::pair{-1, 2}}) {
        EXPECT_EQ(test::errorKindOf([&] {
                      writeUniaxialPlotFile(path, d.diameter, d.length, d.area, d.records, d.strain,
                                            first, last);
                  }),
                  shell::ErrorKind::SubscriptOutOfRange)
            << first << ".." << last;
    }
    EXPECT_EQ(test::ScratchFolder::read(path), "older plot\r\n");
}

TEST(UniaxialPlotFile, AnUnwritablePathIsABadFileName) {
    test::ScratchFolder folder;
    const PlotData d;
    // The folder named in the path does not exist, so the file cannot be created.
    const std::string path = (folder.path() / "no such folder" / "s1.plt").string();
    EXPECT_EQ(test::errorKindOf([&] {
                  writeUniaxialPlotFile(path, d.diameter, d.length, d.area, d.records, d.strain, 0,
                                        2);
              }),
              shell::ErrorKind::BadFileName);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(UniaxialPlotFile, ReplacesAnOlderFileWhole) {
    test::ScratchFolder folder;
    // The older file is longer than the new one, so writing over it in place without truncating
    // would leave its tail behind.
    const std::string path =
        folder.write("s1.plt", std::string(5000, 'x') + "\r\n"); // longer than the new file
    const PlotData d;
    writeUniaxialPlotFile(path, d.diameter, d.length, d.area, d.records, d.strain, 0, 0);
    EXPECT_EQ(test::ScratchFolder::read(path),
              header + "0.00          0.0000000     0.0000000     0.00          0.00000000\r\n");
}

} // namespace
} // namespace tobu::labtest
