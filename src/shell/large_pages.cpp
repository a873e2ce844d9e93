#include "shell/large_pages.h"

#include <new>
#include <sys/mman.h>

namespace tobu::shell {

namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;

} // namespace

void* allocateLarge(std::size_t bytes) {
    if (bytes < largePage)
        return ::operator new(bytes);
    void* memory = ::operator new (bytes, std::align_val_t{largePage});
    ::madvise(memory, bytes, MADV_HUGEPAGE);
    return memory;
}

void freeLarge(void* memory, std::size_t bytes) noexcept {
    if (bytes < largePage)
        ::operator delete(memory);
    else
        ::operator delete (memory, std::align_val_t{largePage});
}

} // namespace tobu::shell
