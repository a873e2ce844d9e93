// The uniaxial compression window under every failure its fields, its raw file and its plot
// file can bring about. Every case runs beside an older plot file, which must come through
// unchanged, with no temporary file left beside it.
#include "app/failure_sweep.h"

#include "support/fixture_path.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

const std::string kOlderPlot = "Instron plt file\r\nan older run\r\n";
// What the granite records give before the plot file is written.
const std::vector<std::string> kResults{"Text5\t141.47", "Text6\t70.74", "Text7\t0.250",
                                        "Text8\t0.20025", "Text9\t-0.05000"};

std::string granite() {
    return ScratchFolder::read(fixturePath("labtest/fixtures/granite_kn.raw"));
}

// "Go!" on data.raw (holding `records`) that would write old.plt, with fields changed.
SweepCase run(std::string name, std::string records, Steps fields, ErrorKind kind,
              std::string detail) {
    Steps steps{"Text1={folder}/data.raw", "Text2={folder}/old.plt"};
    steps.insert(steps.end(), fields.begin(), fields.end());
    return {name, "Command3",        steps,
            kind, std::move(detail), {{"data.raw", std::move(records)}, {"old.plt", kOlderPlot}}};
}

// "Go!" on the granite records whose plot file cannot be written: the results come first.
SweepCase plotFails(std::string name, std::string output, ErrorKind kind, std::string detail) {
    return {name,    "Command3",        {"Text1={folder}/data.raw", "Text2=" + output},
            kind,    std::move(detail), {{"data.raw", granite()}, {"old.plt", kOlderPlot}},
            kResults};
}

INSTANTIATE_TEST_SUITE_P(
    Tobumain, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"tobumain",
         {"Command1", "Command4", "Command5"}, // the file dialog, Close, Chart
         {
             // The raw file.
             run("InputAsOpened", granite(), {"Text1=*.raw"}, ErrorKind::FileNotFound, "*.raw"),
             run("MissingInput", granite(), {"Text1={folder}/none.raw"}, ErrorKind::FileNotFound,
                 "{folder}/none.raw"),
             run("FolderAsInput", granite(), {"Text1={folder}"}, ErrorKind::BadFileName,
                 "Is a directory"),
             run("EmptyFile", "", {}, ErrorKind::Overflow,
                 "holds no number: with no line of numbers, its items per line are 0/0"),
             run("RecordsPastCapacity", repeated("0\r\n", 100000), {},
                 ErrorKind::SubscriptOutOfRange, "the tool holds 99999 rows"),
             run("ItemTooLargeForASingle", "1 2 3 4 1e39\r\n", {}, ErrorKind::Overflow,
                 "item 5 of line 1 of the file {folder}/data.raw (1e39) does not fit a Single"),
             run("WordAmongTheRecords", "1 2 3 4 5\r\n1 2 n/a 4 5\r\n1 2 3 4 5\r\n", {},
                 ErrorKind::TypeMismatch, "line 2 of the file {folder}/data.raw holds \"n/a\""),
             run("LoadInNewtonTooLargeForASingle", "1 2 3 4 -1e36\r\n", {}, ErrorKind::Overflow,
                 "the load of record 1 does not fit a Single"),
             // The specimen.
             run("EmptyDiameter", granite(), {"Text3="}, ErrorKind::TypeMismatch,
                 "the field Diameter (mm): the text is empty"),
             run("WordAsLength", granite(), {"Text4=long"}, ErrorKind::TypeMismatch,
                 "the field Length (mm): \"long\" is not a number"),
             run("DiameterTooLargeForASingle", granite(), {"Text3=1e39"}, ErrorKind::Overflow,
                 "the field Diameter (mm): \"1e39\" does not fit a Single"),
             run("ZeroDiameter", granite(), {"Text3=0"}, ErrorKind::DivisionByZero,
                 "Diameter (mm) gives a specimen area of 0, so the UCS, peak load over area, "
                 "divides by zero"),
             run("ZeroLength", granite(), {"Text4=0"}, ErrorKind::DivisionByZero,
                 "Length (mm) is 0, so the stroke strain, stroke over length, divides by zero"),
             // The plot file.
             plotFails("OutputInMissingFolder", "{folder}/none/new.plt", ErrorKind::BadFileName,
                       "{folder}/none/new.plt: No such file or directory"),
             plotFails("FolderAsOutput", "{folder}", ErrorKind::BadFileName, "Is a directory"),
             plotFails("OutputAsPattern", "{folder}/*.plt", ErrorKind::BadFileName,
                       "a file pattern, not a file name"),
             // A raw file named like a plot file, its own output by another spelling: refused
             // before anything is written, the raw data byte for byte as it was.
             {"OutputIsTheInput",
              "Command3",
              {"Text1={folder}/rec.plt", "Text2={folder}/./rec.plt"},
              ErrorKind::BadFileName,
              "is the input file",
              {{"rec.plt", granite()}}},
         },
         "Text10"})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
