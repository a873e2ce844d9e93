// The contour plotter under every failure its fields and its data file can bring about.
// "Load file" reads and checks everything before it writes a field or touches the map, so
// a failure leaves every field as it was.
#include "app/failure_sweep.h"

namespace tobu::test {
namespace {

using shell::ErrorKind;

std::string grid() {
    std::string text;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            text += std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(i + j) +
                    " " + std::to_string(30 * i) + "\r\n";
    return text;
}

// "Load file" on data.txt (holding `bytes`) with fields changed first.
SweepCase load(std::string name, std::string bytes, Steps fields, ErrorKind kind,
               std::string detail) {
    Steps steps = std::move(fields);
    steps.push_back("--pick={folder}/data.txt");
    return {name, "Command3", steps, kind, std::move(detail), {{"data.txt", bytes}}};
}

// "Save picture…" of the empty map to path, beside an older picture that must survive.
SweepCase savePicture(std::string name, std::string path, ErrorKind kind, std::string detail) {
    return {name, "Command5",        {"--pick=" + path},
            kind, std::move(detail), {{"map.png", "older picture"}}};
}

INSTANTIATE_TEST_SUITE_P(
    Fav, FailureSweep,
    ::testing::ValuesIn(sweepOf(
        {"fav",
         {"Command1", "Command4", "Command2"}, // Redraw (disabled, no action), Clear, Copy
         {
             // The data file.
             {"MissingFile",
              "Command3",
              {"--pick={folder}/none.txt"},
              ErrorKind::FileNotFound,
              "{folder}/none.txt"},
             load("EmptyFile", "", {}, ErrorKind::Overflow,
                  "holds no number: with no line of numbers, its items per line are 0/0"),
             load("ValueTooLargeForASingle", "1 2\r\n3 4e39\r\n", {}, ErrorKind::Overflow,
                  "item 2 of line 2 of the file {folder}/data.txt (4e39) does not fit a Single"),
             load("DecimalCommas", "x y z\r\n0 0 0,5\r\n1 0 1,25\r\n", {}, ErrorKind::TypeMismatch,
                  "line 2 of the file {folder}/data.txt writes its "
                  "numbers with decimal commas"),
             load("ColumnsPastCapacity",
                  "1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 "
                  "6 7 8 9 10 1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 6 7 8 9 "
                  "10 1\r\n",
                  {}, ErrorKind::SubscriptOutOfRange, "51 items per line"),
             // The columns.
             load("EmptyXColumn", grid(), {"Text4="}, ErrorKind::TypeMismatch,
                  "the field x: the text is empty"),
             load("ZColumnTooLargeForAnInteger", grid(), {"Text5=40000"}, ErrorKind::Overflow,
                  "the field z: \"40000\" does not fit an Integer"),
             load("YColumnPastTheTable", grid(), {"Text10=51"}, ErrorKind::SubscriptOutOfRange,
                  "the y column 51"),
             // The map range and mesh.
             load("WordAsTypedXmin", grid(), {"Option4=1", "Text14=a"}, ErrorKind::TypeMismatch,
                  "the field xmin: \"a\" is not a number"),
             load("EmptyMesh", grid(), {"Text6="}, ErrorKind::TypeMismatch,
                  "the field Mesh size: the text is empty"),
             load("FlatTypedRangeWithoutMesh", grid(),
                  {"Option4=1", "Text14=0", "Text15=0", "Text16=0", "Text17=1", "Text6=0"},
                  ErrorKind::DivisionByZero,
                  "the x range xmax - xmin plus the Mesh size is 0, so the map's scale over it "
                  "divides by zero"),
             // The z classes.
             load("FlatTypedZRange", grid(), {"Option1=1", "Text8=1", "Text9=1"},
                  ErrorKind::DivisionByZero,
                  "Max and Min are equal, so the classes have no width and the class of a z "
                  "value, (z - Min)/class width, divides by zero"),
             // The direction lines.
             load("WordAsLineColumn", grid(), {"Text12=x"}, ErrorKind::TypeMismatch,
                  "\"x\" is not a number"),
             load("EmptyLineLength", grid(), {"Text12=4", "Text13="}, ErrorKind::TypeMismatch,
                  "the field Line length: the text is empty"),
             load("LineColumnPastTheTable", grid(), {"Text12=99", "Text13=1"},
                  ErrorKind::SubscriptOutOfRange, "the line column 99"),
             load("LineTooLong", grid(), {"Text12=4", "Text13=1e300"}, ErrorKind::Overflow,
                  "a direction line of Line length 1E+300 reaches so far that its end does not "
                  "fit a Single"),
             // The picture's file.
             savePicture("PictureOfAnotherKind", "{folder}/map.jpg", ErrorKind::BadFileName,
                         "map.jpg: a picture's name ends in .png, .svg or .pdf"),
             savePicture("PictureInAMissingFolder", "{folder}/no/map.svg", ErrorKind::BadFileName,
                         "{folder}/no/map.svg"),
         }})),
    sweepCaseName);

} // namespace
} // namespace tobu::test
