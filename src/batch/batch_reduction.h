#pragma once
// Reducing many record files at once. Each file's work is independent (its own reading,
// evaluation and plot file; the core keeps no state between calls), so files are handed out
// to worker threads one at a time and each row lands at its file's place: the rows come back
// in the order of the files whatever order they finish in.

#include "batch/reduced_test.h"

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace tobu::batch {

struct BatchProgress {
    std::size_t done = 0;  // files finished
    std::size_t total = 0; // files in the batch
    std::string current;   // the file most recently started
};

// Called from the worker threads, one call at a time, when a file starts and when it ends.
using ProgressCallback = std::function<void(const BatchProgress&)>;

struct BatchOptions {
    bool writePlots = true;
    unsigned threads = 0; // 0: one per core
};

// One row per file, in the order of files. A stop request lets the files in hand finish and
// starts no other: their rows stay NotRun. Never throws for a file's failure (see
// reduceTestFile); a callback that throws ends the batch with its exception once the
// threads have stopped.
std::vector<ReducedTest> reduceFiles(const ToolSettings& settings,
                                     const std::vector<std::string>& files,
                                     const BatchOptions& options = {},
                                     const ProgressCallback& progress = {},
                                     std::stop_token stop = {});

} // namespace tobu::batch
