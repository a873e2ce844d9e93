// Large arrays start at a multiple of 2 MiB, where every 2 MiB of them can be one large page;
// small ones are ordinary allocations. Both hold what is written to them.
#include "shell/large_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace tobu::shell {
namespace {

constexpr std::uintptr_t twoMiB = std::uintptr_t{2} << 20;

TEST(LargeArray, FromTwoMebibytesOnStartsAtAMultipleOfThem) {
    for (const std::size_t items : {std::size_t{1} << 19, std::size_t{3'000'000}}) {
        LargeArray<float> array(items);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array.data()) % twoMiB, 0u) << items;
        std::iota(array.begin(), array.end(), 0.0f);
        EXPECT_EQ(array.back(), static_cast<float>(items - 1));
    }
}

TEST(LargeArray, GrowsAcrossTheTwoMebibyteLineKeepingItsItems) {
    LargeArray<float> array;
    for (std::size_t k = 0; k < 1'000'000; ++k)
        array.push_back(static_cast<float>(k));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(array.data()) % twoMiB, 0u);
    for (std::size_t k = 0; k < array.size(); k += 9973)
        ASSERT_EQ(array[k], static_cast<float>(k));
    array.resize(10);
    array.shrink_to_fit(); // back below 2 MiB: an ordinary allocation again
    EXPECT_EQ(array[9], 9.0f);
}

} // namespace
} // namespace tobu::shell
