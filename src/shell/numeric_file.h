#pragma once
// Reading numeric text files: the bytes of a file, read once, and the item and line rules
// every tool shares.
//
// Items are separated by blanks (space or tab), one comma, or a line end; a line ends at
// CR, CR LF or a lone LF. An item that is not a number text reads as 0 and still counts;
// so does an empty item between two commas. An empty line gives no item. Trailing blanks
// and line ends are the end of the file, so a file ending in a blank line reads whole.

#include "shell/run_time_error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tobu::shell {

// The whole file in memory. An empty path raises bad file name; a path that cannot be
// opened raises file not found. The detail names the path.
std::string readWholeFile(const std::string& path);

// Reads items one after another from bytes held in memory.
class ItemReader {
public:
    ItemReader(std::string_view bytes, std::string path);

    // No item is left: only blanks and line ends remain.
    bool atEnd() const;

    // The next item rounded to a Single (0 for a text that is not a number).
    // Raises input past end of file when no item is left, overflow when the value does
    // not fit a Single.
    float readNumericItem();

    // The next item's characters, unconverted; for readers that keep full precision.
    std::string_view readItemText();

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::string path_;
};

// Number of lines: a last line without a line end counts, and so do empty lines.
std::size_t countLines(std::string_view bytes);

} // namespace tobu::shell
