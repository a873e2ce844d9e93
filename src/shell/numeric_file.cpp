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

// Closes the descriptor on every way out of readWholeFile.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string readWholeFile(const std::string& path) {
    if (path.empty())
        throw RunTimeError(ErrorKind::BadFileName, "the input file name is empty");
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throwCannotRead(path, errno);
    const Descriptor file(fd);

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throwCannotRead(path, errno);
    if (S_ISDIR(status.st_mode))
        throwCannotRead(path, EISDIR);

    // One read of the size the file has now. Small reads after it only matter for a file
    // that grows meanwhile or reports no size (a pipe, a device, /proc).
    std::string bytes(S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0, '\0');
    std::size_t filled = 0;
    for (;;) {
        char block[4096];
        const bool full = filled == bytes.size();
        char* into = full ? block : bytes.data() + filled;
        const ssize_t got = ::read(fd, into, full ? sizeof block : bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwCannotRead(path, errno);
        }
        if (got == 0)
            break;
        if (full) {
            bytes.append(block, static_cast<std::size_t>(got));
            filled = bytes.size();
        } else {
            filled += static_cast<std::size_t>(got);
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
