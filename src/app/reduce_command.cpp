/*
 * Runs `tobu reduce`: runReduceCommand answers --help first, picks the tool from the first
 * argument, starts from that tool's default setting texts, and lets parse fill a Request with
 * options, the settings file, command-line settings and file arguments, with each folder expanded
 * into its record files. The texts are then converted once and the files reduced in parallel, with
 * a progress bar when standard error is a terminal. Each failed row is told on standard error, and
 * the CSV of all rows goes to --out or standard output. Usage errors return before any record file
 * is reduced.
 */
#include "app/reduce_command.h"

#include "app/command_text.h"
#include "batch/batch_reduction.h"
#include "batch/record_folder.h"
#include "batch/results_csv.h"
#include "shell/atomic_file.h"
#include "shell/run_time_error.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tobu::app {

namespace {

// Exit statuses as the help text states them: 1 for a failed file or an unwritten CSV, 2 for a
// usage error; success is a plain 0.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// Printed after every usage error's message; the full text comes only from --help.
constexpr const char* usageLine =
    "usage: tobu reduce uniaxial|triaxial [--SETTING=VALUE]... [--settings=FILE] [--no-plot]\n"
    "                   [--out=FILE.csv] FILE|FOLDER...   (--help for more)\n";

// The part of --help ahead of the settings lists, which helpText builds from the tools' setting
// tables, so the keys, defaults and units shown are the ones parse accepts.
constexpr const char* helpIntro =
    R"(usage: tobu reduce uniaxial|triaxial [--SETTING=VALUE]... [--settings=FILE]
                   [--no-plot] [--out=FILE.csv] FILE|FOLDER...

Reduces each record FILE as the tool window's "Go!" reduces it with the same settings:
uniaxial as the Instron window, triaxial as the Triaxial window. Each plot file is written
where the window's "..." would name it (uniaxial: the name's last three characters replaced
by "plt"; triaxial: its extension replaced by ".plt"), byte for byte as the window writes
it. Files are reduced in parallel on all cores. A FOLDER stands for its record files
(uniaxial: *.raw, triaxial: *.dat, any case; not in subfolders) in name order, as the Batch
window's "Add folder..." takes them.

Output: CSV (RFC 4180, CR LF lines) with a header row and one row per FILE in the order
given: file, status (ok or failed), message (the run's message or the error), the figures,
plot_file. Figures are the shortest text that reads back as the same double; a figure that
could not be found is empty.
  uniaxial  sigma3_mpa (0), sigma1_mpa (the UCS), ucs_mpa, youngs_modulus_gpa,
            poissons_ratio, critical_compressive_strain_pct, critical_tensile_strain_pct
  triaxial  sigma3_mpa (the confining pressure at the peak), sigma1_mpa (the peak
            strength), youngs_modulus_gpa, poissons_ratio,
            critical_compressive_strain_pct, critical_extensile_strain_pct
  both      e_tangent50_gpa (tangent at 50 % of the peak, least squares over 45-55 %),
            e_secant50_gpa (secant from the start of loading to 50 %),
            e_average_gpa (least squares over 40-60 %: the window's Young's modulus)
`tobu envelope` reads the CSV directly (sigma3_mpa, sigma1_mpa, the ok rows).

Options:
  --out=FILE.csv   write the CSV to FILE.csv (whole or not at all); default standard output
  --no-plot        write no plot files
  --settings=FILE  read settings from FILE: one "key = value" a line, keys as the options
                   below without "--", # starts a comment line; options given on the command
                   line win over the file
  --help           show this text
)";

constexpr const char* helpOutro = R"(
A progress bar goes to standard error when it is a terminal.
Exit status: 0 when every file was reduced; 1 when any failed (each failure is also told on
standard error) or the CSV could not be written; 2 for a usage error.
)";

std::string helpText() {
    std::string text = helpIntro;
    // Both tools are listed whichever tool was named, since help is answered before the tool is
    // read.
    for (const batch::Tool tool : {batch::Tool::Uniaxial, batch::Tool::Triaxial}) {
        text += "\n" + std::string(batch::toolName(tool)) +
                " settings (default = the window's text when it opens):\n";
        for (const batch::Setting& s : batch::settingsOf(tool)) {
            std::string line = "  --" + std::string(s.key) + "=" + std::string(s.defaultText);
            // Pads each setting to column 29, with at least two spaces before the unit: "
            // --diameter=30" is 15 characters and becomes 29, while a line of 28 characters grows
            // to 30.
            line.resize(std::max<std::size_t>(line.size() + 2, 29), ' ');
            text += line + std::string(s.unit) + "\n";
        }
    }
    return text + helpOutro;
}

// Writes the message and the short usage to standard error and gives the usage status, so a caller
// can return usage(...) directly.
int usage(const std::string& message) {
    std::fprintf(stderr, "tobu reduce: %s\n%s", message.c_str(), usageLine);
    return kUsageError;
}

// One line on the terminal, redrawn in place: a bar, files done of total, the file in hand.
void drawProgress(const batch::BatchProgress& p) {
    constexpr std::size_t width = 30;
    // Bar length is in proportion to files done: 7 of 20 gives 30 * 7 / 20 = 10 marks; an empty
    // batch shows a full bar rather than dividing by zero.
    const std::size_t filled = p.total ? width * p.done / p.total : width;
    std::string bar(filled, '#');
    bar.resize(width, '.');
    std::string name = std::filesystem::path(p.current).filename().string();
    // A long name keeps its last 27 characters after "...", 30 in all, so the padded field keeps
    // one width and the carriage return overwrites the previous line completely.
    if (name.size() > 30)
        name = "..." + name.substr(name.size() - 27);
    std::fprintf(stderr, "\r[%s] %zu/%zu %-30s", bar.c_str(), p.done, p.total, name.c_str());
    std::fflush(stderr);
}

// Everything parse gathers: the tool, its setting texts (defaults, then the file, then the command
// line), batch options, the optional CSV path, and the file arguments, which withFoldersOpened
// replaces with the expanded list.
struct Request {
    batch::Tool tool = batch::Tool::Uniaxial;
    batch::SettingTexts texts;
    batch::BatchOptions options;
    std::optional<std::string> out;
    std::vector<std::string> files;
};

// Puts each folder's record files in its place; the message of a usage error (a folder that
// cannot be read or holds no record file), or nothing.
std::optional<std::string> withFoldersOpened(Request& request) {
    std::vector<std::string> files;
    for (const std::string& argument : request.files) {
        std::error_code notFolder;
        // A path whose type cannot be read counts as not a folder and is kept as a file argument,
        // rather than raising a usage error here.
        if (!std::filesystem::is_directory(argument, notFolder)) {
            files.push_back(argument);
            continue;
        }
        try {
            const std::vector<std::string> inFolder = batch::recordFilesIn(request.tool, argument);
            // An empty folder is a usage error, so the run stops instead of producing no rows for
            // it.
            if (inFolder.empty())
                return "the folder " + argument + " holds no " +
                       std::string(batch::recordPattern(request.tool)) + " file";
            // The folder's files take its place and the order of the arguments is kept: "a.raw DIR
            // b.raw" gives a.raw, then DIR's files by name, then b.raw.
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } catch (const shell::RunTimeError& error) {
            return std::string(error.what());
        }
    }
    request.files = std::move(files);
    return std::nullopt;
}

// The arguments after the tool's name; the message of a usage error, or nothing.
std::optional<std::string> parse(const std::vector<std::string>& arguments, Request& request) {
    std::optional<std::string> settingsFile;
    batch::SettingTexts given;
    bool optionsEnded = false;
    // Starts at 1 because arguments[0] is the tool's name, already read by runReduceCommand.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--", and for anything not starting with "-", and for the bare "-", the argument
        // is a file.
        if (optionsEnded || !startsWith(argument, "-") || argument == "-") {
            request.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--no-plot") {
            request.options.writePlots = false;
        } else if (startsWith(argument, "--out=")) {
            request.out = argument.substr(6);
            if (request.out->empty())
                return "--out needs a file name";
        } else if (startsWith(argument, "--settings=")) {
            settingsFile = argument.substr(11);
        } else {
            const auto equals = argument.find('=');
            // For "--diameter=40", equals is 10 and the key is the 8 characters after "--":
            // "diameter". Without '=' the key runs to the end, and the check below rejects it.
            const std::string key =
                argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            // Only keys present in the tool's default texts are accepted, so --pc-cal is unknown
            // to the uniaxial tool.
            if (!startsWith(argument, "--") || equals == std::string::npos ||
                !request.texts.contains(key))
                return "unknown option " + argument + " for the " +
                       std::string(batch::toolName(request.tool)) + " tool";
            // Held apart from request.texts until the settings file has been applied, so the
            // command line wins wherever --settings appears; a key given twice keeps its last
            // value.
            given[key] = argument.substr(equals + 1);
        }
    }
    // A failing file leaves request.texts as it was, because applySettingsFile assigns only after
    // every line passed, and it becomes a usage error.
    try {
        if (settingsFile)
            batch::applySettingsFile(request.tool, *settingsFile, request.texts);
    } catch (const shell::RunTimeError& error) {
        return std::string(error.what());
    }
    for (const auto& [key, text] : given)
        request.texts[key] = text;
    if (request.files.empty())
        return "no file named";
    // Folders are opened last because the tool decides which files a folder holds.
    return withFoldersOpened(request);
}

} // namespace

int runReduceCommand(const std::vector<std::string>& arguments) {
    // --help wins anywhere before "--", even ahead of the tool's name or alongside other errors;
    // after "--" it would be a file name.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return printOut(helpText()) ? 0 : kFailure;
    }
    if (arguments.empty())
        return usage("no tool named: uniaxial or triaxial");
    Request request;
    if (arguments.front() == "uniaxial")
        request.tool = batch::Tool::Uniaxial;
    else if (arguments.front() == "triaxial")
        request.tool = batch::Tool::Triaxial;
    else
        return usage("unknown tool " + arguments.front() + ": uniaxial or triaxial");
    // Defaults come first: parse checks option keys against these texts, and settings left unnamed
    // keep the window's opening values.
    request.texts = batch::defaultSettings(request.tool);
    if (const auto problem = parse(arguments, request))
        return usage(*problem);
    batch::ToolSettings settings;
    try {
        // A text that does not convert (diameter=abc, load=lbf) is a usage error, told before any
        // file is reduced.
        settings = batch::convertSettings(request.tool, request.texts);
    } catch (const shell::RunTimeError& error) {
        return usage(error.what());
    }

    // Progress is drawn only on a terminal, so a redirected standard error gets just the failure
    // lines.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const std::vector<batch::ReducedTest> rows = batch::reduceFiles(
        settings, request.files, request.options,
        terminal ? batch::ProgressCallback(drawProgress) : batch::ProgressCallback());
    // Ends the redrawn progress line, so later messages start on a line of their own.
    if (terminal)
        std::fputc('\n', stderr);

    int status = 0;
    // A failure sets status 1 but does not stop the CSV: failed rows are still written, with their
    // message.
    for (const batch::ReducedTest& row : rows) {
        if (row.status != batch::RowStatus::Ok) {
            std::fprintf(stderr, "tobu reduce: %s: %s\n", row.file.c_str(), row.message.c_str());
            status = kFailure;
        }
    }
    const std::string csv = batch::resultsCsv(request.tool, rows);
    // Any write failure returns 1, even when every file was reduced.
    try {
        if (request.out)
            shell::writeFileAtomically(*request.out, csv);
        else if (!printOut(csv))
            throw shell::RunTimeError(shell::ErrorKind::BadFileName,
                                      "the standard output could not be written");
    } catch (const shell::RunTimeError& error) {
        std::fprintf(stderr, "tobu reduce: %s\n", error.what());
        return kFailure;
    }
    return status;
}

} // namespace tobu::app
