#pragma once
// Large arrays that are filled at once (a table's items) are better taken in pages of 2 MiB
// where the system offers them: a page fault for every 4 KiB of a large table costs more than
// reading its numbers. Only a whole 2 MiB stretch of an allocation can be one such page, so a
// large array starts at a multiple of 2 MiB, and is marked for large pages.

#include <cstddef>
#include <vector>

namespace tobu::shell {

// Memory for `bytes`: from 2 MiB on aligned to 2 MiB and asked for in large pages (only a
// hint: nothing changes where the system has none to give), else as any allocation. Throws
// std::bad_alloc when there is none.
void* allocateLarge(std::size_t bytes);
// Gives back what allocateLarge gave for the same `bytes`.
void freeLarge(void* memory, std::size_t bytes) noexcept;

// Asks for large pages for the memory [data, data + bytes) lies in, where whole 2 MiB stretches
// of its mapping fall inside it: for a large buffer some other allocator gave. Only a hint.
void adviseLargePages(const void* data, std::size_t bytes);

template <class T> class LargePageAllocator {
public:
    using value_type = T;

    LargePageAllocator() = default;
    template <class U> LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* memory, std::size_t n) noexcept { freeLarge(memory, n * sizeof(T)); }

    template <class U> bool operator==(const LargePageAllocator<U>&) const noexcept { return true; }
};

template <class T> using LargeArray = std::vector<T, LargePageAllocator<T>>;

} // namespace tobu::shell
