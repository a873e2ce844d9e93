#pragma once
// What every command does with its words and its output.

#include <string>
#include <string_view>

namespace tobu::app {

inline bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Writes text to standard output; false when it could not be written whole (a full disk, a
// closed pipe).
bool printOut(const std::string& text);

} // namespace tobu::app
