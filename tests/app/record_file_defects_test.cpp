// The defects that exported record files commonly have, each applied to a clean file of
// every tool that reads one, run through `tobu press`: the defective copy gives the clean
// file's figures, drawing and plot file byte for byte, and the message field says what the
// load skipped; a file in UTF-16 or with decimal commas gives an error naming the problem.
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tobu::test {
namespace {

using Lines = std::vector<std::string>;

struct Tool {
    const char* window;
    const char* fixture;      // the clean file, under tests/
    Lines steps;              // {in} is the data file, {plot} the plot file
    const char* messageField; // where the window tells what a load skipped
};

const Tool kTools[] = {
    {"tobumain",
     "labtest/fixtures/granite_kn.raw",
     {"Text1={in}", "Text2={plot}", "Command3"},
     "Text10"},
    {"triaxial",
     "labtest/fixtures/triaxial_loading.dat",
     {"Text1={in}", "Text2={plot}", "Command3"},
     "Text10"},
    {"rma", "regression/fixtures/rma_points.txt", {"--pick={in}", "Command3", "Command1"}, "Text3"},
    {"fav",
     "contour/fixtures/grid_4x4.txt",
     {"--draw", "Text12=4", "--pick={in}", "Command3"},
     "Text18"},
};

enum class Defect {
    HeaderLine,
    BlankLinesAtEnd,
    CrCrLfLineEnds,
    CutLastLine,
    ByteOrderMark,
    EndOfFileMark
};

const Defect kDefects[] = {Defect::HeaderLine,  Defect::BlankLinesAtEnd, Defect::CrCrLfLineEnds,
                           Defect::CutLastLine, Defect::ByteOrderMark,   Defect::EndOfFileMark};

std::string defectName(Defect defect) {
    switch (defect) {
    case Defect::HeaderLine:
        return "HeaderLine";
    case Defect::BlankLinesAtEnd:
        return "BlankLinesAtEnd";
    case Defect::CrCrLfLineEnds:
        return "CrCrLfLineEnds";
    case Defect::CutLastLine:
        return "CutLastLine";
    case Defect::ByteOrderMark:
        return "ByteOrderMark";
    case Defect::EndOfFileMark:
        return "EndOfFileMark";
    }
    return {};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Defective {
    std::string bytes;
    std::string told; // what the message field must say of it, empty for nothing
};

// clean: lines of numbers separated by blanks, each ended by CR LF.
Defective withDefect(const std::string& clean, Defect defect) {
    switch (defect) {
    case Defect::HeaderLine:
        return {"Columns as exported, one name each\r\n" + clean, "1 header line skipped"};
    case Defect::BlankLinesAtEnd:
        return {clean + "\r\n\r\n\r\n", {}};
    case Defect::CrCrLfLineEnds:
        return {replaced(clean, "\r\n", "\r\r\n"), {}};
    case Defect::CutLastLine: {
        // An export interrupted in the line after the last: the first items of a copy of it.
        const auto lines = static_cast<std::size_t>(std::count(clean.begin(), clean.end(), '\n'));
        const std::size_t lastStart = clean.rfind('\n', clean.size() - 2) + 1;
        const std::string last = clean.substr(lastStart, clean.size() - 2 - lastStart);
        const auto width = static_cast<std::size_t>(std::count(last.begin(), last.end(), ' ')) + 1;
        const std::size_t kept = std::min<std::size_t>(2, width - 1);
        std::size_t cut = 0;
        for (std::size_t k = 0; k < kept; ++k)
            cut = last.find(' ', cut + 1);
        return {clean + last.substr(0, cut) + "\r\n",
                "Incomplete last line " + std::to_string(lines + 1) + " dropped (" +
                    std::to_string(kept) + " of " + std::to_string(width) + " items)"};
    }
    case Defect::ByteOrderMark:
        return {"\xEF\xBB\xBF" + clean, {}};
    case Defect::EndOfFileMark:
        return {clean + "\x1A", {}};
    }
    return {};
}

// Runs the tool's steps on data.txt holding bytes; the plot file is read and removed.
struct PressRun {
    Lines lines; // the message field's line taken out
    std::string message;
    std::string plot;
};

PressRun runOn(const Tool& tool, const ScratchFolder& folder, const std::string& bytes) {
    const std::string in = folder.write("data.txt", bytes);
    const std::filesystem::path plot = folder.path() / "data.plt";
    Lines steps{tool.window};
    for (const std::string& step : tool.steps)
        steps.push_back(replaced(replaced(step, "{in}", in), "{plot}", plot.string()));
    const PressOutcome outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    PressRun run;
    const std::string prefix = std::string(tool.messageField) + "\t";
    for (const std::string& line : outcome.lines) {
        if (line.rfind(prefix, 0) == 0)
            run.message = line.substr(prefix.size());
        else
            run.lines.push_back(line);
    }
    run.plot = ScratchFolder::read(plot);
    std::filesystem::remove(plot);
    return run;
}

class RecordFileDefect : public ::testing::TestWithParam<std::tuple<Tool, Defect>> {};

TEST_P(RecordFileDefect, GivesTheCleanFilesFiguresAndTellsWhatWasSkipped) {
    const auto& [tool, defect] = GetParam();
    const std::string clean = ScratchFolder::read(fixturePath(tool.fixture));
    ASSERT_FALSE(clean.empty()) << tool.fixture;
    ScratchFolder folder;
    const PressRun expected = runOn(tool, folder, clean);
    ASSERT_GE(expected.lines.size(), 3u); // the clean file gives figures to compare
    const Defective defective = withDefect(clean, defect);
    const PressRun run = runOn(tool, folder, defective.bytes);

    EXPECT_EQ(run.lines, expected.lines);
    EXPECT_EQ(run.plot, expected.plot);
    // The press prints a line end inside a field as \r\n.
    std::string told = replaced(defective.told, "\r\n", "\\r\\n");
    if (!told.empty() && !expected.message.empty())
        told += "\\r\\n";
    EXPECT_EQ(run.message, told + expected.message);
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, RecordFileDefect,
                         ::testing::Combine(::testing::ValuesIn(kTools),
                                            ::testing::ValuesIn(kDefects)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).window) +
                                    defectName(std::get<1>(info.param));
                         });

// UTF-16 text: every byte of the clean text followed by a NUL.
std::string inUtf16(const std::string& text) {
    std::string wide;
    for (const char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

struct ProblemCase {
    const char* name;
    std::size_t tool;   // index into kTools
    bool decimalCommas; // otherwise UTF-16
    const char* told;
};

class RecordFileProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(RecordFileProblem, IsAnErrorThatNamesIt) {
    const ProblemCase& c = GetParam();
    const Tool& tool = kTools[c.tool];
    const std::string clean = ScratchFolder::read(fixturePath(tool.fixture));
    ScratchFolder folder;
    const std::string in =
        folder.write("data.txt", c.decimalCommas ? replaced(clean, ".", ",") : inUtf16(clean));
    Lines steps{tool.window};
    for (const std::string& step : tool.steps)
        steps.push_back(
            replaced(replaced(step, "{in}", in), "{plot}", (folder.path() / "data.plt").string()));
    const PressOutcome outcome = runPress(steps);
    EXPECT_EQ(outcome.exitStatus, 1);
    const auto error = std::find_if(outcome.lines.begin(), outcome.lines.end(),
                                    [](const std::string& l) { return l.rfind("!error", 0) == 0; });
    ASSERT_NE(error, outcome.lines.end());
    EXPECT_EQ(error->rfind("!error type mismatch: ", 0), 0u) << *error;
    EXPECT_NE(error->find(replaced(c.told, "{in}", in)), std::string::npos) << *error;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data.plt"));
}

INSTANTIATE_TEST_SUITE_P(
    RecordFiles, RecordFileProblem,
    ::testing::Values(
        ProblemCase{"tobumainUtf16", 0, false, "is UTF-16 text (a NUL every other byte)"},
        ProblemCase{"triaxialUtf16", 1, false, "is UTF-16 text (a NUL every other byte)"},
        ProblemCase{"rmaUtf16", 2, false, "is UTF-16 text (a NUL every other byte)"},
        ProblemCase{"favUtf16", 3, false, "is UTF-16 text (a NUL every other byte)"},
        ProblemCase{"tobumainDecimalCommas", 0, true,
                    "line 1 of the file {in} writes its numbers with decimal commas"},
        ProblemCase{"triaxialDecimalCommas", 1, true, "writes its numbers with decimal commas"},
        ProblemCase{"favDecimalCommas", 3, true, "writes its numbers with decimal commas"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tobu::test
