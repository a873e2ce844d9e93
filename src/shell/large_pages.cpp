#include "shell/large_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace tobu::shell {

void adviseLargePages(const void* data, std::size_t bytes) {
    constexpr std::uintptr_t large = std::uintptr_t{2} << 20;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + large - 1) & ~(large - 1);
    const std::uintptr_t end = (first + bytes) & ~(large - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace tobu::shell
