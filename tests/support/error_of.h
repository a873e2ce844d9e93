#pragma once
// The RunTimeError an action raises, for tests that check which failure a bad input gives.

#include "shell/run_time_error.h"

#include <optional>

namespace tobu::test {

template <class Action> std::optional<shell::RunTimeError> errorOf(Action&& action) {
    try {
        action();
    } catch (const shell::RunTimeError& error) {
        return error;
    }
    return std::nullopt;
}

// The kind of error raised, or nullopt when the action succeeded.
template <class Action> std::optional<shell::ErrorKind> errorKindOf(Action&& action) {
    const auto error = errorOf(action);
    if (!error)
        return std::nullopt;
    return error->kind();
}

} // namespace tobu::test
