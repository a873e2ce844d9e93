#pragma once
// The fuzz input as a file the readers open by path, without touching the disk: an
// in-memory file (memfd) rewritten for every input and opened again through /proc.

#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace tobu::fuzz {

class InputFile {
public:
    InputFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
        require(fd_ >= 0, "memfd_create failed");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Holds exactly these bytes from now on; the path to open them by.
    const std::string& holding(const std::uint8_t* data, std::size_t size) {
        require(::ftruncate(fd_, 0) == 0, "ftruncate failed");
        std::size_t done = 0;
        while (done < size) {
            const ssize_t written =
                ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            require(written > 0, "pwrite failed");
            done += static_cast<std::size_t>(written);
        }
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

// A folder of this process's own for the plot file, removed when the run ends.
class PlotFolder {
public:
    PlotFolder() {
        char folder[] = "/tmp/tobu-fuzz-XXXXXX";
        require(::mkdtemp(folder) != nullptr, "mkdtemp failed");
        folder_ = folder;
        path_ = folder_ + "/plot.plt";
    }
    ~PlotFolder() {
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    PlotFolder(const PlotFolder&) = delete;
    PlotFolder& operator=(const PlotFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

} // namespace tobu::fuzz
