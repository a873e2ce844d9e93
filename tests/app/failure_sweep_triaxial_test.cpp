// The triaxial window under every failure its settings, its data file and its plot file can
// bring about. Every case runs beside an older plot file, which must come through unchanged,
// with no temporary file left beside it.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

// Thirty samples (load, stroke, radial displacement, pressure): loading to a peak at sample
// 21, then softening.
const std::string kRecords = "0 0 0 0\r\n-0.1 -0.05 0.025 0\r\n-0.2 -0.1 0.05 0\r\n"
                             "-0.3 -0.15 0.075 0\r\n-0.4 -0.2 0.1 0\r\n-0.5 -0.25 0.125 0\r\n"
                             "-0.6 -0.3 0.15 0\r\n-0.7 -0.35 0.175 0\r\n-0.8 -0.4 0.2 0\r\n"
                             "-0.9 -0.45 0.225 0\r\n-1 -0.5 0.25 0\r\n-1.1 -0.55 0.275 0\r\n"
                             "-1.2 -0.6 0.3 0\r\n-1.3 -0.65 0.325 0\r\n-1.4 -0.7 0.35 0\r\n"
                             "-1.5 -0.75 0.375 0\r\n-1.6 -0.8 0.4 0\r\n-1.7 -0.85 0.425 0\r\n"
                             "-1.8 -0.9 0.45 0\r\n-1.9 -0.95 0.475 0\r\n-2 -1 0.5 0\r\n"
                             "-1.9 -1.05 0.525 0\r\n-1.8 -1.1 0.55 0\r\n-1.7 -1.15 0.575 0\r\n"
                             "-1.6 -1.2 0.6 0\r\n-1.5 -1.25 0.625 0\r\n-1.4 -1.3 0.65 0\r\n"
                             "-1.3 -1.35 0.675 0\r\n-1.2 -1.4 0.7 0\r\n-1.1 -1.45 0.725 0\r\n";
const std::string kOlderPlot = "Triaxial plt file created by tobu.\r\nan older run\r\n";
// What the records give before the plot file is written.
const std::vector<std::string> kResults{"Text5\t84.88", "Text6\t7.70", "Text7\t-0.05",
                                        "Text8\t1.10220", "Text9\t0.05707"};

// A run on data.dat (holding `records`) that would write old.plt, with settings changed.
SweepCase run(std::string name, std::string records, Steps settings, ErrorKind kind,
              std::string detail) {
    Steps steps{"Text1={folder}/data.dat", "Text2={folder}/old.plt"};
    steps.insert(steps.end(), settings.begin(), settings.end());
    return {name, "Command3",        steps,
            kind, std::move(detail), {{"data.dat", std::move(records)}, {"old.plt", kOlderPlot}}};
}

// A run on good records whose plot file cannot be written: the results are shown first.
SweepCase plotFails(std::string name, std::string output, ErrorKind kind, std::string detail) {
    return {name,    "Command3",        {"Text1={folder}/data.dat", "Text2=" + output},
            kind,    std::move(detail), {{"data.dat", kRecords}, {"old.plt", kOlderPlot}},
            kResults};
}

INSTANTIATE_TEST_SUITE_P(
    Triaxial, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"triaxial",
         {"Command1", "Command2", "Command4", "Command5"}, // the file dialogs, Close, Chart
         {
             // The data file.
             {"InputAsOpened",
              "Command3",
              {},
              ErrorKind::FileNotFound,
              "*.dat",
              {{"old.plt", kOlderPlot}}},
             run("MissingInput", kRecords, {"Text1={folder}/none.dat"}, ErrorKind::FileNotFound,
                 "{folder}/none.dat"),
             run("FolderAsInput", kRecords, {"Text1={folder}"}, ErrorKind::BadFileName,
                 "Is a directory"),
             // Lines of three: nine items end three short of a third sample.
             run("FileEndingEarly", "1 2 3\r\n4 5 6\r\n7 8 9\r\n", {}, ErrorKind::InputPastEnd,
                 "ends 3 items short of a whole last sample"),
             run("Utf16Text", std::string("1\0 \0002\0 \0003\0 \0004\0\r\0\n\0", 18), {},
                 ErrorKind::TypeMismatch, "is UTF-16 text (a NUL every other byte)"),
             run("RecordsPastCapacity", repeated("0 0 0 0\r\n", 10000), {},
                 ErrorKind::SubscriptOutOfRange, "more than 9999 records"),
             run("ForceTooLargeMidFile", kRecords + "-2e37 -1.5 0.75 0\r\n" + kRecords, {},
                 ErrorKind::Overflow,
                 "the load reading times the Load (kN) Cal, in N, does not fit a Single"),
             // The settings.
             run("EmptyDiameter", kRecords, {"Text3="}, ErrorKind::TypeMismatch,
                 "the field Diameter (mm): the text is empty"),
             run("WordAsSamplingFrequency", kRecords, {"Text21=fast"}, ErrorKind::TypeMismatch,
                 "\"fast\" is not a number"),
             run("CalibrationTooLargeForASingle", kRecords, {"Text16=1e39"}, ErrorKind::Overflow,
                 "\"1e39\" does not fit a Single"),
             run("ComplianceTooLargeForASingle", kRecords, {"Text12=1e308"}, ErrorKind::Overflow,
                 "A (10^-12) × 10^-12 does not fit a Single"),
             run("ChannelPastTheFour", kRecords, {"Text17=5"}, ErrorKind::SubscriptOutOfRange,
                 "it must be 0 to 4"),
             run("ChannelTooLargeForAWholeNumber", kRecords, {"Text15=1e30"}, ErrorKind::Overflow,
                 "does not fit a whole number"),
             run("ZeroSamplingFrequency", kRecords, {"Text21=0"}, ErrorKind::Overflow,
                 "Sampling freq. (Hz) is 0, so the time of a record, (record number - "
                 "1)/frequency, is 0/0"),
             run("ZeroDiameter", "-1 -2 50 1\r\n", {"Text3=0"}, ErrorKind::DivisionByZero,
                 "Diameter (mm) gives a specimen area of 0, so the axial stress, force over area, "
                 "divides by zero"),
             run("ZeroLength", "-1 -2 50 1\r\n", {"Text4=0"}, ErrorKind::DivisionByZero,
                 "Length (mm) is 0, so the axial strain, stroke over length, divides by zero"),
             run("ThresholdTooLarge", kRecords, {"Text26=1e308"}, ErrorKind::Overflow,
                 "EPSL (MPa), converted to Pa, is too large"),
             // The plot file.
             plotFails("OutputAsOpened", "*.plt", ErrorKind::BadFileName, "*.plt"),
             plotFails("OutputInMissingFolder", "{folder}/none/new.plt", ErrorKind::BadFileName,
                       "{folder}/none/new.plt: No such file or directory"),
             plotFails("FolderAsOutput", "{folder}", ErrorKind::BadFileName, "Is a directory"),
             // A raw file named like a plot file, its own output by another spelling: refused
             // before anything is written, the raw data byte for byte as it was.
             {"OutputIsTheInput",
              "Command3",
              {"Text1={folder}/rec.plt", "Text2={folder}/./rec.plt"},
              ErrorKind::BadFileName,
              "is the input file",
              {{"rec.plt", kRecords}}},
         },
         "Text10"})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
