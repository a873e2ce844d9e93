#pragma once
// Writing text files: lines of items in 14-column print zones, ended by CR LF, written to a
// temporary file beside the target and renamed over it only when complete, so a failure
// never leaves a half-written file nor destroys an older one.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tobu::shell {

// Appends one line to out: the first item at column 1, each further item at the start of
// the next 14-column zone after the end of the one before (an item that exactly fills its
// zone is followed by the next zone at once), then CR LF.
void writeTextLine(std::string& out, std::initializer_list<std::string_view> items);

class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile(); // a file never committed leaves no trace

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void writeLine(std::initializer_list<std::string_view> items) { writeTextLine(text_, items); }

    // Writes everything to a temporary file in the target's folder and renames it over the
    // target. An empty path or a folder that cannot be written raises bad file name; a
    // failed write raises bad file name too, naming the cause; the target is untouched.
    void commit();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string text_;
};

} // namespace tobu::shell
