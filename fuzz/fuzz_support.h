#pragma once
// What every fuzz target shares: a broken property stops the run with a message (libFuzzer
// keeps the input as a crash), and a call's outcome is either its value or the RunTimeError
// it raised. Any other exception escapes the target and is a crash too.

#include "shell/run_time_error.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tobu::fuzz {

[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "broken property: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void require(bool condition, std::string_view what) {
    if (!condition)
        fail(what);
}

template <class T> struct Outcome {
    std::optional<T> value;
    std::optional<shell::ErrorKind> error;
    std::string detail;

    bool ok() const { return value.has_value(); }
    bool failedWith(shell::ErrorKind kind) const { return error == kind; }
};

// Runs f; a RunTimeError becomes the outcome's error, and it must say what failed.
template <class F> auto attempt(F&& f) -> Outcome<decltype(f())> {
    try {
        return {std::forward<F>(f)(), std::nullopt, {}};
    } catch (const shell::RunTimeError& error) {
        require(!error.detail().empty(), "a run-time error without a detail");
        return {std::nullopt, error.kind(), error.detail()};
    }
}

// The outcome succeeded or failed with one of the kinds allowed.
template <class T>
void requireOutcome(const Outcome<T>& outcome, std::initializer_list<shell::ErrorKind> allowed,
                    std::string_view what) {
    if (outcome.ok())
        return;
    for (const shell::ErrorKind kind : allowed)
        if (outcome.error == kind)
            return;
    fail(std::string(what) + " failed with an unexpected kind: " + outcome.detail);
}

} // namespace tobu::fuzz
