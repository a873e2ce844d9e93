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

// A file open for reading, read block after block; closed when the object goes. Opening an
// empty path raises bad file name; a path that cannot be opened or read (missing, a folder,
// no permission) raises file not found. The detail names the path and the cause.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads up to size bytes into buffer; 0 only at the end of the file.
    std::size_t read(char* buffer, std::size_t size);
    // The size of the file when it was opened; 0 for one that reports none (a pipe, /proc).
    std::size_t sizeWhenOpened() const { return sizeWhenOpened_; }

private:
    int fd_ = -1;
    std::size_t sizeWhenOpened_ = 0;
    std::string path_;
};

// The whole file in memory, read at once, with the errors of InputFile.
std::string readWholeFile(const std::string& path);

// Reads items one after another from bytes held in memory.
class ItemReader {
public:
    ItemReader(std::string_view bytes, std::string path);

    // No item is left: only blanks and line ends remain.
    bool atEnd() const;

    // The next item rounded to a Single (0 for a text that is not a number), then its
    // delimiter: the blanks after it and one comma or one line end.
    // Raises input past end of file when no item is left, overflow (naming the file and the
    // item's number) when the value does not fit a Single; a value too small for a Single
    // reads 0.
    float readNumericItem();

    // The next item's characters, unconverted; for readers that keep full precision.
    // Raises input past end of file when no item is left.
    std::string_view readItemText();

private:
    const char* startOfNextItem();
    void finishItem(const char* itemEnd);

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t itemsRead_ = 0; // names the item in an error
    std::string path_;
};

// Number of lines: a last line without a line end counts, and so do empty lines.
std::size_t countLines(std::string_view bytes);

} // namespace tobu::shell
