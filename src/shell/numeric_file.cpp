/*
 * Opens the input a tool reads and turns its bytes into items, keeping count of where each item
 * stands for error messages. InputFile owns one descriptor and, when opened by name, refuses
 * anything but a regular file. readWholeFile loads a whole file into a string, and ItemReader
 * walks such a string. ItemStream instead reads the file in 64 KiB blocks and keeps only the
 * unread tail. Both readers hand every byte they skip to an ItemPlace: pass for the gap, then
 * startItem for each item, so line and item numbers keep step.
 */
#include "shell/numeric_file.h"

#include "shell/item_scan.h"
#include "shell/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tobu::shell {

namespace {

// What the system said, under the kind that fits: a name that leads nowhere is not found;
// one that names something that cannot be read (no permission, a folder, a failing disk)
// is a bad file name.
[[noreturn]] void throwCannotRead(const std::string& path, int error) {
    // ENOENT and ENOTDIR mean a part of the path is missing; every other error, EISDIR and EACCES
    // included, is reported as a bad file name.
    const ErrorKind kind =
        error == ENOENT || error == ENOTDIR ? ErrorKind::FileNotFound : ErrorKind::BadFileName;
    throw RunTimeError(kind, "cannot read the file " + path + ": " + std::strerror(error));
}

// What a name that is no regular file (nor a folder) names, for the error.
const char* kindOfFile(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

} // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
    if (path.empty())
        throw RunTimeError(ErrorKind::BadFileName, "the input file name is empty");
    // Without O_NONBLOCK, opening a named pipe waits for a writer, for good if none comes.
    // Only regular files are read, so the flag never matters after the check below.
    do {
        // EINTR means a signal broke off the open, so it is tried again; O_CLOEXEC keeps the
        // descriptor from programs this one executes.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throwCannotRead(path, errno);
    // The type is checked with fstat on the opened descriptor, so it judges the very file that
    // will be read.
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        const int error = errno;
        ::close(fd_);
        throwCannotRead(path, error);
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd_);
        throwCannotRead(path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw RunTimeError(ErrorKind::BadFileName, "cannot read the file " + path + ": it is " +
                                                       kindOfFile(status.st_mode) +
                                                       ", not a regular file");
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    // This size only sets the first read; readWholeFile still reads until read reports the end.
    sizeWhenOpened_ = static_cast<std::size_t>(status.st_size);
}

// Standard input is duplicated, so the destructor closes its own copy and leaves descriptor 0
// open. Only a regular file gives a size here; a pipe or terminal leaves sizeWhenOpened_ as it
// was.
InputFile::InputFile(StandardInput) : fd_(::dup(STDIN_FILENO)), path_("standard input") {
    if (fd_ < 0)
        throwCannotRead(path_, errno);
    struct stat status {};
    if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode))
        sizeWhenOpened_ = static_cast<std::size_t>(status.st_size);
}

InputFile::~InputFile() {
    ::close(fd_);
}

// Returns 0 at the end of the file and may return fewer bytes than size. A read broken by a signal
// is retried; any other failure throws.
std::size_t InputFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throwCannotRead(path_, errno);
    }
}

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
    InputFile file(path);
    return readWholeFile(file, path, maxBytes);
}

std::string readWholeFile(InputFile& file, const std::string& path, std::size_t maxBytes) {
    try {
        // One read of the size the file has now. Small reads after it only matter for a
        // file that grows meanwhile or reports no size (standard input, /proc).
        std::string bytes(std::min(file.sizeWhenOpened(), maxBytes + 1), '\0');
        std::size_t filled = 0;
        for (;;) {
            char block[4096];
            // Once the sized string is full, further bytes go through a 4 KiB block and are
            // appended, so the loop ends only when read reports the end.
            const bool full = filled == bytes.size();
            char* into = full ? block : bytes.data() + filled;
            const std::size_t got = file.read(into, full ? sizeof block : bytes.size() - filled);
            if (got == 0)
                break;
            if (full) {
                bytes.append(block, got);
                filled = bytes.size();
            } else {
                filled += got;
            }
            if (filled > maxBytes)
                throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                                   "the file " + path + " holds more than " +
                                       std::to_string(maxBytes) +
                                       " bytes, more than the tool reads");
        }
        // A file that shrank since it was opened leaves unfilled zeros in the string; resize cuts
        // them off.
        bytes.resize(filled);
        return bytes;
    } catch (const std::bad_alloc&) {
        throw outOfMemoryReading(path);
    }
}

RunTimeError lineTooLong(const std::string& path, std::size_t line) {
    return RunTimeError(ErrorKind::SubscriptOutOfRange,
                        "line " + std::to_string(line) + " of the file " + path +
                            " is longer than " + std::to_string(maxLineBytes) +
                            " bytes, more than any line of numbers needs");
}

RunTimeError outOfMemoryReading(const std::string& path) {
    return RunTimeError(ErrorKind::OutOfMemory, "out of memory reading " + path);
}

// CR, LF and CR LF each count as one line end. afterCarriageReturn_ carries a CR at the end of one
// stretch over to an LF that begins the next, so CR LF split across two calls counts once.
void ItemPlace::pass(const char* from, const char* to) {
    for (; from != to; ++from) {
        if (*from == '\n' && !afterCarriageReturn_)
            ++lineEnds_;
        else if (*from == '\r')
            ++lineEnds_;
        afterCarriageReturn_ = *from == '\r';
    }
}

void ItemPlace::startItem() {
    // line_ is one past the line ends passed, so the first item after a new line end restarts the
    // item count at 1.
    if (line_ != lineEnds_ + 1) {
        line_ = lineEnds_ + 1;
        itemInLine_ = 0;
    }
    ++itemInLine_;
    afterCarriageReturn_ = false;
}

std::string ItemPlace::describe(const std::string& path) const {
    return itemOfLine(path, line_, itemInLine_);
}

RunTimeError ItemPlace::nothingLeft(const std::string& path) const {
    // line_ 0 means no item ever started, so the file held no item at all.
    if (line_ == 0)
        return RunTimeError(ErrorKind::InputPastEnd, "the file " + path + " holds no item");
    return RunTimeError(ErrorKind::InputPastEnd, "no item is left in the file " + path +
                                                     " after item " + std::to_string(itemInLine_) +
                                                     " of line " + std::to_string(line_));
}

ItemReader::ItemReader(std::string_view bytes, std::string path)
    : bytes_(bytes), path_(std::move(path)) {}

// Only blanks and line ends left counts as the end. position_ does not move, so the next read
// still passes those bytes and counts their lines.
bool ItemReader::atEnd() const {
    std::size_t ignored = 0;
    const char* end = bytes_.data() + bytes_.size();
    return item_scan::skipBlanksAndLineEnds(bytes_.data() + position_, end, ignored) == end;
}

const char* ItemReader::startOfNextItem() {
    std::size_t ignored = 0;
    const char* from = bytes_.data() + position_;
    const char* end = bytes_.data() + bytes_.size();
    const char* start = item_scan::skipBlanksAndLineEnds(from, end, ignored);
    // The skipped bytes are passed before the check, so the error names the last item read.
    place_.pass(from, start);
    if (start == end)
        throw place_.nothingLeft(path_);
    place_.startItem();
    return start;
}

void ItemReader::finishItem(const char* itemEnd) {
    const char* end = bytes_.data() + bytes_.size();
    // The delimiter's bytes go through pass too, so a line end closing the item is counted before
    // the next item starts.
    const char* next = item_scan::consumeDelimiter(itemEnd, end);
    place_.pass(itemEnd, next);
    position_ = static_cast<std::size_t>(next - bytes_.data());
}

float ItemReader::readNumericItem() {
    const char* start = startOfNextItem();
    const item_scan::ParsedItem item = item_scan::parseItem(start, bytes_.data() + bytes_.size());
    if (item.kind == item_scan::ItemValue::TooLarge)
        throw RunTimeError(ErrorKind::Overflow, place_.describe(path_) + " (" +
                                                    item_scan::quoteItem(start, item.end) +
                                                    ") does not fit a Single");
    finishItem(item.end);
    return item.value;
}

std::string_view ItemReader::readItemText() {
    const char* start = startOfNextItem();
    const char* end = item_scan::itemEnd(start, bytes_.data() + bytes_.size());
    finishItem(end);
    // The view points into bytes_, so it lives as long as the bytes given to the constructor.
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

ItemStream::ItemStream(InputFile& file, std::string path) : file_(file), path_(std::move(path)) {}

// Drops the bytes already read, keeps the unread tail at the front and appends up to 64 KiB. A
// read of 0 marks the end for good, and later calls return false without reading. Pointers into
// buffer_ are stale after it, so callers work with offsets.
bool ItemStream::fill() {
    if (ended_)
        return false;
    buffer_.erase(0, position_);
    position_ = 0;
    constexpr std::size_t blockBytes = 64 * 1024;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + blockBytes);
    const std::size_t got = file_.read(buffer_.data() + kept, blockBytes);
    buffer_.resize(kept + got);
    ended_ = got == 0;
    return !ended_;
}

std::string_view ItemStream::readItemText() {
    const auto at = [this](std::size_t i) -> const char* { return buffer_.data() + i; };
    const auto offset = [this](const char* p) {
        return static_cast<std::size_t>(p - buffer_.data());
    };
    // Skips blanks and line ends, refilling until a byte of an item is in the buffer or the file
    // ends.
    for (std::size_t ignored = 0;;) {
        const char* from = at(position_);
        position_ = offset(item_scan::skipBlanksAndLineEnds(from, at(buffer_.size()), ignored));
        place_.pass(from, at(position_));
        if (position_ != buffer_.size())
            break;
        if (!fill())
            throw place_.nothingLeft(path_);
    }
    place_.startItem();
    // The item is whole once a byte after it is here, or the file has ended.
    const char* end = item_scan::itemEnd(at(position_), at(buffer_.size()));
    // An item that reaches the buffer's end may go on in the next block, so more is read until a
    // byte after it is here. The maxLineBytes bound stops an endless item from growing the buffer.
    while (end == at(buffer_.size()) && !ended_) {
        if (buffer_.size() - position_ > maxLineBytes)
            throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                               place_.describe(path_) + " is longer than " +
                                   std::to_string(maxLineBytes) +
                                   " bytes, more than any number needs");
        // fill moves the item to offset 0, so the search resumes at itemLength, past the part
        // already known not to end there.
        const std::size_t itemLength = buffer_.size() - position_;
        fill();
        end = item_scan::itemEnd(at(itemLength), at(buffer_.size()));
    }
    // The text is copied into item_ because the next fill moves the buffer. The returned view
    // stays valid until the next read.
    item_.assign(at(position_), static_cast<std::size_t>(end - at(position_)));
    position_ = offset(end);
    // Its delimiter: the blanks after it, then one comma or line end, which may lie in the
    // next block.
    for (;;) {
        const char* p = at(position_);
        const char* afterBlanks = p;
        while (afterBlanks != at(buffer_.size()) && item_scan::isBlank(*afterBlanks))
            ++afterBlanks;
        // Blanks at the buffer's end settle nothing: a comma or line end may come in the next
        // block. So they are skipped and more is read, unless the file has ended.
        if (afterBlanks != at(buffer_.size()) || ended_) {
            position_ = offset(item_scan::consumeDelimiter(p, at(buffer_.size())));
            place_.pass(p, at(position_));
            break;
        }
        position_ = offset(afterBlanks);
        fill();
    }
    return item_;
}

// "a\r\nb\rc" counts 3: the LF of CR LF, the lone CR, and the last line without a line end.
std::size_t countLines(std::string_view bytes) {
    std::size_t lines = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        // A CR followed by LF is one line end: the LF counts it.
        if (c == '\n' || (c == '\r' && (i + 1 == size || bytes[i + 1] != '\n')))
            ++lines;
    }
    // A last line without a line end still counts; empty bytes give 0.
    if (size > 0 && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    return lines;
}

} // namespace tobu::shell
