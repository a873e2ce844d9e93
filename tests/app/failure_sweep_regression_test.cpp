// The least-squares, reduced major axis and quadratic windows under every failure their
// fields and files can bring about.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

// least1 reads the file named in FileName.
SweepCase leastFile(std::string name, std::string bytes, ErrorKind kind, std::string detail) {
    // least1 takes its path through the field step FileName=… rather than a pick, so data.txt,
    // holding bytes, is read only when Command2 is clicked.
    return {name, "Command2",        {"FileName={folder}/data.txt"},
            kind, std::move(detail), {{"data.txt", std::move(bytes)}}};
}

INSTANTIATE_TEST_SUITE_P(
    Least1, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"least1",
         {"Command1", "Command3"}, // the file dialog, Close
         {
             {"EmptyFileName",
              "Command2",
              {},
              ErrorKind::BadFileName,
              "the input file name is empty"},
             {"MissingFile",
              "Command2",
              {"FileName={folder}/none.txt"},
              ErrorKind::FileNotFound,
              "{folder}/none.txt"},
             {"FolderAsFile",
              "Command2",
              {"FileName={folder}"},
              ErrorKind::BadFileName,
              "Is a directory"},
             leastFile("EmptyFile", "", ErrorKind::InputPastEnd,
                       "the file {folder}/data.txt holds no item: it starts with nline and ncol"),
             leastFile("FileEndingEarly", "4 2\r\n1, 1, 2.1\r\n2, 1, 3.9\r\n",
                       ErrorKind::InputPastEnd,
                       "the file {folder}/data.txt ends on line 3 after 8 items, but nline = 4 "
                       "and ncol = 2 call for 14"),
             leastFile("WordAsCount", "four 2\r\n", ErrorKind::TypeMismatch,
                       "nline (item 1 of line 1 of the file {folder}/data.txt): \"four\" is not "
                       "a number"),
             leastFile("CountTooLargeForALong", "3e9 2\r\n", ErrorKind::Overflow,
                       "\"3e9\" does not fit a Long"),
             leastFile("UnknownsPastCapacity", "1 7 1 2 3 4 5 6 7 8\r\n",
                       ErrorKind::SubscriptOutOfRange, "ncol = 7"),
             leastFile("ObservationsPastCapacity", "10001 0\r\n" + repeated("1\r\n", 10001),
                       ErrorKind::SubscriptOutOfRange, "nline = 10001"),
             leastFile("NegativeCount", "-1 2\r\n", ErrorKind::SubscriptOutOfRange, "nline = -1"),
             leastFile("WordAsValue", "2 1\r\n1 2\r\n1 x\r\n", ErrorKind::TypeMismatch,
                       "item 2 of line 3 of the file {folder}/data.txt: \"x\" is not a number"),
             leastFile("ValueTooLargeForADouble", "2 1\r\n1 2\r\n1 1e400\r\n", ErrorKind::Overflow,
                       "\"1e400\" does not fit a Double"),
             leastFile("UnknownTooLarge", "3 1\r\n1e-200 1e200\r\n2e-200 2e200\r\n3e-200 4e200\r\n",
                       ErrorKind::Overflow, "an unknown is too large"),
         }})),
    sweepCaseName);

// These are six points in two columns, with x from 1 to 6 and y not all equal. The cases that load
// them change one column setting and expect the error to name that field.
const std::string kPoints = "1 2\r\n2 1\r\n3 4\r\n4 3\r\n5 6\r\n6 2\r\n";

// rma fails to load the file picked: the window stays as it was, its path field included.
SweepCase rmaLoad(std::string name, std::string bytes, ErrorKind kind, std::string detail) {
    // The steps are only the pick, then the click; fieldLines stays empty because a failed load
    // prints no field line.
    return {name, "Command3",        {"--pick={folder}/data.txt"},
            kind, std::move(detail), {{"data.txt", std::move(bytes)}}};
}

// rma loads the points, which succeeds, then "Calculate" fails.
SweepCase rmaCalculate(std::string name, std::string bytes, Steps settings, ErrorKind kind,
                       std::string detail, std::vector<std::string> writtenFirst = {}) {
    // Here Command3 is a step, not the button under test. The pick answers its dialog and the load
    // runs and succeeds. Then the settings are typed, and only then is Command1 clicked.
    Steps steps{"--pick={folder}/data.txt", "Command3"};
    steps.insert(steps.end(), settings.begin(), settings.end());
    // A successful load writes Text1 with the file's path and Text7 with 2, which holds for every
    // file these cases load, since each has two columns.
    std::vector<std::string> lines{"Text1\t{folder}/data.txt", "Text7\t2"};
    // The tool's own lines follow the load's, in the order it writes them before its failure, as
    // TwoPoints needs.
    lines.insert(lines.end(), writtenFirst.begin(), writtenFirst.end());
    return {name, "Command1", steps, kind, std::move(detail), {{"data.txt", std::move(bytes)}},
            lines};
}

// No button of this window is listed as reading no input. An empty file and a file of 32768 blank
// lines both give 0/0 items per line, which is Overflow. A line of 201 items or a file of 10001
// lines passes a capacity (SubscriptOutOfRange), and a line of 32768 items passes the item counter
// (Overflow). A zero divisor is DivisionByZero when only sx is zero (AllXEqual) and Overflow when
// sy is zero too (OnePointTwice). In TwoPoints, (1, 2) and (2, 3) give slope 1 and intercept 1,
// shown as 1.000E+00, before n - 2 = 0 stops the intercept error.
INSTANTIATE_TEST_SUITE_P(
    Rma, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"rma",
         {},
         {
             {"MissingFile",
              "Command3",
              {"--pick={folder}/none.txt"},
              ErrorKind::FileNotFound,
              "{folder}/none.txt"},
             {"FolderAsFile",
              "Command3",
              {"--pick={folder}"},
              ErrorKind::BadFileName,
              "Is a directory"},
             rmaLoad("EmptyFile", "", ErrorKind::Overflow,
                     "holds no number: with no line of numbers, its items per line are 0/0"),
             rmaLoad("ValueTooLargeForASingle", "1 2\r\n3 4e39\r\n", ErrorKind::Overflow,
                     "item 2 of line 2 of the file {folder}/data.txt (4e39) does not fit a "
                     "Single"),
             rmaLoad("ColumnsPastCapacity", repeated("1 ", 200) + "1\r\n",
                     ErrorKind::SubscriptOutOfRange, "201 items per line"),
             rmaLoad("RowsPastCapacity", repeated("1\r\n", 10001), ErrorKind::SubscriptOutOfRange,
                     "10001 lines"),
             // Blank lines are no lines: however many, the file is empty.
             rmaLoad("BlankLinesOnly", repeated("\r\n", 32768), ErrorKind::Overflow,
                     "holds no number: with no line of numbers, its items per line are 0/0"),
             rmaLoad("UnevenLine", "1 2\r\n3\r\n4 5\r\n", ErrorKind::TypeMismatch,
                     "line 2 of the file {folder}/data.txt holds 1 item, line 1 (the first "
                     "line of numbers) 2"),
             rmaLoad("ItemsPastTheCounter", repeated("1 ", 32768) + "\r\n", ErrorKind::Overflow,
                     "more than the item counter holds"),
             rmaCalculate("EmptyColumnOfX", kPoints, {"Text4="}, ErrorKind::TypeMismatch,
                          "the field x: the text is empty"),
             rmaCalculate("WordAsColumnOfY", kPoints, {"Text10=y"}, ErrorKind::TypeMismatch,
                          "the field y: \"y\" is not a number"),
             rmaCalculate("ColumnTooLargeForAnInteger", kPoints, {"Text4=40000"},
                          ErrorKind::Overflow, "\"40000\" does not fit an Integer"),
             rmaCalculate("ColumnPastTheTable", kPoints, {"Text4=201"},
                          ErrorKind::SubscriptOutOfRange,
                          "the field x: column 201 does not exist: the file loaded has 2 columns"),
             rmaCalculate("ColumnFiveOfATwoColumnFile", kPoints, {"Text10=5"},
                          ErrorKind::SubscriptOutOfRange,
                          "the field y: column 5 does not exist: the file loaded has 2 columns"),
             rmaCalculate("NegativeColumn", kPoints, {"Text10=-1"}, ErrorKind::SubscriptOutOfRange,
                          "the field y: column -1 does not exist"),
             rmaCalculate("NoUsablePoint", "-1 2\r\n-2 3\r\n0 4\r\n", {"Check1=1"},
                          ErrorKind::Overflow,
                          "no row gives a point to fit (Log leaves out every row whose x is 0 or "
                          "less), so the mean of x is 0/0"),
             rmaCalculate("AllXEqual", "1 2\r\n1 3\r\n1 4\r\n", {}, ErrorKind::DivisionByZero,
                          "every point has the same x (column 1), so the slope sy/sx divides by "
                          "zero"),
             rmaCalculate("OnePointTwice", "1 2\r\n1 2\r\n", {}, ErrorKind::Overflow,
                          "every point has the same x (column 1), so the slope sy/sx is 0/0"),
             rmaCalculate("AllYEqual", "1 2\r\n2 2\r\n3 2\r\n", {}, ErrorKind::Overflow,
                          "every point has the same y (column 2)"),
             // The intercept error fails last, after a, b and r are shown.
             rmaCalculate("TwoPoints", "1 2\r\n2 3\r\n", {}, ErrorKind::DivisionByZero,
                          "the intercept error needs three points at least, and with 2 its "
                          "(1 - m)/(n - 2) divides by zero",
                          {"Text8\t1.000E+00", "Text9\t1.000E+00", "Text12\t1.414"}),
         }})),
    sweepCaseName);

// a, b and c are Text1, Text2 and Text3, read in that order, so EmptyA needs no step. With a = 0
// and c = 1, D = b² - 4·a·c = b², so √D = |b|. For b = -1, √D - b = 2 and x1 = 2/0, which is
// DivisionByZero. For b = 1, √D - b = 0 and x1 = 0/0, which is Overflow. b = 1e300 fits a Double,
// but its square, 1e600, does not.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"quadratic",
         {"Command3", "Command2"}, // Clear, Close
         {
             {"EmptyA", "Command1", {}, ErrorKind::TypeMismatch, "the field a: the text is empty"},
             {"WordAsB",
              "Command1",
              {"Text1=1", "Text2=b"},
              ErrorKind::TypeMismatch,
              "the field b: \"b\" is not a number"},
             {"EmptyC",
              "Command1",
              {"Text1=1", "Text2=2"},
              ErrorKind::TypeMismatch,
              "the field c: the text is empty"},
             {"CTooLargeForADouble",
              "Command1",
              {"Text1=1", "Text2=2", "Text3=1e400"},
              ErrorKind::Overflow,
              "the field c: \"1e400\" does not fit a Double"},
             {"ZeroAWithNegativeB",
              "Command1",
              {"Text1=0", "Text2=-1", "Text3=1"},
              ErrorKind::DivisionByZero,
              "a is 0, but a quadratic needs a ≠ 0: its root x1 = (√D - b)/(2·a) divides by zero"},
             {"ZeroAWithPositiveB",
              "Command1",
              {"Text1=0", "Text2=1", "Text3=1"},
              ErrorKind::Overflow,
              "a is 0, but a quadratic needs a ≠ 0: its root x1 = (√D - b)/(2·a) is 0/0"},
             {"DiscriminantTooLarge",
              "Command1",
              {"Text1=1", "Text2=1e300", "Text3=1"},
              ErrorKind::Overflow,
              "b squared, in the discriminant b² - 4·a·c, is too large"},
         }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
