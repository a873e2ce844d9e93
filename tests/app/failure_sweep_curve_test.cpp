// The chart window under every failure its plot files and its picture can bring about: files
// that cannot be read or are no plot file of either tool, and picture names that cannot be
// written. A failure leaves the folder as it was.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

const std::string instronHeader = "This plt file was converted from raw file.\r\n"
                                  "Diamater and length are     30.00         60.00\r\n"
                                  "Time (s), eA, eC, sA (MPa), Stroke (mm)\r\n";

SweepCase open(std::string name, std::string bytes, ErrorKind kind, std::string detail) {
    return {name, "Command1",        {"--pick={folder}/test.plt"},
            kind, std::move(detail), {{"test.plt", bytes}}};
}

SweepCase savePicture(std::string name, std::string path, ErrorKind kind, std::string detail) {
    return {name, "Command3",        {"--pick=" + path},
            kind, std::move(detail), {{"chart.png", "older picture"}}};
}

INSTANTIATE_TEST_SUITE_P(
    Curve, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"curve",
         {"Command2", "Command4"}, // Reset view, Copy
         {
             {"MissingFile",
              "Command1",
              {"--pick={folder}/none.plt"},
              ErrorKind::FileNotFound,
              "{folder}/none.plt"},
             open("RawFile", "0 -0.01 -0.001 0.0002 -1.5\r\n", ErrorKind::TypeMismatch,
                  "{folder}/test.plt: the first line is the title of neither"),
             open("HeaderOnly", instronHeader, ErrorKind::InputPastEnd,
                  "{folder}/test.plt: no rows after the header"),
             open("ShortRow", instronHeader + "0.50 0.001 -0.0002\r\n", ErrorKind::TypeMismatch,
                  "{folder}/test.plt, line 4: a row holds at least four numbers"),
             open("WordInRow", instronHeader + "0.50 0.001 x 50.00 0.1\r\n",
                  ErrorKind::TypeMismatch, "{folder}/test.plt, line 4: \"x\" is not a number"),
             savePicture("PictureOfAnotherKind", "{folder}/chart.jpg", ErrorKind::BadFileName,
                         "chart.jpg: a picture's name ends in .png, .svg or .pdf"),
             savePicture("PictureInAMissingFolder", "{folder}/no/chart.png", ErrorKind::BadFileName,
                         "{folder}/no/chart.png"),
         },
         "Text12"})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
