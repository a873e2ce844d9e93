// The strength envelope window under every failure its table, its files and its picture can
// bring about: unreadable cells, pairs that are no test, series that cannot be fitted, test
// files that cannot be read, and picture names that cannot be written. A failure changes no
// field and no table cell, and leaves the folder as it was.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

// Rows typed into the table: σ3 and σ1 of each, labels left empty.
Steps rows(const std::vector<std::pair<const char*, const char*>>& pairs) {
    // Each pair gives two steps, σ3 then σ1. So rows({{"0", "100"}, {"10", "140"}}) yields
    // Grid1(1,2)=0, Grid1(1,3)=100, Grid1(2,2)=10 and Grid1(2,3)=140.
    Steps steps;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Table rows count from 1 and the pairs from 0, hence i + 1. Column 2 takes σ3 and column
        // 3 takes σ1.
        const std::string row = "Grid1(" + std::to_string(i + 1);
        steps.push_back(row + ",2)=" + pairs[i].first);
        steps.push_back(row + ",3)=" + pairs[i].second);
    }
    return steps;
}

// Picks tests.txt, which holds bytes, and clicks Command3. Both the space-separated form and the
// CSV form with a sigma3_mpa,sigma1_mpa header go through this button, and its errors count lines
// from 1, the header included.
SweepCase load(std::string name, std::string bytes, ErrorKind kind, std::string detail) {
    return {name, "Command3",        {"--pick={folder}/tests.txt"},
            kind, std::move(detail), {{"tests.txt", bytes}}};
}

SweepCase savePicture(std::string name, std::string path, ErrorKind kind, std::string detail) {
    // These are three valid tests, with distinct σ3 and each σ1 above its σ3, so only the
    // picture's path can fail. chart.png beside it must still hold "older picture" after the
    // failed save.
    Steps steps = rows({{"0", "100"}, {"10", "140"}, {"20", "175"}});
    steps.push_back("--pick=" + path);
    return {name, "Command5", steps, kind, std::move(detail), {{"chart.png", "older picture"}}};
}

// Command1, Command2 and Command6 read no input, and no failure field is named. An empty table
// counts 0 tests and one row counts 1, while two rows with a bad cell fail on that cell. In
// AllButOneLeftOut, a value in column 4 of row 2 leaves only one test counted although both rows
// are filled. 1e999 and 1e400 pass a Double's maximum of about 1.8e308. Two tests with the same σ3
// cannot be fitted. Details are only parts of the message, so shortened ones such as "σ3 must not
// be" and "a quoted cell" match longer errors.
INSTANTIATE_TEST_SUITE_P(
    Envelope, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"envelope",
         {"Command1", "Command2", "Command6"},
         {
             {"NoTests",
              "Command4",
              {},
              ErrorKind::InvalidCall,
              "an envelope needs at least 2 tests, and 0 were given"},
             {"OneTest", "Command4", rows({{"0", "100"}}), ErrorKind::InvalidCall,
              "an envelope needs at least 2 tests, and 1 were given"},
             {"EmptySigma3", "Command4", rows({{"0", "100"}, {"", "140"}}), ErrorKind::TypeMismatch,
              "the cell σ3 (MPa) of row 2: the text is empty"},
             {"WordInSigma1", "Command4", rows({{"0", "100"}, {"10", "1.4e2x"}}),
              ErrorKind::TypeMismatch, "the cell σ1 (MPa) of row 2: \"1.4e2x\" is not a number"},
             {"Sigma1TooLarge", "Command4", rows({{"0", "100"}, {"10", "1e999"}}),
              ErrorKind::Overflow, "the cell σ1 (MPa) of row 2: \"1e999\" does not fit a Double"},
             {"Sigma1BelowSigma3", "Command4", rows({{"0", "100"}, {"10", "9"}}),
              ErrorKind::InvalidCall, "row 2 (σ3 = 10 MPa, σ1 = 9 MPa): σ1 must be greater"},
             {"NegativeSigma3", "Command4", rows({{"-1", "100"}, {"10", "140"}}),
              ErrorKind::InvalidCall, "row 1 (σ3 = -1 MPa, σ1 = 100 MPa): σ3 must not be"},
             {"OneSigma3", "Command4", rows({{"5", "100"}, {"5", "140"}}), ErrorKind::InvalidCall,
              "every test has σ3 = 5 MPa"},
             {"AllButOneLeftOut",
              "Command4",
              {"Grid1(1,2)=0", "Grid1(1,3)=100", "Grid1(2,2)=10", "Grid1(2,3)=140", "Grid1(2,4)=1"},
              ErrorKind::InvalidCall,
              "an envelope needs at least 2 tests, and 1 were given"},
             {"MissingFile",
              "Command3",
              {"--pick={folder}/none.txt"},
              ErrorKind::FileNotFound,
              "{folder}/none.txt"},
             load("TextAfterTheTests", "0 100\n10 140\nend\n", ErrorKind::TypeMismatch,
                  "{folder}/tests.txt line 3: expected two numbers"),
             load("ThreeNumbers", "0 100 1\n", ErrorKind::TypeMismatch,
                  "{folder}/tests.txt line 1: expected two numbers"),
             load("NumberTooLarge", "0 100\n10 1e400\n", ErrorKind::Overflow,
                  "{folder}/tests.txt line 2: \"1e400\" does not fit a Double"),
             load("CsvEmptyCell", "sigma3_mpa,sigma1_mpa\n0,\n", ErrorKind::TypeMismatch,
                  "{folder}/tests.txt line 2: sigma1_mpa: the text is empty"),
             load("CsvQuoteNeverClosed", "sigma3_mpa,sigma1_mpa,label\n0,100,\"a\n",
                  ErrorKind::TypeMismatch, "{folder}/tests.txt line 2: a quoted cell"),
             savePicture("PictureOfAnotherKind", "{folder}/chart.jpg", ErrorKind::BadFileName,
                         "chart.jpg: a picture's name ends in .png, .svg or .pdf"),
             savePicture("PictureInAMissingFolder", "{folder}/no/chart.png", ErrorKind::BadFileName,
                         "{folder}/no/chart.png"),
             savePicture("PictureWithoutExtension", "{folder}/chart", ErrorKind::BadFileName,
                         "chart: a picture's name ends in .png, .svg or .pdf"),
         }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
