#pragma once
// Writing text files: lines of items in 14-column print zones, ended by CR LF, written to a
// temporary file beside the target and renamed over it only when complete, so a failure
// never leaves a half-written file nor destroys an older one.

#include "shell/large_pages.h"
#include "shell/number_text.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tobu::shell {

// One line built item by item at the end of out, in the zones of writeTextLine, for items
// written straight into the text (numbers by their pattern) rather than made first.
class ZonedLine {
public:
    static constexpr std::size_t zoneWidth = 14;

    explicit ZonedLine(std::string& out) : out_(out), lineStart_(out.size()) {}

    // Appends one item through append(out), which only appends to out.
    template <std::invocable<std::string&> Append> void item(Append&& append) {
        out_.append(blanksToZone(), ' ');
        const std::size_t before = out_.size();
        std::forward<Append>(append)(out_);
        nextZone(out_.size() - before);
    }
    void item(std::string_view text) {
        item([text](std::string& out) { out.append(text); });
    }
    // A number by its pattern, written straight into the line with the blanks before it.
    template <class Floating> void item(Floating value, const DisplayPattern& pattern) {
        const std::size_t blanks = blanksToZone();
        const std::size_t before = out_.size() + blanks;
        appendNumber(out_, value, pattern, blanks);
        nextZone(out_.size() - before);
    }
    void end() { out_.append("\r\n"); }

private:
    // The blanks from the end of the line to the zone where the next item starts.
    std::size_t blanksToZone() const { return lineStart_ + start_ - out_.size(); }
    // The next item starts at the first zone after the item's end that leaves at least one
    // blank: an item that exactly fills its zone never touches the next number, which would
    // make one unreadable figure of two.
    void nextZone(std::size_t itemBytes) { start_ += (itemBytes / zoneWidth + 1) * zoneWidth; }

    std::string& out_;
    std::size_t lineStart_; // where the line begins in out
    std::size_t start_ = 0; // column where the next item starts, a zone's first
};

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
    // A line to build item by item; end() it before the next.
    ZonedLine line() { return ZonedLine(text_); }
    // Room for the whole text, when its size is known beforehand.
    void reserve(std::size_t bytes) {
        text_.reserve(bytes);
        adviseLargePages(text_.data(), text_.capacity());
    }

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
