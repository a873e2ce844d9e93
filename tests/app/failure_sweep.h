#pragma once
// The failure sweep through `tobu press`: for every button that reads input, each failure a
// user can bring about there (an empty field, a word, a number too large for its type, a
// division by zero, the square root of a negative, a count past a capacity, a missing, empty
// or short file) is tried. Each must give exactly one error line of its kind naming what
// failed, exit status 1, no field written but those the case expects, and every file in the
// run's folder as it was: no output half-written, no older one lost, no temporary file left.
//
// A window's table lists its cases and the buttons that read no input; a test checks that
// every window with fields has a table and that the table accounts for every button.

#include "shell/run_time_error.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tobu::test {

// The steps of a run before its click, as `tobu press` takes them.
using Steps = std::vector<std::string>;

// text written times over: files past a tool's capacity.
inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

struct SweepCase {
    std::string name;
    std::string button;
    // Field texts, option settings and picks before the click. "{folder}" stands for the
    // run's scratch folder, which holds `files` and is the program's current folder.
    Steps steps;
    shell::ErrorKind kind;
    std::string detail; // a part of the error's detail that names what failed
    std::map<std::string, std::string> files = {};
    // The field lines the run prints besides the error, in order: those of steps that
    // succeed first (a load before a calculation, a picked path), and those a tool writes
    // before a failure it reaches last. None for a failure in reading the inputs.
    std::vector<std::string> fieldLines = {};
};

struct WindowSweep {
    std::string window;
    std::vector<std::string> buttonsWithoutInput;
    std::vector<SweepCase> cases;
    // The window's message field, when its failed runs tell the failure there too: each case
    // then also writes that field, once, with the error's kind and detail.
    std::string failureField = {};
};

struct SweepParam {
    std::string window;
    SweepCase sweepCase;
    std::string failureField;
};

// Names a case in test listings by its window and name rather than its bytes.
inline void PrintTo(const SweepParam& param, std::ostream* out) {
    *out << param.window << " " << param.sweepCase.name;
}

class FailureSweep : public ::testing::TestWithParam<SweepParam> {};

// Every table registered, by window.
inline std::map<std::string, WindowSweep>& sweptWindows() {
    static std::map<std::string, WindowSweep> sweeps;
    return sweeps;
}

// Registers a window's table and gives its cases to instantiate FailureSweep with.
inline std::vector<SweepParam> sweepOf(WindowSweep sweep) {
    std::vector<SweepParam> params;
    for (const auto& c : sweep.cases)
        params.push_back({sweep.window, c, sweep.failureField});
    sweptWindows()[sweep.window] = std::move(sweep);
    return params;
}

inline std::string sweepCaseName(const ::testing::TestParamInfo<SweepParam>& info) {
    return info.param.sweepCase.name;
}

} // namespace tobu::test
