#include "shell/text_output.h"

#include "shell/atomic_file.h"

#include <utility>

namespace tobu::shell {

void writeTextLine(std::string& out, std::initializer_list<std::string_view> items) {
    ZonedLine line(out);
    for (const std::string_view item : items)
        line.item(item);
    line.end();
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

// Nothing reaches the disk before commit, so there is nothing to remove.
OutputFile::~OutputFile() = default;

void OutputFile::commit() {
    writeFileAtomically(path_, text_);
}

} // namespace tobu::shell
