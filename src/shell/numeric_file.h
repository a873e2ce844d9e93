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

// A file open for reading, read block after block; closed when the object goes. Only a
// regular file is read: a folder, a named pipe, a device or a socket raises bad file name
// (and opening never waits, not even for a pipe without a writer). An empty path raises bad
// file name; a name that leads nowhere (no such file or folder) raises file not found; a
// file that exists but cannot be opened or read (no permission, a failing disk) raises bad
// file name. The detail names the path and says what the system said.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    // The program's standard input, whatever it is (a terminal, a pipe): the one stream the
    // user hands over on purpose. Named "standard input" in errors.
    struct StandardInput {};
    explicit InputFile(StandardInput);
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

// The whole file in memory, read at once, with the errors of InputFile. A file of more
// than maxBytes raises subscript out of range as soon as that many are read, and a failed
// allocation raises out of memory, each naming the file.
std::string readWholeFile(const std::string& path, std::size_t maxBytes);
std::string readWholeFile(InputFile& file, const std::string& path, std::size_t maxBytes);

// The longest line a reader keeps: no number needs more, and an endless line (a file of NUL
// bytes, a device) must not take all memory.
inline constexpr std::size_t maxLineBytes = 1024 * 1024;

// The error for a line longer than maxLineBytes: subscript out of range naming the file
// and the line.
RunTimeError lineTooLong(const std::string& path, std::size_t line);
// The error for a failed allocation while path was read: out of memory naming the file.
RunTimeError outOfMemoryReading(const std::string& path);

// Where the items read so far stand: the line of the last one and its place in that line,
// for errors that name the line a user can go to rather than a running item number.
class ItemPlace {
public:
    // Bytes passed over between items: blanks, commas and line ends. A CR LF counts once,
    // even when the CR ends one read and the LF starts the next.
    void pass(const char* from, const char* to);
    // An item starts: it is the next item of the current line.
    void startItem();

    std::size_t line() const { return line_; }
    std::size_t itemInLine() const { return itemInLine_; }
    // "item 2 of line 3 of the file data.txt"
    std::string describe(const std::string& path) const;
    // The input-past-end error: no item is left after the last one read.
    RunTimeError nothingLeft(const std::string& path) const;

private:
    std::size_t lineEnds_ = 0;
    bool afterCarriageReturn_ = false;
    std::size_t line_ = 0; // 0 before the first item
    std::size_t itemInLine_ = 0;
};

// Reads items one after another from bytes held in memory.
class ItemReader {
public:
    ItemReader(std::string_view bytes, std::string path);

    // No item is left: only blanks and line ends remain.
    bool atEnd() const;

    // The next item rounded to a Single (0 for a text that is not a number), then its
    // delimiter: the blanks after it and one comma or one line end.
    // Raises input past end of file when no item is left, overflow (naming the file, the
    // line and the item's place in it) when the value does not fit a Single; a value too
    // small for a Single reads 0.
    float readNumericItem();

    // The next item's characters, unconverted; for readers that keep full precision.
    // Raises input past end of file when no item is left.
    std::string_view readItemText();

private:
    const char* startOfNextItem();
    void finishItem(const char* itemEnd);

    std::string_view bytes_;
    std::size_t position_ = 0;
    ItemPlace place_; // names the item in an error
    std::string path_;
};

// Reads items one after another from a file, a block at a time: it keeps the unread rest of
// a block and the item being read, never the file. Items and their delimiters are those of
// ItemReader, wherever the ends of blocks fall.
class ItemStream {
public:
    // file must outlive the stream; path names it in errors.
    ItemStream(InputFile& file, std::string path);

    // The next item's characters. Raises input past end of file when no item is left,
    // subscript out of range for an item longer than maxLineBytes.
    std::string_view readItemText();
    // Where the item last read stands.
    const ItemPlace& place() const { return place_; }

private:
    // Drops the bytes before position_ and appends a block; false at the end of the file.
    bool fill();

    InputFile& file_;
    std::string path_;
    std::string buffer_;
    std::string item_; // the item last read, which the next read may move out of buffer_
    std::size_t position_ = 0;
    bool ended_ = false;
    ItemPlace place_;
};

// Number of lines: a last line without a line end counts, and so do empty lines.
std::size_t countLines(std::string_view bytes);

} // namespace tobu::shell
