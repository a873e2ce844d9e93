#pragma once
// The shortest decimal text that reads back as the same double ("0.1", "1e+20", "-2.5"),
// for figures that leave the program as data (command output, CSV) rather than for display.
// Locale-free; a value that is not finite raises overflow.

#include <string>

namespace tobu::shell {

std::string roundTripText(double value);

} // namespace tobu::shell
