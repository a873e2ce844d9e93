/*
 * Parses the envelope command's options and file names, reads every file's σ3–σ1 pairs, joins
 * them, optionally drops the high-σ3 tests, fits the envelopes and prints the report followed by
 * the skipped-row warnings. Usage errors return 2 before any file is read. Any RunTimeError raised
 * while reading, checking or fitting ends the run with 1 and its message on standard error. In
 * that case nothing reaches standard output, because the report is printed only once it is whole.
 */
#include "app/envelope_command.h"

#include "app/command_text.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"
#include "strength/envelope_report.h"
#include "strength/test_file.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tobu::app {

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr const char* helpText = R"(usage: tobu envelope [--sigma3-max=X] FILE...

Fits strength envelopes to a series of triaxial and uniaxial tests: Mohr–Coulomb
(σ1 = σc + k·σ3, with the cohesion c and the friction angle φ) and Hoek–Brown for intact
rock (σ1 = σ3 + σci·√(mi·σ3/σci + 1), by the 1997 regression and by least squares on σ1),
with standard errors. 95 % intervals are the figure ± t·se, t from Student's distribution
at n − 2 degrees of freedom.

Each FILE (- for standard input) holds σ3–σ1 pairs in MPa, in one of two forms:
  numeric text  two numbers a line, σ3 then σ1, with blanks, commas or tabs between;
                # starts a comment, and a comment on a test's line is its label;
                header lines before the first pair are skipped
  CSV           a header row naming the columns sigma3_mpa and sigma1_mpa, as
                `tobu reduce` writes it; other columns are ignored, and rows whose
                status column says anything but ok are skipped (with a warning)

Options:
  --sigma3-max=X  leave out the tests with σ3 above X MPa
  --help          show this text

Output: NAME<TAB>VALUE lines, each value the shortest text that reads back as the same
double, in this order; a line a method could not give is left out:
  n                            the number of tests fitted
  mc.sigma_c, mc.sigma_c.se    Mohr–Coulomb intercept σc (MPa) and its standard error
  mc.k, mc.k.se                its slope k
  mc.c, mc.c.se                cohesion c (MPa), only when k > 1
  mc.phi, mc.phi.se            friction angle φ (degrees), only when k > 1
  mc.r2                        r² of the line
  hb.sigma_ci, hb.m_i, hb.r2   Hoek–Brown regression of (σ1 − σ3)² on σ3; none when
                               its intercept σci² is not positive
  hbfit.sigma_ci, hbfit.sigma_ci.se, hbfit.m_i, hbfit.m_i.se, hbfit.rms
                               Hoek–Brown least squares on σ1; none when the sum of
                               squares has no minimum with σci > 0 and mi > 0
Standard errors need at least 3 tests. Then one "!warning TEXT" line per warning: fewer
than 5 tests, k ≤ 1, a σ3 above 0.5·σci, a Hoek–Brown fit that has no answer or did not
converge, a skipped CSV row.

Exit status: 0 when a fit was printed; 1 when the work failed (a file that cannot be
read, fewer than 2 tests left, every σ3 the same, a pair without σ1 > σ3 ≥ 0), with the
reason on standard error; 2 for a usage error.
)";

int usage(const std::string& message) {
    std::fprintf(stderr, "tobu envelope: %s\n", message.c_str());
    std::fprintf(stderr, "usage: tobu envelope [--sigma3-max=X] FILE...   (--help for more)\n");
    return kUsageError;
}

// "-": the tests piped in, whatever standard input is.
strength::TestFile readStandardInput() {
    // Standard input is read whole, up to the same byte limit as a named file, and is called
    // "standard input" in messages.
    shell::InputFile input{shell::InputFile::StandardInput{}};
    const std::string name = "standard input";
    return strength::parseTestFile(shell::readWholeFile(input, name, strength::maxTestFileBytes),
                                   name);
}

} // namespace

int runEnvelopeCommand(const std::vector<std::string>& arguments) {
    std::optional<double> sigma3Max;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // "-" and any word not starting with '-' are files; after "--" every word is a file, so a
        // file named -x can be given as -- -x.
        if (optionsEnded || argument == "-" || !startsWith(argument, "-")) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help counts as success only when it reached standard output whole.
            return printOut(helpText) ? 0 : kFailure;
        } else if (startsWith(argument, "--sigma3-max=")) {
            try {
                // The number starts after the 13 characters of "--sigma3-max="; a later
                // --sigma3-max replaces an earlier one.
                sigma3Max = shell::textToDouble(argument.substr(13));
            } catch (const shell::RunTimeError& error) {
                return usage("--sigma3-max takes a number of MPa: " + error.detail());
            }
        } else {
            return usage("unknown option " + argument);
        }
    }
    if (files.empty())
        return usage("no file named");

    try {
        std::vector<strength::StrengthTest> tests;
        std::vector<std::string> skipped;
        // Files are read in the order given; each file's tests go through checkTests on their own
        // before joining the others, and their skipped-row notes are kept in the same order.
        for (const std::string& path : files) {
            strength::TestFile file =
                path == "-" ? readStandardInput() : strength::readTestFile(path);
            strength::checkTests(file.tests);
            tests.insert(tests.end(), file.tests.begin(), file.tests.end());
            skipped.insert(skipped.end(), file.skipped.begin(), file.skipped.end());
        }
        // The cut is made after all files are joined and keeps σ3 equal to the limit: with
        // --sigma3-max=10, tests at σ3 = 10 stay and those at σ3 = 12 go.
        if (sigma3Max)
            std::erase_if(tests,
                          [&](const strength::StrengthTest& t) { return t.sigma3 > *sigma3Max; });
        std::string report = strength::envelopeReport(strength::fitEnvelope(tests));
        // Skipped-row warnings follow the fit's own lines, in the order the files were read.
        for (const std::string& note : skipped)
            report += "!warning " + note + '\n';
        // A write failure is reported on standard error and turns the run into a failure.
        if (!printOut(report)) {
            std::fprintf(stderr, "tobu envelope: the output could not be written\n");
            return kFailure;
        }
        return 0;
    } catch (const shell::RunTimeError& error) {
        std::fprintf(stderr, "tobu envelope: %s\n", error.what());
        return kFailure;
    }
}

} // namespace tobu::app
