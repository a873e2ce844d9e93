/*
 * Draws a plot file's stress–strain chart without a display and prints its three moduli. The
 * arguments are parsed first, and every usage error returns 2 before any window exists. Then an
 * unseen desktop and registry are built, the plot file is shown in the "curve" window and the
 * range is written into its fields. Its chart is saved and the figures are read back from its text
 * fields. A RunTimeError or bad_alloc raised on the way ends the run with 1 and a message on
 * standard error.
 */
#include "app/chart_command.h"

#include "app/window_catalog.h"
#include "labtest/ui/curve_window.h"
#include "shell/run_time_error.h"
#include "shell/ui/chart_view.h"
#include "shell/ui/scripted_desktop.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <cstdio>
#include <new>
#include <optional>

namespace tobu::app {

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr const char* helpText = R"(usage: tobu chart PLOTFILE --out=FILE [--range=LOW,HIGH]

Draws the stress–strain chart of a plot file written by the Instron or the triaxial tool
(the file's first line tells which), as the "curve" window shows it: stress against the
axial, the lateral and the volumetric strain, the peak, the average-modulus range shaded
with its fitted line, the tangent and secant lines at 50 %, the point where the Instron's
composite strain follows the stroke, the triaxial hydrostatic stretch and bridge.

Options:
  --out=FILE         the picture: .png, .svg or .pdf (written whole or not at all)
  --range=LOW,HIGH   the average-modulus range in percent of the peak (default 40,60)
  --help             show this text

Output: one line per modulus, NAME<TAB>E (GPa)<TAB>Poisson's ratio, as the window shows
them (an empty figure when the curve cannot give it):
  tangent   the least-squares slope over the records at 45–55 % of the peak
  secant    from the start of loading to the first record at 50 % of the peak
  average   the least-squares slope over the range

Exit status: 0 when the picture was written; 1 when the work failed (a file that cannot
be read or is no plot file, a picture that cannot be written), with the reason on standard
error; 2 for a usage error.
)";

int usage(const std::string& message) {
    std::fprintf(stderr, "tobu chart: %s\n", message.c_str());
    std::fprintf(stderr,
                 "usage: tobu chart PLOTFILE --out=FILE [--range=LOW,HIGH]   (--help for more)\n");
    return kUsageError;
}

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

int runChartCommand(const std::vector<std::string>& arguments) {
    std::optional<std::string> plotFile;
    std::string out;
    // The range defaults to 40,60 and is passed to the window as text, so its numbers are judged
    // by the window, not by this parser.
    std::string low = "40";
    std::string high = "60";
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            std::fputs(helpText, stdout);
            return 0;
        } else if (startsWith(argument, "--out=")) {
            out = argument.substr(6);
        } else if (startsWith(argument, "--range=")) {
            // Splits at the first comma: --range=30,70 gives low "30" and high "70", while
            // --range=30,70,80 gives high "70,80", left for the window to judge.
            const std::string range = argument.substr(8);
            const auto comma = range.find(',');
            if (comma == std::string::npos)
                return usage("--range takes LOW,HIGH in percent of the peak");
            low = range.substr(0, comma);
            high = range.substr(comma + 1);
        } else if (startsWith(argument, "-") && argument != "-") {
            return usage("unknown option " + argument);
        } else if (plotFile) {
            return usage("one plot file at a time");
        } else {
            // A lone "-" is not taken as an option and lands here as a plot file name.
            plotFile = argument;
        }
    }
    if (!plotFile)
        return usage("no plot file named");
    if (out.empty())
        return usage("--out=FILE names the picture to write");

    // The desktop's printed lines are dropped, so only the moduli reach standard output.
    ui::ScriptedDesktop desktop([](const std::string&) {});
    ui::WindowRegistry registry(desktop, windowCatalog());
    try {
        labtest::ui::showPlotFileCurve(registry, *plotFile);
        ui::ToolWindow& window = *registry.loaded("curve");
        // The range is written before the chart is saved and the figures are read, so both come
        // from the window as it stands afterwards; a nonempty Text12 is then treated as the
        // range's problem and returns 2 with no picture written.
        window.setText("Text7", low);
        window.setText("Text8", high);
        if (const std::string problem = window.text("Text12"); !problem.empty())
            return usage("--range: " + problem);
        window.findChild<ui::ChartView*>()->save(out);
        const char* names[] = {"tangent", "secant", "average"};
        // For i = 0, 1, 2 the fields read are Text1/Text2, Text3/Text4 and Text5/Text6, printed
        // under tangent, secant and average.
        for (int i = 0; i < 3; ++i)
            std::printf("%s\t%s\t%s\n", names[i],
                        window.text("Text" + std::to_string(2 * i + 1)).c_str(),
                        window.text("Text" + std::to_string(2 * i + 2)).c_str());
        // A failed flush of the printed lines makes the run a failure even though the picture was
        // already written.
        return std::fflush(stdout) == 0 ? 0 : kFailure;
    } catch (const shell::RunTimeError& error) {
        std::fprintf(stderr, "tobu chart: %s\n", error.what());
        return kFailure;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr,
                     "tobu chart: out of memory: the chart of %s needed more memory "
                     "than the system could give\n",
                     plotFile->c_str());
        return kFailure;
    }
}

} // namespace tobu::app
