#pragma once
// Writing text files: lines of items in 14-column print zones, ended by CR LF, written to a
// temporary file beside the target and renamed over it only when complete, so a failure
// never leaves a half-written file nor destroys an older one.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tobu::shell {

// Appends one line to out: the first item at column 1, each further item at the start of
// the next 14-column zone after the end of the one before, with at least one blank between
// (an item that exactly fills its zone is followed by a blank zone), then CR LF.
void writeTextLine(std::string& out, std::initializer_list<std::string_view> items);

class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile(); // nothing reaches the disk before commit: an uncommitted file leaves no trace

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void writeLine(std::initializer_list<std::string_view> items) { writeTextLine(text_, items); }

    // Writes everything to a temporary file in the target's folder and renames it over the
    // target (a replaced file keeps its permissions; a new one gets 0666 less the umask).
    // An empty path, a missing or unwritable folder, a read-only target, a folder as target
    // or a failed write or close raises bad file name naming the path and the cause; the
    // temporary file is removed and an older target stays as it was. A target that is a
    // device or a pipe cannot be replaced and is written directly. Never ends the program.
    // May be called again after more lines; each commit writes the whole text.
    void commit();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string text_;
};

} // namespace tobu::shell
