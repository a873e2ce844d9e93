#include "shell/numeric_file.h"

#include "shell/item_scan.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tobu::shell {

namespace {

[[noreturn]] void throwCannotRead(const std::string& path, int error) {
    throw RunTimeError(ErrorKind::FileNotFound,
                       "cannot read the file " + path + ": " + std::strerror(error));
}

} // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
    if (path.empty())
        throw RunTimeError(ErrorKind::BadFileName, "the input file name is empty");
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throwCannotRead(path, errno);
    struct stat status {};
    const int error = ::fstat(fd_, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (error != 0) {
        ::close(fd_);
        throwCannotRead(path, error);
    }
    if (S_ISREG(status.st_mode))
        sizeWhenOpened_ = static_cast<std::size_t>(status.st_size);
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throwCannotRead(path_, errno);
    }
}

std::string readWholeFile(const std::string& path) {
    InputFile file(path);
    // One read of the size the file has now. Small reads after it only matter for a file
    // that grows meanwhile or reports no size (a pipe, a device, /proc).
    std::string bytes(file.sizeWhenOpened(), '\0');
    std::size_t filled = 0;
    for (;;) {
        char block[4096];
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
    }
    bytes.resize(filled);
    return bytes;
}

ItemReader::ItemReader(std::string_view bytes, std::string path)
    : bytes_(bytes), path_(std::move(path)) {}

bool ItemReader::atEnd() const {
    std::size_t ignored = 0;
    const char* end = bytes_.data() + bytes_.size();
    return item_scan::skipBlanksAndLineEnds(bytes_.data() + position_, end, ignored) == end;
}

const char* ItemReader::startOfNextItem() {
    std::size_t ignored = 0;
    const char* end = bytes_.data() + bytes_.size();
    const char* start = item_scan::skipBlanksAndLineEnds(bytes_.data() + position_, end, ignored);
    if (start == end)
        throw RunTimeError(ErrorKind::InputPastEnd, "no item is left in the file " + path_ +
                                                        " after item " +
                                                        std::to_string(itemsRead_));
    ++itemsRead_;
    return start;
}

void ItemReader::finishItem(const char* itemEnd) {
    const char* end = bytes_.data() + bytes_.size();
    position_ = static_cast<std::size_t>(item_scan::consumeDelimiter(itemEnd, end) - bytes_.data());
}

float ItemReader::readNumericItem() {
    const char* start = startOfNextItem();
    const item_scan::ParsedItem item = item_scan::parseItem(start, bytes_.data() + bytes_.size());
    if (item.kind == item_scan::ItemValue::TooLarge)
        throw RunTimeError(ErrorKind::Overflow,
                           "item " + std::to_string(itemsRead_) + " of the file " + path_ + " (" +
                               item_scan::quoteItem(start, item.end) + ") does not fit a Single");
    finishItem(item.end);
    return item.value;
}

std::string_view ItemReader::readItemText() {
    const char* start = startOfNextItem();
    const char* end = item_scan::itemEnd(start, bytes_.data() + bytes_.size());
    finishItem(end);
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

std::size_t countLines(std::string_view bytes) {
    std::size_t lines = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        // A CR followed by LF is one line end: the LF counts it.
        if (c == '\n' || (c == '\r' && (i + 1 == size || bytes[i + 1] != '\n')))
            ++lines;
    }
    if (size > 0 && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    return lines;
}

} // namespace tobu::shell
