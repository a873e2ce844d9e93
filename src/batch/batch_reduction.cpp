/*
 * Reduces a list of files on a pool of threads that includes the caller. Each thread claims the
 * next index from an atomic counter and reduces that file into its own row. It reports start and
 * finish under one mutex, which also holds a callback's exception. A thread stops on a stop
 * request, a stored exception or running out of files.
 */
#include "batch/batch_reduction.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace tobu::batch {

std::vector<ReducedTest> reduceFiles(const ToolSettings& settings,
                                     const std::vector<std::string>& files,
                                     const BatchOptions& options, const ProgressCallback& progress,
                                     std::stop_token stop) {
    std::vector<ReducedTest> rows(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        rows[i].file = files[i];

    std::atomic<std::size_t> next = 0;
    std::mutex reporting; // guards done, current and failure, and serialises the callback
    BatchProgress state;
    state.total = files.size();
    std::exception_ptr failure;
    const auto report = [&](auto update) {
        std::lock_guard lock(reporting);
        update();
        // After a callback has thrown, no further callback runs and only the first exception is
        // kept.
        if (progress && !failure) {
            try {
                progress(state);
            } catch (...) {
                failure = std::current_exception();
            }
        }
    };
    const auto work = [&] {
        for (;;) {
            {
                std::lock_guard lock(reporting);
                if (failure)
                    return;
            }
            if (stop.stop_requested())
                return;
            // fetch_add gives each index to exactly one thread, so rows[i] is written without the
            // lock.
            const std::size_t i = next.fetch_add(1);
            if (i >= files.size())
                return;
            report([&] { state.current = files[i]; });
            rows[i] = reduceTestFile(settings, files[i], options.writePlots);
            report([&] { ++state.done; });
        }
    };

    // hardware_concurrency may report 0, hence at least one. Threads never exceed files: 3 files
    // on 8 cores run 2 workers plus the caller, and no files start none.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min<std::size_t>(options.threads ? options.threads : cores, files.size());
    {
        // Leaving this scope joins every jthread, so failure is read only after all work has
        // stopped.
        std::vector<std::jthread> workers;
        for (std::size_t t = 1; t < threads; ++t)
            workers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
    return rows;
}

} // namespace tobu::batch
