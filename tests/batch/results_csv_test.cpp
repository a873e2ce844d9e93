/*
 * Tests the results CSV of a batch run. csvHeader gives each tool's header row, csvRow gives one
 * row of a ReducedTest, and resultsCsv gives the header followed by the rows. Every row ends in
 * CRLF, a cell is quoted only when it holds a comma, a quote or a line break, and a whole table
 * must read back through shell::parseCsv.
 */
#include "batch/results_csv.h"
#include "shell/csv_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tobu::batch {
namespace {

// The uniaxial header has 14 columns, with ucs and tensile strain. The triaxial header has 13,
// with no ucs and an extensile strain.
TEST(ResultsCsv, HeaderRowsOfTheTwoTools) {
    EXPECT_EQ(csvHeader(Tool::Uniaxial),
              "file,status,message,sigma3_mpa,sigma1_mpa,ucs_mpa,youngs_modulus_gpa,"
              "poissons_ratio,critical_compressive_strain_pct,critical_tensile_strain_pct,"
              "e_tangent50_gpa,e_secant50_gpa,e_average_gpa,plot_file\r\n");
    EXPECT_EQ(csvHeader(Tool::Triaxial),
              "file,status,message,sigma3_mpa,sigma1_mpa,youngs_modulus_gpa,poissons_ratio,"
              "critical_compressive_strain_pct,critical_extensile_strain_pct,e_tangent50_gpa,"
              "e_secant50_gpa,e_average_gpa,plot_file\r\n");
}

TEST(ResultsCsv, CellsAreQuotedOnlyWhereTheyMustBe) {
    struct Case {
        const char* file;
        const char* message;
        const char* expected;
    };
    for (const Case& c : {
             Case{"s1.dat", "Plot file was created", "s1.dat,failed,Plot file was created"},
             Case{"a,b.dat", "x", "\"a,b.dat\",failed,x"},
             Case{"s1.dat", "Type mismatch: \"x\" is no number",
                  "s1.dat,failed,\"Type mismatch: \"\"x\"\" is no number\""},
             Case{"s1.dat", "two\r\nlines", "s1.dat,failed,\"two\r\nlines\""},
             Case{"", "", ",failed,"},
         }) {
        ReducedTest row;
        row.file = c.file;
        row.status = RowStatus::Failed;
        row.message = c.message;
        // A failed triaxial row with no figures ends in ten empty cells: nine figures and the plot
        // file.
        EXPECT_EQ(csvRow(Tool::Triaxial, row), std::string(c.expected) + ",,,,,,,,,,\r\n");
    }
}

TEST(ResultsCsv, FiguresAreTheShortestTextsThatReadBack) {
    ReducedTest row;
    row.file = "t.dat";
    row.status = RowStatus::Ok;
    row.message = "Plot file was created";
    // 10 prints as 10, and 1e21 in exponent form. 1/3 needs 16 digits to read back exactly.
    // std::nullopt gives an empty cell, and the two figures past the seven given also print empty.
    row.figures = {10.0, 0.1, 1e21, -2.5e-7, 1.0 / 3.0, std::nullopt, 41.749946813429354};
    row.plotFile = "t.plt";
    EXPECT_EQ(csvRow(Tool::Triaxial, row), "t.dat,ok,Plot file was created,10,0.1,1e+21,-2.5e-07,"
                                           "0.3333333333333333,,41.749946813429354,,,t.plt\r\n");
}

TEST(ResultsCsv, ATableReadsBackAsItsRows) {
    std::vector<ReducedTest> rows(2);
    rows[0] = {"a \"b\".raw",
               RowStatus::Ok,
               "a \"b\".plt was created",
               {0.0, 148.17, 148.17, 42.0, 0.267, 0.49, -0.2, std::nullopt, 51.1, 42.0},
               "a \"b\".plt"};
    rows[1] = {"c.raw", RowStatus::Failed, "Can't calculate errors!", {}, {}};
    // The parse must give the header plus the two rows, each with the 14 cells of the uniaxial
    // header, even though the second row has no figures.
    const auto records = shell::parseCsv(resultsCsv(Tool::Uniaxial, rows), "results.csv");
    ASSERT_EQ(records.size(), 3u);
    for (const auto& record : records)
        EXPECT_EQ(record.cells.size(), 14u);
    EXPECT_EQ(records[1].cells[0], "a \"b\".raw");
    EXPECT_EQ(records[1].cells[2], "a \"b\".plt was created");
    // Cell 4 is sigma1, the second figure, read back with no trailing digits.
    EXPECT_EQ(records[1].cells[4], "148.17");
    EXPECT_EQ(records[1].cells[13], "a \"b\".plt");
    EXPECT_EQ(records[2].cells[1], "failed");
    EXPECT_EQ(records[2].cells[2], "Can't calculate errors!");
}

} // namespace
} // namespace tobu::batch
