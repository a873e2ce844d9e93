/*
 * writeTriaxialPlotFile writes two title lines, then one row per record from 1 to the given last
 * record, with lines ending in CR LF. Each row holds time, the caller's adjusted axial strain,
 * radial strain, axial stress and pressure, each field in a 14-character zone. A name with
 * wildcards, or a path into a missing folder, is a BadFileName and leaves no file behind.
 */
#include "labtest/triaxial_plot_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tobu::labtest {
namespace {

using shell::ErrorKind;
using test::errorKindOf;
using test::ScratchFolder;

TriaxialRecords twoRecords() {
    const TriaxialSettings settings;
    const TriaxialConstants constants = deriveTriaxialConstants(settings);
    TriaxialRecords records;
    // These are the same channels as the records test's default sample: 24.66 MPa axial stress at
    // 10 MPa pressure.
    records.add(computeTriaxialRecord(1, {0.0f, -1.0f, -2.0f, 50.0f, 1.0f}, settings, constants));
    records.add(computeTriaxialRecord(2, {0.0f, 0.0f, 0.0f, -25.0f, 0.0f}, settings, constants));
    return records;
}

TEST(TriaxialPlotFile, HeaderThenOneRowPerRecordInPrintZones) {
    ScratchFolder folder;
    const auto path = folder.path() / "t.plt";
    // The adjusted axial strain, not the record's own, goes into the second field.
    const std::vector<double> adjusted = {0.0, 0.0012345, -0.5};
    writeTriaxialPlotFile(path.string(), twoRecords(), adjusted, 2);
    // Strains carry seven decimals, times and stresses two; the last field gets no padding.
    EXPECT_EQ(ScratchFolder::read(path),
              "Triaxial plt file created by tobu.\r\n"
              "Time (s), eA, eR, sA(MPa), pC(MPa)\r\n"
              "0.00          0.0012345     0.0570838     24.66         10.00\r\n"
              "1.00          -0.5000000    -0.0285333    0.00          0.00\r\n");
}

TEST(TriaxialPlotFile, ReplacesAnOlderFile) {
    ScratchFolder folder;
    const std::string path =
        folder.write("t.plt", "an older plot that is much longer than the new\r\n"
                              "one and must not survive in its tail\r\n");
    // A last record of 0 writes only the two title lines, and none of the older, longer text may
    // remain.
    writeTriaxialPlotFile(path, TriaxialRecords{}, std::vector<double>{0.0}, 0);
    EXPECT_EQ(ScratchFolder::read(path),
              "Triaxial plt file created by tobu.\r\nTime (s), eA, eR, sA(MPa), pC(MPa)\r\n");
}

TEST(TriaxialPlotFile, APatternIsNoFileName) {
    ScratchFolder folder;
    for (const char* name : {"*.plt", "t?.plt"}) {
        const auto path = folder.path() / name;
        EXPECT_EQ(
            errorKindOf([&] {
                writeTriaxialPlotFile(path.string(), twoRecords(), std::vector<double>{0, 0, 0}, 2);
            }),
            ErrorKind::BadFileName)
            << name;
    }
    // Neither pattern may create a file.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(TriaxialPlotFile, AnUnwritableFolderLeavesNothing) {
    ScratchFolder folder;
    const auto path = folder.path() / "missing" / "t.plt";
    EXPECT_EQ(
        errorKindOf([&] {
            writeTriaxialPlotFile(path.string(), twoRecords(), std::vector<double>{0, 0, 0}, 2);
        }),
        ErrorKind::BadFileName);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace tobu::labtest
