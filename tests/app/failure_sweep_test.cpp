// The body of every failure-sweep case, and the check that each window's table accounts for
// all its buttons. The tables are in failure_sweep_<window>_test.cpp.
#include "app/failure_sweep.h"

#include "support/fixture_path.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QPushButton>
#include <cctype>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace tobu::test {
namespace {

// What a folder holds: every entry's relative path with its bytes, mode and change time.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::string state = std::to_string(status.st_mode) + " " +
                            std::to_string(status.st_mtim.tv_sec) + "." +
                            std::to_string(status.st_mtim.tv_nsec) + " ";
        if (entry.is_regular_file())
            state += ScratchFolder::read(entry.path());
        entries[std::filesystem::relative(entry.path(), folder).string()] = state;
    }
    return entries;
}

std::string inFolder(std::string step, const std::string& folder) {
    const std::string mark = "{folder}";
    for (auto at = step.find(mark); at != std::string::npos; at = step.find(mark))
        step.replace(at, mark.size(), folder);
    return step;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

} // namespace

TEST_P(FailureSweep, GivesTheErrorAndChangesNothing) {
    const SweepCase& c = GetParam().sweepCase;
    const ScratchFolder folder;
    for (const auto& [name, bytes] : c.files)
        folder.write(name, bytes);
    const auto before = snapshot(folder.path());

    std::vector<std::string> arguments{GetParam().window};
    for (const auto& step : c.steps)
        arguments.push_back(inFolder(step, folder.path().string()));
    arguments.push_back(c.button);
    const PressOutcome outcome = runPress(arguments, folder.path().string());

    EXPECT_EQ(outcome.exitStatus, 1) << outcome.errorText;
    // Under the sanitizers a finding in the program is told on its standard error.
    EXPECT_EQ(outcome.errorText.find("Sanitizer"), std::string::npos) << outcome.errorText;
    // One error line, and besides it only the field lines the case expects: nothing else
    // was written, shown or drawn.
    const std::string failurePrefix = GetParam().failureField + "\t";
    std::vector<std::string> errors;
    std::vector<std::string> failureMessages;
    std::vector<std::string> others;
    for (const auto& line : outcome.lines) {
        if (line.rfind("!error ", 0) == 0)
            errors.push_back(line);
        else if (!GetParam().failureField.empty() && line.rfind(failurePrefix, 0) == 0)
            failureMessages.push_back(line.substr(failurePrefix.size()));
        else
            others.push_back(line);
    }
    ASSERT_EQ(errors.size(), 1u) << joinedLines(outcome.lines);
    const std::string& line = errors.front();
    const std::string prefix = "!error " + std::string(shell::errorKindText(c.kind)) + ": ";
    EXPECT_EQ(line.substr(0, prefix.size()), prefix) << line;
    EXPECT_NE(line.find(inFolder(c.detail, folder.path().string()), prefix.size()),
              std::string::npos)
        << line;
    if (!GetParam().failureField.empty()) {
        // The message field tells the same failure, so no earlier message stands beside it.
        ASSERT_EQ(failureMessages.size(), 1u) << joinedLines(outcome.lines);
        std::string told = line.substr(std::string("!error ").size());
        told.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(told.front())));
        EXPECT_EQ(failureMessages.front(), told);
    }
    std::vector<std::string> expectedOthers;
    for (const auto& fieldLine : c.fieldLines)
        expectedOthers.push_back(inFolder(fieldLine, folder.path().string()));
    EXPECT_EQ(others, expectedOthers) << joinedLines(outcome.lines);
    EXPECT_EQ(snapshot(folder.path()), before);
}

class SweepCoverage : public WindowTest {};

// A window with fields has a table, and its table names every button: each one either has
// cases or is listed as reading no input. A new window or button fails here until its row
// of the sweep is written.
TEST_F(SweepCoverage, EveryButtonThatReadsInputIsSwept) {
    for (const auto& entry : app::windowCatalog()) {
        SCOPED_TRACE(entry.name);
        const ui::ToolWindow& window = open(entry.name);
        std::set<std::string> buttons;
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            buttons.insert(button->objectName().toStdString());

        const auto sweep = sweptWindows().find(entry.name);
        if (sweep == sweptWindows().end()) {
            EXPECT_TRUE(window.textFieldNames().empty()) << "a window with fields has no sweep";
            continue;
        }
        std::set<std::string> accounted(sweep->second.buttonsWithoutInput.begin(),
                                        sweep->second.buttonsWithoutInput.end());
        for (const auto& c : sweep->second.cases) {
            EXPECT_TRUE(buttons.count(c.button)) << c.name << ": no button " << c.button;
            accounted.insert(c.button);
        }
        EXPECT_EQ(accounted, buttons);
    }
}

} // namespace tobu::test
