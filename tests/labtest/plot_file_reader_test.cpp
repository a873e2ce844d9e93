// Plot files of both lab tools read back as charted tests: the tool from the title line, the
// rows, the records the evaluation marked found again, the moduli agreeing with the run's.

#include "labtest/linear_triaxial_sample.h"
#include "labtest/moduli.h"
#include "labtest/plot_file_reader.h"
#include "labtest/triaxial_plot_file.h"
#include "labtest/uniaxial_plot_file.h"
#include "shell/run_time_error.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::labtest {
namespace {

// Three title lines, each ending in CR LF, ahead of the rows. The tests expect the reader to take
// TestTool::Instron from them and five numbers per row, in the column order of the last line.
const std::string instronHeader = "This plt file was converted from raw file.\r\n"
                                  "Diamater and length are     30.00         60.00\r\n"
                                  "Time (s), eA, eC, sA (MPa), Stroke (mm)\r\n";
// Two title lines. The tests expect TestTool::Triaxial from the first, with rows giving time,
// axial and radial strain, axial stress and confining pressure.
const std::string triaxialHeader =
    "Triaxial plt file created by tobu.\r\nTime (s), eA, eR, sA(MPa), pC(MPa)\r\n";

// Turns a signed record number into a vector subscript; callers pass only numbers of zero or more.
std::size_t at(std::int32_t k) {
    return static_cast<std::size_t>(k);
}

TEST(PlotFileReader, InstronRowsBecomeTheCurveFromTheirFirstRow) {
    const ChartedTest test =
        parsePlotFile(instronHeader + "0.00          0.0000000     0.0000000     0.00    "
                                      "      0.00000000\r\n"
                                      "0.50          0.0010000     -0.0002500    50.00   "
                                      "      0.07000000\r\n"
                                      "1.00          0.0020000     -0.0005000    100.00  "
                                      "      0.13000000\r\n"
                                      "1.50          0.0030000     -0.0008000    100.00  "
                                      "      0.19000000\r\n"
                                      "2.00          0.0040000     -0.0012000    80.00   "
                                      "      0.25000000\r\n",
                      "a.plt");
    EXPECT_EQ(test.tool, TestTool::Instron);
    ASSERT_EQ(test.curve.stress.size(), 6u); // record 0, then the five rows
    // Record 0 comes before the file's rows, so the curve starts at the first row, record 1.
    EXPECT_EQ(test.curve.start, 1);
    EXPECT_EQ(test.curve.peak, 3); // the first of the equal greatest stresses
    EXPECT_EQ(test.strokeFrom, 3); // the first row above 60 % of 100 MPa
    EXPECT_DOUBLE_EQ(test.curve.stress[2], 50.0);
    EXPECT_DOUBLE_EQ(test.curve.axialStrain[2], 0.001);
    EXPECT_DOUBLE_EQ(test.curve.lateralStrain[2], -0.00025);
    // The file's strains are fractions, so a factor of 100 charts them in percent; its stresses
    // are already in MPa, hence a factor of 1.
    EXPECT_DOUBLE_EQ(test.percentPerStrain, 100.0);
    EXPECT_DOUBLE_EQ(test.mpaPerStress, 1.0);
    // 50 MPa over 0.1 % from the first row: 50 GPa.
    const Modulus secant = secantModulus(test.curve);
    // The secant modulus is present only when it could be computed; the ASSERT stops before an
    // empty one is dereferenced.
    ASSERT_TRUE(secant.youngsModulus);
    EXPECT_NEAR(*secant.youngsModulus, 50.0, 1e-9);
    // Poisson's ratio is the lateral over the axial strain with its sign turned: 0.00025 / 0.001 =
    // 0.25.
    EXPECT_NEAR(*secant.poissonsRatio, 0.25, 1e-9);
}

// Line ends, blank lines and a row whose time field is missing: only the last four numbers of
// a row are read.
TEST(PlotFileReader, TriaxialStretchBridgeAndDeviatoricStartFoundAgain) {
    const std::string rows = "0.00  0.0001  0.0001  2.00  2.00\n"
                             "1.00  0.0002  0.0002  5.00  5.00\n"
                             "2.00  0.0003  0.0003  10.00  10.00\n"
                             "3.00  0.0004  0.0003  10.50  10.00\n"
                             "\n"
                             "0.0006  0.0002  12.00  10.00\n"
                             "5.00  0.0010  0.0001  30.00  10.00\n"
                             "6.00  0.0012  0.0000  25.00  10.00\n\n";
    // Blank lines add no record, so the seven data lines become records 1 to 7; the row lacking
    // its time is record 5.
    const ChartedTest test = parsePlotFile(triaxialHeader + rows, "t.plt");
    EXPECT_EQ(test.tool, TestTool::Triaxial);
    ASSERT_EQ(test.curve.stress.size(), 8u);
    EXPECT_EQ(test.deviatoricStart, 5); // 12 − 10 is the first difference above 1 MPa
    EXPECT_EQ(test.hydrostaticEnd, 2);  // back from there, 5 MPa is the first below 10 − 1
    // For this tool the curve starts where deviatoric loading starts, not at record 1.
    EXPECT_EQ(test.curve.start, 5);
    // The differential stresses of records 5 to 7 are 2, 20 and 15 MPa, so record 6 is the peak.
    EXPECT_EQ(test.curve.peak, 6);
    EXPECT_DOUBLE_EQ(test.curve.stress[at(6)], 20.0); // differential stress
    // Reading only the last four numbers puts the short row's 0.0006 into the axial strain rather
    // than the time.
    EXPECT_DOUBLE_EQ(test.curve.axialStrain[at(5)], 0.0006);
}

// Every refused text must throw a RunTimeError of the listed kind whose detail names the file
// passed in. An unknown title, a row of fewer than five numbers and a non-number are all type
// mismatches.
TEST(PlotFileReader, WhatIsNoPlotFileIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        shell::ErrorKind kind;
    };
    // Values too large are an Overflow both when they still fit a double (1e150) and when they do
    // not (1e999). A header with no rows, or with only blank lines after it, runs past the end of
    // the input.
    const Case cases[] = {
        {"empty", "", shell::ErrorKind::TypeMismatch},
        {"another title", "Time (s), eA\r\n1 2 3 4 5\r\n", shell::ErrorKind::TypeMismatch},
        {"three numbers", instronHeader + "1 2 3\r\n", shell::ErrorKind::TypeMismatch},
        {"a word", triaxialHeader + "1 2 x 4 5\r\n", shell::ErrorKind::TypeMismatch},
        {"too large", instronHeader + "0.5 0.001 -1e150 50 0.1\r\n", shell::ErrorKind::Overflow},
        {"past a double", triaxialHeader + "0.5 0.001 0 1e999 0\r\n", shell::ErrorKind::Overflow},
        {"header only", instronHeader, shell::ErrorKind::InputPastEnd},
        {"header and blanks", triaxialHeader + "\r\n  \r\n", shell::ErrorKind::InputPastEnd},
    };
    for (const Case& c : cases) {
        try {
            parsePlotFile(c.text, "x.plt");
            // Reached only when parsePlotFile returned, which counts as a failure of that case.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const shell::RunTimeError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.what;
            EXPECT_NE(error.detail().find("x.plt"), std::string::npos) << c.what;
        }
    }
    // A missing file is refused too; only the exception type is checked here, not its kind.
    EXPECT_THROW(readPlotFile(test::fixturePath("labtest/fixtures/no_such.plt")),
                 shell::RunTimeError);
}

// A run written and read back charts as the run: the average modulus is the window's Young's
// modulus to the rounding of the file's two-decimal stresses.
TEST(PlotFileReader, UniaxialRunReadBackGivesTheRunsModuli) {
    // A raw run of the uniaxial tool, read with loads in kilonewtons, is the source of the plot
    // file.
    const UniaxialRecords records =
        readUniaxialRecords(test::fixturePath("labtest/fixtures/granite_kn.raw"),
                            kiloNewtonLoadFactor)
            .records;
    // The same 30 and 60 are passed again to the writer below.
    const UniaxialEvaluation evaluation = evaluateUniaxialTest(records, 30.0f, 60.0f);
    ASSERT_TRUE(evaluation.results);
    const UniaxialResults& r = *evaluation.results;
    const test::ScratchFolder scratch;
    const std::string path = (scratch.path() / "g.plt").string();
    // Rows are written from the evaluation's first row to the last record, so record numbers in
    // the file are offset from the run's.
    writeUniaxialPlotFile(path, 30.0f, 60.0f, r.area, records, r.compositeAxialStrain, *r.firstRow,
                          static_cast<std::int32_t>(records.size() - 1));
    const ChartedTest back = readPlotFile(path);
    const ChartedTest run = chartedUniaxialRun(records, r);
    EXPECT_EQ(back.tool, TestTool::Instron);
    // Marks are compared as distances from the curve's start, because the file begins at the first
    // row while the run counts its own records.
    EXPECT_EQ(back.curve.peak - back.curve.start, run.curve.peak - run.curve.start);
    EXPECT_EQ(back.strokeFrom - back.curve.start, run.strokeFrom - run.curve.start);
    const Modulus average = averageModulus(back.curve);
    ASSERT_TRUE(average.youngsModulus);
    // A tenth of a percent of the run's modulus absorbs the two-decimal stresses written to the
    // file.
    EXPECT_NEAR(*average.youngsModulus, r.youngsModulus, 1e-3 * r.youngsModulus);
    EXPECT_NEAR(*average.poissonsRatio, r.poissonsRatio, 1e-3);
}

TEST(PlotFileReader, TriaxialRunReadBackGivesTheRunsMarksAndModulus) {
    const TriaxialRecords records = linearTriaxialSample();
    const TriaxialEvaluation evaluation = evaluateTriaxialTest(records, 1e6);
    ASSERT_TRUE(evaluation.completed()) << evaluation.message;
    const test::ScratchFolder scratch;
    const std::string path = (scratch.path() / "t.plt").string();
    // Every record from 1 to the count is written, so the marks read back can be compared as they
    // stand.
    writeTriaxialPlotFile(path, records, evaluation.axialStrain, records.count());
    const ChartedTest back = readPlotFile(path);
    EXPECT_EQ(back.tool, TestTool::Triaxial);
    EXPECT_EQ(back.deviatoricStart, evaluation.marks.k1);
    EXPECT_EQ(back.hydrostaticEnd, evaluation.marks.k0);
    EXPECT_EQ(back.curve.peak, evaluation.marks.kp);
    const Modulus average = averageModulus(back.curve);
    ASSERT_TRUE(average.youngsModulus);
    // linearSampleE is divided by 1e9 to compare in GPa, the unit the chart's moduli come in, as
    // the 50 GPa of the first test shows.
    EXPECT_NEAR(*average.youngsModulus, linearSampleE / 1e9, 0.01);
    EXPECT_NEAR(*average.poissonsRatio, linearSampleNu, 0.01);
}

} // namespace
} // namespace tobu::labtest
