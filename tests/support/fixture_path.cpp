/*
 * Builds paths to committed fixtures under the TOBU_FIXTURES folder and manages scratch folders
 * for tests. The constructor creates a uniquely named folder under the system temp directory,
 * write and read move bytes in binary mode, and the destructor removes the whole tree.
 */
#include "support/fixture_path.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace tobu::test {

std::string fixturePath(const std::string& relative) {
    return std::string(TOBU_FIXTURES) + "/" + relative;
}

ScratchFolder::ScratchFolder() {
    // The process id, a counter shared by every object in the process and a random number together
    // keep names apart across parallel test processes.
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("tobu-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps remove_all from throwing inside a destructor; a failed removal
    // is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& name, const std::string& bytes) const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file.string();
}

std::string ScratchFolder::read(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty stream and so the empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace tobu::test
