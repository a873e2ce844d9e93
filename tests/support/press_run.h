#pragma once
// Runs the built program as `tobu press ...` and collects what it printed.

#include <cstddef>
#include <string>
#include <vector>

namespace tobu::test {

struct PressOutcome {
    int exitStatus = -1;
    std::vector<std::string> lines; // standard output, one entry per line, CR LF not expected
    std::string errorText;          // standard error
};

// workingFolder, when given, is the program's current folder: a test can then see that a
// run leaves every file there as it was.
PressOutcome runPress(const std::vector<std::string>& arguments,
                      const std::string& workingFolder = {});

// The same, with the program's address space limited to bytes (setrlimit in the child), so a
// test can make an allocation fail. Address and leak sanitizers reserve far more address
// space than any such limit leaves, so tests that use it skip under them.
PressOutcome runPressWithMemoryLimit(const std::vector<std::string>& arguments, std::size_t bytes);

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// Runs `tobu ARGUMENT...` where there is no display at all, with input on its standard input:
// a command that started Qt's GUI would end there with an abort.
PressOutcome runCommand(const std::vector<std::string>& arguments, const std::string& input = {});

} // namespace tobu::test
