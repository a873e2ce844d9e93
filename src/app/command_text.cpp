/*
 * Writes a command's output in one piece and reports whether all of it reached standard output.
 */
#include "app/command_text.h"

#include <cstdio>

namespace tobu::app {

bool printOut(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

} // namespace tobu::app
