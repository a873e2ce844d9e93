#pragma once
// Large arrays that are filled at once (a table's items, a map's cells) are better taken in
// pages of 2 MiB where the system offers them: a page fault for every 4 KiB of a large table
// costs more than reading its numbers.

#include <cstddef>

namespace tobu::shell {

// Asks for large pages for the whole 2 MiB stretches inside [data, data + bytes). Only a
// hint: nothing changes where the system has none to give.
void adviseLargePages(const void* data, std::size_t bytes);

} // namespace tobu::shell
