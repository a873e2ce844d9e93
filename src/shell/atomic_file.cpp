#include "shell/atomic_file.h"

#include "shell/run_time_error.h"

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

[[noreturn]] void throwCannotWrite(const std::string& path, int error) {
    throw RunTimeError(ErrorKind::BadFileName,
                       "cannot write the file " + path + ": " + std::strerror(error));
}

// Writes all of bytes to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes fd and reports the first error of writing or closing (errno, or 0 for none).
int writeAndClose(int fd, std::string_view bytes) {
    int error = writeAll(fd, bytes) ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// A name in the target's folder that no other writer is likely to pick; O_EXCL makes sure
// of it. It does not grow with the target's name: a target whose name is as long as the file
// system allows still gets a temporary file.
std::string temporaryName(const std::string& target) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    const auto slash = target.rfind('/');
    std::string name = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    name += ".tobu-";
    for (int i = 0; i < 8; ++i)
        name += letters[random() % (sizeof letters - 1)];
    name += ".tmp";
    return name;
}

// Removes the temporary file on every way out but success.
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

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        throw RunTimeError(ErrorKind::BadFileName, "the output file name is empty");
    const std::string target = resolvedTarget(path);

    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists) {
        if (S_ISDIR(status.st_mode))
            throwCannotWrite(path, EISDIR);
        if (!S_ISREG(status.st_mode)) {
            // A device or a pipe cannot be replaced, only written to. O_NONBLOCK keeps a pipe
            // without a reader from hanging the program.
            const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
            if (fd < 0)
                throwCannotWrite(path, errno);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            if (const int error = writeAndClose(fd, bytes); error != 0)
                throwCannotWrite(path, error);
            return;
        }
        // Renaming would replace a file the user made read-only; opening it would not.
        if (::access(target.c_str(), W_OK) != 0)
            throwCannotWrite(path, errno);
    }

    int fd = -1;
    std::string temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        // 0666 leaves the umask to decide a new file's permissions, as for any new file.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            throwCannotWrite(path, errno);
    }
    if (fd < 0)
        throwCannotWrite(path, EEXIST);
    TemporaryFile guard(temporary);

    // A replaced file keeps its owner, group and permissions where the process may set them.
    // Failing to is not worth losing the text over: only the owner or root may give a file
    // away, and some file systems keep no owners or permissions at all.
    if (exists) {
        static_cast<void>(::fchown(fd, status.st_uid, status.st_gid));
        static_cast<void>(::fchmod(fd, status.st_mode & 0777));
    }
    if (const int error = writeAndClose(fd, bytes); error != 0)
        throwCannotWrite(path, error);
    if (::rename(guard.path().c_str(), target.c_str()) != 0)
        throwCannotWrite(path, errno);
    guard.keep();
}

} // namespace tobu::shell
