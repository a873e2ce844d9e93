#pragma once
// Paths of committed fixture files and of scratch folders for a test.

#include <filesystem>
#include <string>

namespace tobu::test {

// A file under tests/, e.g. fixturePath("shell/fixtures/two_lines.txt").
std::string fixturePath(const std::string& relative);

// A fresh empty folder for this test, removed when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file, or the empty string when it does not exist.
    static std::string read(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
};

} // namespace tobu::test
