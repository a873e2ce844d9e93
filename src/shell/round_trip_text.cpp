/*
 * Turns a finite double into the shortest decimal text that reads back as the same double;
 * infinities and NaN raise overflow instead.
 */
#include "shell/round_trip_text.h"

#include "shell/run_time_error.h"

#include <charconv>
#include <cmath>

namespace tobu::shell {

std::string roundTripText(double value) {
    if (!std::isfinite(value))
        throw RunTimeError(ErrorKind::Overflow, "a result is not a finite number");
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

} // namespace tobu::shell
