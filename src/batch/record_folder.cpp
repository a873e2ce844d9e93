/*
 * Lists a folder's record files: recordPattern gives the tool's pattern, and recordFilesIn keeps
 * the regular entries whose names end in its extension, ignoring case, then sorts them.
 */
#include "batch/record_folder.h"

#include "shell/run_time_error.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace tobu::batch {

namespace {

bool endsWithIgnoringCase(const std::string& name, std::string_view ending) {
    if (name.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

std::string_view recordPattern(Tool tool) {
    return tool == Tool::Uniaxial ? "*.raw" : "*.dat";
}

std::vector<std::string> recordFilesIn(Tool tool, const std::string& folder) {
    // Dropping the "*" turns "*.raw" into ".raw", which "TEST.RAW" also matches.
    const std::string_view ending = recordPattern(tool).substr(1);
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    std::vector<std::string> files;
    // A failure to open or step reports through error and ends the loop, and the check below turns
    // it into an exception; an entry whose type cannot be read is only skipped.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code notRegular;
        if (entry.is_regular_file(notRegular) &&
            endsWithIgnoringCase(entry.path().filename().string(), ending))
            files.push_back(entry.path().string());
    }
    if (error)
        throw shell::RunTimeError(shell::ErrorKind::FileNotFound,
                                  "cannot read the folder " + folder + ": " + error.message());
    // Within one folder, sorting full paths orders them by name, byte by byte, so upper case sorts
    // before lower.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace tobu::batch
