/*
 * Allocates buffers, asking the kernel through madvise to back those of 2 MiB or more with huge
 * pages, and frees them. freeLarge needs the same byte count given to allocateLarge, because that
 * count decides which aligned or plain delete matches the new.
 */
#include "shell/large_pages.h"

#include <cstdint>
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

void adviseLargePages(const void* data, std::size_t bytes) {
    if (bytes < largePage)
        return;
    constexpr std::uintptr_t page = 4096;
    // madvise takes a page-aligned start, so the address is rounded down to a 4096-byte boundary
    // and the length extended to match.
    const auto first = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(data) + bytes;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void freeLarge(void* memory, std::size_t bytes) noexcept {
    if (bytes < largePage)
        ::operator delete(memory);
    else
        ::operator delete (memory, std::align_val_t{largePage});
}

} // namespace tobu::shell
