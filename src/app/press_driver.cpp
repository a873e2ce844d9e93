/*
 * Runs `tobu press`: builds the named window on a scripted desktop and applies the steps to it or
 * to other windows. Every step is first checked against the window it names while the desktop's
 * lines are silenced, and one bad step returns 2 before any step runs. Then the steps run in order
 * with the desktop's lines printed, each click followed by the fields and table cells it changed,
 * until a step fails or all have run. The "!show " lines the desktop emits record the last window
 * shown, which --save-picture tries first.
 */
#include "app/press_driver.h"

#include "app/press_grid.h"
#include "app/window_catalog.h"
#include "shell/run_time_error.h"
#include "shell/ui/byte_text.h"
#include "shell/ui/chart_view.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/scripted_desktop.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "shell/visible_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <map>
#include <optional>

namespace tobu::app {

namespace {

constexpr int kUsageError = 2;

// Each line is flushed at once, so it appears before anything a later step writes to standard
// error.
void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage(const std::string& message) {
    std::fprintf(stderr, "tobu press: %s\n", message.c_str());
    std::fprintf(stderr, "usage: tobu press WINDOW [NAME=TEXT | NAME(ROW,COLUMN)=TEXT | NAME(ROW) "
                         "| --pick=PATH | --draw | NAME | --save-picture=FILE | OTHER:STEP]...\n");
    return kUsageError;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Every text field's text in the order of the fields, then every table cell's.
std::vector<std::pair<std::string, std::string>> snapshot(const ui::ToolWindow& window) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& name : window.textFieldNames())
        texts.emplace_back(name, window.text(name));
    for (auto& cell : gridTexts(window))
        texts.push_back(std::move(cell));
    return texts;
}

ui::ChartView* chartOf(const ui::ToolWindow& window) {
    return window.findChild<ui::ChartView*>();
}

// Checks a step against the window before anything runs; an empty result means it is valid.
std::optional<std::string> stepProblem(const ui::ToolWindow& window, const std::string& step) {
    // The order of the tests matters: a table step such as T(1,2)=x contains '=', so it is
    // recognised before the NAME=TEXT split, and options are caught before a name could be cut
    // from them.
    if (startsWith(step, "--pick="))
        return std::nullopt;
    if (const auto gridStep = parseGridStep(step))
        return gridStepProblem(window, *gridStep);
    if (step == "--draw") {
        if (!window.firstPicture())
            return "window " + window.name() + " has no drawing surface for " + step;
        return std::nullopt;
    }
    if (startsWith(step, "--save-picture=")) {
        if (step == "--save-picture=")
            return std::string("--save-picture needs a file name");
        // A window without a picture may open one that has (a chart of its results); that is
        // checked when the step runs.
        return std::nullopt;
    }
    if (startsWith(step, "-"))
        return "unknown option " + step;
    const auto equals = step.find('=');
    // A step with no '=' can only be a click, so it must name a command button.
    if (equals == std::string::npos) {
        if (!window.isButton(step))
            return "window " + window.name() + " has no command button " + step;
        return std::nullopt;
    }
    const std::string name = step.substr(0, equals);
    const std::string value = step.substr(equals + 1);
    if (window.hasTextField(name))
        return std::nullopt;
    if (window.isChoice(name)) {
        if (value != "0" && value != "1")
            return "option button or check box " + name + " takes 1 or 0";
        return std::nullopt;
    }
    return "window " + window.name() + " has no text field, option button or check box " + name;
}

// A step for another window than the pressed one: "OTHER:STEP" (a colon before any '=').
struct OtherWindowStep {
    std::string window;
    std::string step;
};

// A colon counts only before any '=': "Mohr:Text1=a:b" gives window Mohr and step Text1=a:b, while
// "Text1=a:b" stays a field step; with no '=' at all any colon splits, as in "Mohr:Calc".
std::optional<OtherWindowStep> otherWindowStep(const std::string& step) {
    if (startsWith(step, "-"))
        return std::nullopt;
    const auto colon = step.find(':');
    if (colon == std::string::npos || colon > step.find('='))
        return std::nullopt;
    return OtherWindowStep{step.substr(0, colon), step.substr(colon + 1)};
}

// Checks a step for another window, building that window unseen (as writing a field of it
// would); an empty result means it is valid.
std::optional<std::string> otherStepProblem(ui::WindowRegistry& registry,
                                            const OtherWindowStep& other) {
    if (!registry.knows(other.window))
        return "unknown window " + other.window + " in " + other.window + ":" + other.step;
    if (startsWith(other.step, "-"))
        return "a step for window " + other.window + " sets a field or choice or clicks, not " +
               other.step;
    return stepProblem(registry.window(other.window), other.step);
}

// The window whose picture --save-picture writes: the last one a click showed, when it has a
// picture (the chart a "Mohr" button opens), or else the window the steps drive.
ui::ToolWindow* pictureWindow(const ui::WindowRegistry& registry, const std::string& lastShown,
                              ui::ToolWindow* window) {
    // The last shown window is tried before the driven one; a candidate qualifies when it saves
    // pictures itself or holds a chart.
    for (ui::ToolWindow* candidate : {registry.loaded(lastShown), window})
        if (candidate && (candidate->savesPictures() || chartOf(*candidate)))
            return candidate;
    return nullptr;
}

} // namespace

int runPress(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return usage("no window named");
    const std::string& windowName = arguments.front();

    // Stays false while the steps are checked, so lines from windows built during the check are
    // not printed.
    bool reporting = false;
    std::string lastShown;
    ui::ScriptedDesktop desktop([&reporting, &lastShown](const std::string& line) {
        if (startsWith(line, "!show "))
            lastShown = line.substr(6);
        if (reporting)
            printLine(line);
    });
    ui::WindowRegistry registry(desktop, windowCatalog());
    if (!registry.knows(windowName))
        return usage("unknown window " + windowName);
    registry.open(windowName);
    ui::ToolWindow* window = registry.loaded(windowName);

    const std::vector<std::string> steps(arguments.begin() + 1, arguments.end());
    // Every step is checked before any runs, so a mistake in the last step leaves the window
    // untouched.
    for (const auto& step : steps) {
        const auto other = otherWindowStep(step);
        if (const auto problem =
                other ? otherStepProblem(registry, *other) : stepProblem(*window, step))
            return usage(*problem);
    }

    reporting = true;
    int status = 0;
    for (std::size_t i = 0; i < steps.size() && status == 0; ++i) {
        // A click may unload the pressed window; any later step is then a usage error, even one
        // that targets another window.
        if (!registry.loaded(windowName))
            return usage("window " + windowName + " was closed before " + steps[i]);
        // The window the step drives: the pressed one, or another one it names.
        const auto other = otherWindowStep(steps[i]);
        const std::string& targetName = other ? other->window : windowName;
        const std::string& step = other ? other->step : steps[i];
        window = &registry.window(targetName);
        if (startsWith(step, "--pick=")) {
            const std::string path = step.substr(7);
            // "--pick=" with nothing after it queues an empty pick, which the header treats as a
            // cancel; a path is turned from its bytes into text.
            desktop.queuePick(path.empty() ? std::nullopt
                                           : std::optional<QString>(ui::textFromBytes(path)));
        } else if (step == "--draw") {
            // --draw hooks only the target window's first picture.
            window->firstPicture()->setObserver(printLine);
        } else if (startsWith(step, "--save-picture=")) {
            // The file name follows the 15 characters of "--save-picture="; a failed save sets
            // status 1, which ends the loop after this step.
            ui::ToolWindow* target = pictureWindow(registry, lastShown, window);
            if (!target)
                return usage("window " + windowName + " has no picture for " + step);
            try {
                if (target->savesPictures())
                    target->savePicture(step.substr(15));
                else
                    chartOf(*target)->save(step.substr(15));
            } catch (const shell::RunTimeError& error) {
                std::fprintf(stderr, "tobu press: could not save the picture: %s\n", error.what());
                status = 1;
            }
        } else if (const auto gridStep = parseGridStep(step)) {
            runGridStep(*window, *gridStep);
        } else if (const auto equals = step.find('='); equals != std::string::npos) {
            const std::string name = step.substr(0, equals);
            const std::string value = step.substr(equals + 1);
            // The check already ruled out names that are neither a text field nor a choice; a
            // choice is selected for "1" and cleared for "0".
            if (window->hasTextField(name))
                window->setText(name, value);
            else
                window->setSelected(name, value == "1");
        } else {
            // The snapshot's (name, text) pairs go into a map so that each field after the click
            // can be matched by name.
            const auto before = snapshot(*window);
            const std::map<std::string, std::string> was(before.begin(), before.end());
            const bool succeeded = window->click(step);
            // The window is fetched again after the click; if the click unloaded it, no changes
            // are printed.
            if (ui::ToolWindow* after = registry.loaded(targetName)) {
                for (const auto& [name, text] : snapshot(*after)) {
                    const auto earlier = was.find(name);
                    // Names absent before are printed too, so the cells of rows a click adds to a
                    // table appear.
                    if (earlier == was.end() || earlier->second != text)
                        printLine(name + "\t" + shell::escapeFieldText(text));
                }
            }
            // With no event loop running, deletions posted by deleteLater during the click are
            // carried out here, before the next step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!succeeded)
                status = 1;
        }
    }
    return status;
}

} // namespace tobu::app
