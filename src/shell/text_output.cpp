#include "shell/text_output.h"

#include "shell/atomic_file.h"

#include <utility>

namespace tobu::shell {

namespace {

constexpr std::size_t zoneWidth = 14;

} // namespace

void writeTextLine(std::string& out, std::initializer_list<std::string_view> items) {
    std::size_t written = 0; // columns of this line so far
    std::size_t start = 0;   // column where the next item starts, a zone's first
    for (const std::string_view item : items) {
        out.append(start - written, ' ');
        out.append(item);
        written = start + item.size();
        // The next item starts at the first zone after the item's end that leaves at least
        // one blank: an item that exactly fills its zone never touches the next number,
        // which would make one unreadable figure of two.
        const std::size_t zones = item.size() / zoneWidth + 1;
        start += zones * zoneWidth;
    }
    out.append("\r\n");
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

// Nothing reaches the disk before commit, so there is nothing to remove.
OutputFile::~OutputFile() = default;

void OutputFile::commit() {
    writeFileAtomically(path_, text_);
}

} // namespace tobu::shell
