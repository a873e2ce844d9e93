/*
 * Guards an output file name: refuses, with bad file name, a name holding a wildcard and an output
 * that is the same file on disk as the input.
 */
#include "shell/output_name.h"

#include "shell/run_time_error.h"

#include <sys/stat.h>

namespace tobu::shell {

void checkNotAPattern(const std::string& outputPath) {
    if (outputPath.find_first_of("*?") != std::string::npos)
        throw RunTimeError(ErrorKind::BadFileName,
                           outputPath + ": a file pattern, not a file name");
}

void checkOutputIsNotInput(const std::string& inputPath, const std::string& outputPath) {
    struct stat input {};
    struct stat output {};
    // If either stat fails, as for an output that does not exist yet, nothing is refused.
    if (::stat(inputPath.c_str(), &input) != 0 || ::stat(outputPath.c_str(), &output) != 0)
        return;
    if (input.st_dev == output.st_dev && input.st_ino == output.st_ino)
        throw RunTimeError(ErrorKind::BadFileName,
                           "the output file " + outputPath + " is the input file " + inputPath +
                               ": writing it would destroy the raw data; choose another name");
}

} // namespace tobu::shell
