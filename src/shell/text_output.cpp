#include "shell/text_output.h"

#include "shell/run_time_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tobu::shell {

namespace {

constexpr std::size_t zoneWidth = 14;

[[noreturn]] void throwCannotWrite(const std::string& path, int error) {
    throw RunTimeError(ErrorKind::BadFileName,
                       "cannot write the file " + path + ": " + std::strerror(error));
}

// Writes all of text to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes fd and reports the first error of writing or closing (errno, or 0 for none).
int writeAndClose(int fd, std::string_view text) {
    int error = writeAll(fd, text) ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// A name for the temporary file beside the target that no other writer is likely to pick;
// O_EXCL makes sure of it.
std::string temporaryName(const std::string& target) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = target + ".tmp-";
    for (int i = 0; i < 8; ++i)
        name += letters[random() % (sizeof letters - 1)];
    return name;
}

// Removes the temporary file on every way out of commit but success.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    void keep() { path_.clear(); }

private:
    std::string path_;
};

// The file that a write to path lands in: the target of a symbolic link, so that renaming
// replaces the linked file and not the link.
std::string resolvedTarget(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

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
    if (path_.empty())
        throw RunTimeError(ErrorKind::BadFileName, "the output file name is empty");
    const std::string target = resolvedTarget(path_);

    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists) {
        if (S_ISDIR(status.st_mode))
            throwCannotWrite(path_, EISDIR);
        if (!S_ISREG(status.st_mode)) {
            // A device or a pipe cannot be replaced, only written to. O_NONBLOCK keeps a pipe
            // without a reader from hanging the program.
            const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            if (fd < 0)
                throwCannotWrite(path_, errno);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            if (const int error = writeAndClose(fd, text_); error != 0)
                throwCannotWrite(path_, error);
            return;
        }
        // Renaming would replace a file the user made read-only; opening it would not.
        if (::access(target.c_str(), W_OK) != 0)
            throwCannotWrite(path_, errno);
    }

    int fd = -1;
    std::string temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        // 0666 leaves the umask to decide a new file's permissions, as for any new file.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            throwCannotWrite(path_, errno);
    }
    if (fd < 0)
        throwCannotWrite(path_, EEXIST);
    TemporaryFile guard(temporary);

    // A replaced file keeps its permissions. Failing to set them is not worth losing the
    // text over: some file systems keep no permissions at all.
    if (exists)
        static_cast<void>(::fchmod(fd, status.st_mode & 0777));
    if (const int error = writeAndClose(fd, text_); error != 0)
        throwCannotWrite(path_, error);
    if (::rename(guard.path().c_str(), target.c_str()) != 0)
        throwCannotWrite(path_, errno);
    guard.keep();
}

} // namespace tobu::shell
