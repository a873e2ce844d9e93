// `tobu reduce` run as a user runs it, where no display is, against what the tool windows
// show through `tobu press` for the same files: the same figures, the same plot files.

#include "batch/reduced_test.h"
#include "shell/csv_records.h"
#include "shell/number_text.h"
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tobu::test {
namespace {

namespace fs = std::filesystem;

// The path is built by fixturePath from "../examples/reduce/" plus the name, so these tests read
// the shared example records rather than fixtures of their own.
std::string example(const std::string& name) {
    return fixturePath("../examples/reduce/" + name);
}

// The folder a lab would have: good tests, one that cannot be reduced, one whose export
// kept its header line.
struct Folder {
    // Owns the scratch folder, so the copies live only as long as the Folder.
    ScratchFolder scratch;
    // Full paths in the order they are passed to `tobu reduce`, which is also the order the CSV
    // rows must come back in.
    std::vector<std::string> files;

    Folder(const std::vector<std::string>& good, const std::string& brokenName,
           const std::string& brokenBytes, const std::string& headerName,
           const std::string& header) {
        for (const std::string& name : good) {
            fs::copy_file(example(name), scratch.path() / name);
            files.push_back((scratch.path() / name).string());
        }
        // The broken file goes second, between good files, so a failure must not stop later rows.
        // For {"granite_u1.raw", "granite_u2.raw"} the list becomes u1, cut.raw, u2,
        // with_header.raw. good must hold at least one name.
        files.insert(files.begin() + 1, scratch.write(brokenName, brokenBytes));
        // The header is put before the first good file's bytes, so once the header line is skipped
        // that file's figures are expected.
        files.push_back(
            scratch.write(headerName, header + ScratchFolder::read(example(good.front()))));
    }
};

// A text as `tobu press` prints it (\r \n \t \\ written out) read back.
std::string unescaped(const std::string& text) {
    // Only \r, \n and \t become control characters. Any other escaped character is kept as itself,
    // so "\\\\" gives one backslash, and a lone backslash at the end stays.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return plain;
}

// Each field's text in the lines `tobu press` printed.
std::map<std::string, std::string> fieldsOf(const PressOutcome& outcome) {
    std::map<std::string, std::string> fields;
    for (const std::string& line : outcome.lines) {
        // A found tab means the line is not empty, so front() is only reached when it is safe.
        // Lines starting with '!' (such as "!show" or "!error") are not fields. A later line with
        // the same name overwrites an earlier one.
        const auto tab = line.find('\t');
        if (tab != std::string::npos && line.front() != '!')
            fields[line.substr(0, tab)] = unescaped(line.substr(tab + 1));
    }
    return fields;
}

struct Shown {
    // The press field name whose text the window shows.
    const char* field;
    // The CSV header column holding the same figure.
    const char* column;
    // The format pattern that turns the CSV number into the window's text.
    const char* pattern;
};

// Reduces the folder with the command, then each file (a copy in a folder of its own) with
// its window, and compares.
void compareWithWindow(const std::string& tool, const Folder& folder,
                       const std::vector<Shown>& shown,
                       PressOutcome (*press)(const std::string& input, const std::string& plot)) {
    std::vector<std::string> arguments = {"reduce", tool};
    arguments.insert(arguments.end(), folder.files.begin(), folder.files.end());
    const PressOutcome command = runCommand(arguments);
    // Status 1 is expected because each folder holds one file that cannot be reduced. Rows are
    // still checked for every file.
    EXPECT_EQ(command.exitStatus, 1) << command.errorText;

    std::string csv;
    for (const std::string& line : command.lines)
        csv += line + "\n";
    // The lines are joined back into one text so parseCsv sees the whole table. "standard output"
    // is the name it is given for the source.
    const auto records = shell::parseCsv(csv, "standard output");
    // One header row plus exactly one row per file, the broken one included.
    ASSERT_EQ(records.size(), folder.files.size() + 1);
    const std::vector<std::string>& header = records[0].cells;
    // Finds a column by its header name. A missing name records a failure.
    const auto column = [&header](std::string_view name) {
        const auto found = std::find(header.begin(), header.end(), name);
        EXPECT_NE(found, header.end()) << name;
        return static_cast<std::size_t>(found - header.begin());
    };

    for (std::size_t i = 0; i < folder.files.size(); ++i) {
        const std::string& file = folder.files[i];
        const std::vector<std::string>& row = records[i + 1].cells;
        ASSERT_EQ(row.size(), header.size());
        EXPECT_EQ(row[column("file")], file);

        // Each file is copied into a folder of its own, so the window's plot file lands apart from
        // the one the command wrote beside the original.
        const ScratchFolder alone;
        const fs::path input = alone.path() / fs::path(file).filename();
        fs::copy_file(file, input);
        // Any tool name other than "uniaxial" is treated as triaxial here.
        const auto plot = batch::plotFileFor(
            tool == "uniaxial" ? batch::Tool::Uniaxial : batch::Tool::Triaxial, input.string());
        const auto fields = fieldsOf(press(input.string(), *plot));
        // When the window printed no Text10, the message is empty and the file counts as not
        // created.
        const std::string windowMessage = fields.count("Text10") ? fields.at("Text10") : "";
        // The window's outcome decides the expected status: a message ending in "was created"
        // means the CSV must say "ok".
        const bool created = windowMessage.ends_with("was created");
        EXPECT_EQ(row[column("status")], created ? "ok" : "failed") << file << windowMessage;
        if (!created) {
            EXPECT_FALSE(fs::exists(*batch::plotFileFor(batch::Tool::Triaxial, file)));
            const std::string shownPath = input.string();
            std::string message = windowMessage;
            // The window names the copy's path, while the CSV names the file as given, so the
            // first occurrence is swapped before comparing.
            if (const auto at = message.find(shownPath); at != std::string::npos)
                message.replace(at, shownPath.size(), file);
            EXPECT_EQ(row[column("message")], message) << file;
            continue;
        }
        // The CSV number is reformatted with the window's pattern, e.g. "####0.00", so rounded
        // texts are compared rather than raw digits.
        for (const Shown& s : shown)
            EXPECT_EQ(shell::formatNumber(shell::textToDouble(row[column(s.column)]), s.pattern),
                      fields.at(s.field))
                << file << " " << s.column;
        EXPECT_EQ(ScratchFolder::read(row[column("plot_file")]), ScratchFolder::read(*plot))
            << file;
        // Also requires content, so two empty reads cannot count as a match.
        EXPECT_FALSE(ScratchFolder::read(*plot).empty());
    }
}

// The plot path is not passed in; the window is given the file through --pick and pressed with
// Command1 then Command3.
PressOutcome pressTobumain(const std::string& input, const std::string&) {
    return runPress({"tobumain", "--pick=" + input, "Command1", "Command3"});
}

// The triaxial window takes the data and plot paths through Text1 and Text2.
PressOutcome pressTriaxial(const std::string& input, const std::string& plot) {
    return runPress({"triaxial", "Text1=" + input, "Text2=" + plot, "Command3"});
}

TEST(ReduceCommand, UniaxialFiguresAndPlotFilesAreTheInstronWindows) {
    // cut.raw's second line has two items against five on the first. The header names five
    // columns. Two columns are checked against both Text5 and Text6.
    const Folder folder({"granite_u1.raw", "granite_u2.raw"}, "cut.raw", "0 0 0 0 0\r\n1 2\r\n",
                        "with_header.raw", "Time Stroke Axial Circ Load\r\n");
    compareWithWindow("uniaxial", folder,
                      {{"Text5", "ucs_mpa", "####0.00"},
                       {"Text5", "sigma1_mpa", "####0.00"},
                       {"Text6", "youngs_modulus_gpa", "####0.00"},
                       {"Text6", "e_average_gpa", "####0.00"},
                       {"Text7", "poissons_ratio", "####0.000"},
                       {"Text8", "critical_compressive_strain_pct", "#0.00000"},
                       {"Text9", "critical_tensile_strain_pct", "#0.00000"}},
                      pressTobumain);
}

TEST(ReduceCommand, TriaxialFiguresAndPlotFilesAreTheTriaxialWindows) {
    // cut.dat is a single data line, and the header file gets a four-word header.
    const Folder folder({"granite_t05.dat", "granite_t20.dat", "granite_t10.dat"}, "cut.dat",
                        "1 2 3 4 5\r\n", "with_header.dat", "load stroke radial pc\r\n");
    compareWithWindow("triaxial", folder,
                      {{"Text5", "sigma1_mpa", "####0.00"},
                       {"Text6", "youngs_modulus_gpa", "####0.00"},
                       {"Text6", "e_average_gpa", "####0.00"},
                       {"Text7", "poissons_ratio", "####0.00"},
                       {"Text8", "critical_compressive_strain_pct", "#0.00000"},
                       {"Text9", "critical_extensile_strain_pct", "#0.00000"}},
                      pressTriaxial);
}

TEST(ReduceCommand, SettingsFromOptionsAndAFileChangeTheFigures) {
    const ScratchFolder folder;
    const std::string input =
        folder.write("t.dat", ScratchFolder::read(example("granite_t10.dat")));
    const std::string settings =
        folder.write("rig.txt", "# a bigger piston\npiston-diameter = 60\n");
    // Runs with --no-plot and returns the data row, or empty unless exactly a header and one row
    // came out.
    const auto shown = [&](const std::vector<std::string>& options) {
        std::vector<std::string> arguments = {"reduce", "triaxial", "--no-plot"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(input);
        const PressOutcome outcome = runCommand(arguments);
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
        return outcome.lines.size() == 2 ? outcome.lines[1] : std::string();
    };
    const std::string byDefault = shown({});
    // Passing 50 and 1 explicitly must give the same row as passing nothing.
    EXPECT_EQ(shown({"--piston-diameter=50", "--epsl=1"}), byDefault);
    const std::string bigPiston = shown({"--settings=" + settings});
    EXPECT_NE(bigPiston, byDefault);
    EXPECT_EQ(shown({"--piston-diameter=60"}), bigPiston);
    EXPECT_EQ(shown({"--piston-diameter=50", "--settings=" + settings}), byDefault)
        << "an option on the command line wins over the file";
    // --no-plot must leave no t.plt beside the input.
    EXPECT_FALSE(fs::exists(folder.path() / "t.plt"));

    const auto pressed = fieldsOf(
        runPress({"triaxial", "Text1=" + input, "Text2=" + (folder.path() / "w.plt").string(),
                  "Text11=60", "Command3"}));
    // The fifth cell of the row is compared with Text5, the field that shows sigma1_mpa in the
    // triaxial comparison, with the window given Text11=60.
    const auto cells = shell::parseCsv(bigPiston, "row").front().cells;
    EXPECT_EQ(shell::formatNumber(shell::textToDouble(cells[4]), "####0.00"), pressed.at("Text5"));
}

TEST(ReduceCommand, TheCsvGoesToTheOutFileAndFeedsTheEnvelope) {
    const ScratchFolder folder;
    for (const char* name : {"granite_u1.raw", "granite_u2.raw", "granite_t05.dat",
                             "granite_t10.dat", "granite_t20.dat"})
        fs::copy_file(example(name), folder.path() / name);
    const auto in = [&](const char* name) { return (folder.path() / name).string(); };
    const PressOutcome u = runCommand(
        {"reduce", "uniaxial", "--out=" + in("u.csv"), in("granite_u1.raw"), in("granite_u2.raw")});
    EXPECT_EQ(u.exitStatus, 0) << u.errorText;
    EXPECT_TRUE(u.lines.empty());
    // Standard error here is a pipe, so no progress bar may be written to it.
    EXPECT_EQ(u.errorText, "") << "no progress bar where standard error is no terminal";
    const PressOutcome t =
        runCommand({"reduce", "triaxial", "--out=" + in("t.csv"), in("granite_t05.dat"),
                    in("granite_t10.dat"), in("granite_t20.dat")});
    EXPECT_EQ(t.exitStatus, 0) << t.errorText;
    // Without --no-plot, plot files are written beside the inputs.
    EXPECT_TRUE(fs::exists(in("granite_t05.plt")));

    const PressOutcome envelope = runCommand({"envelope", in("u.csv"), in("t.csv")});
    EXPECT_EQ(envelope.exitStatus, 0) << envelope.errorText;
    ASSERT_FALSE(envelope.lines.empty());
    // Five rows were fed in: two uniaxial and three triaxial.
    EXPECT_EQ(envelope.lines.front(), "n\t5");
}

// A folder gives the rows of its record files in name order, as they would be named one by
// one; an earlier run's plot files, other files and subfolders beside them are left alone.
TEST(ReduceCommand, AFolderStandsForItsRecordFilesInNameOrder) {
    const ScratchFolder folder;
    const fs::path tests = folder.path() / "granite";
    fs::create_directories(tests / "older");
    // Copied in reverse name order, so the row order has to come from sorting, not from copying.
    for (const char* name : {"granite_u2.raw", "granite_u1.raw"})
        fs::copy_file(example(name), tests / name);
    // The file in a subfolder must not be read.
    fs::copy_file(example("granite_u1.raw"), tests / "older" / "granite_u0.raw");
    fs::copy_file(example("granite_t05.dat"), tests / "granite_t05.dat");
    folder.write("granite/notes.txt", "specimens from the north quarry\n");
    // An earlier plot file with the same stem as granite_u1.raw must be left as it is.
    folder.write("granite/granite_u1.plt", "an earlier run\r\n");
    const std::string single =
        folder.write("single.raw", ScratchFolder::read(example("granite_u2.raw")));

    const PressOutcome byFolder = runCommand({"reduce", "uniaxial", single, tests.string()});
    const PressOutcome byName =
        runCommand({"reduce", "uniaxial", single, (tests / "granite_u1.raw").string(),
                    (tests / "granite_u2.raw").string()});
    EXPECT_EQ(byFolder.exitStatus, 0) << byFolder.errorText;
    // A header plus single.raw, granite_u1.raw and granite_u2.raw.
    ASSERT_EQ(byFolder.lines.size(), 4u);
    EXPECT_EQ(byFolder.lines, byName.lines);
    EXPECT_TRUE(byFolder.lines[2].starts_with((tests / "granite_u1.raw").string() + ",ok,"));

    // The same folder reduced as triaxial must yield only its .dat file.
    const PressOutcome triaxial = runCommand({"reduce", "triaxial", tests.string()});
    EXPECT_EQ(triaxial.exitStatus, 0) << triaxial.errorText;
    ASSERT_EQ(triaxial.lines.size(), 2u);
    EXPECT_TRUE(triaxial.lines[1].starts_with((tests / "granite_t05.dat").string() + ",ok,"));
}

TEST(ReduceCommand, UsageErrorsExitWithTwoAndWriteNothing) {
    const ScratchFolder folder;
    const std::string input =
        folder.write("t.dat", ScratchFolder::read(example("granite_t10.dat")));
    const std::string bad = folder.write("bad.txt", "piston = 60\n");
    // Each case must be refused before any file is reduced: no rows, and no t.plt afterwards.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"reduce"},
          {"reduce", "biaxial", input},
          {"reduce", "triaxial"},
          {"reduce", "triaxial", "--load=kN", input},
          {"reduce", "uniaxial", "--load=kn", input},
          {"reduce", "triaxial", "--epsl=x", input},
          {"reduce", "triaxial", "--settings=" + bad, input},
          {"reduce", "triaxial", "--out=", input},
          {"reduce", "uniaxial", input, folder.path().string()}}) {
        const PressOutcome outcome = runCommand(arguments);
        EXPECT_EQ(outcome.exitStatus, 2) << arguments.back();
        EXPECT_TRUE(outcome.lines.empty()) << arguments.back();
        EXPECT_NE(outcome.errorText.find("usage: tobu reduce"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "t.plt"));
}

TEST(ReduceCommand, HelpListsEverySettingWithItsDefaultAndUnit) {
    const PressOutcome outcome = runCommand({"reduce", "--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    std::string text;
    for (const std::string& line : outcome.lines)
        text += line + "\n";
    for (const batch::Tool tool : {batch::Tool::Uniaxial, batch::Tool::Triaxial})
        for (const batch::Setting& s : batch::settingsOf(tool)) {
            const std::string option = "--" + std::string(s.key) + "=" + std::string(s.defaultText);
            const auto at = text.find(option);
            ASSERT_NE(at, std::string::npos) << option;
            // The whole help line holding "--key=default" must end with the setting's unit.
            EXPECT_EQ(text.substr(at, text.find('\n', at) - at).ends_with(s.unit), true) << option;
        }
    EXPECT_NE(runCommand({"--help"}).lines.size(), 0u);
    bool listed = false;
    // The top-level help must list reduce on a line starting with two spaces.
    for (const std::string& line : runCommand({"--help"}).lines)
        listed = listed || line.starts_with("  reduce");
    EXPECT_TRUE(listed);
}

} // namespace
} // namespace tobu::test
