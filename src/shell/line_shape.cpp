#include "shell/line_shape.h"

#include "shell/decimal_digits.h"
#include "shell/item_scan.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tobu::shell {

namespace {

// The eight bytes at p as the lanes of one 64-bit word, the first byte in the lowest lane.
std::uint64_t byteLanes(const char* p) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
}

// Each digit's value in its lane. A byte below '0' borrows from the lanes above it: only
// digits may come before the lanes that count.
std::uint64_t digitValues(std::uint64_t lanes) {
    return lanes - 0x3030303030303030;
}

// The value of the digits in the n lowest lanes (1 to 8): moved to the top lanes so that
// zeros lead them, then joined in pairs, fours and eights.
std::uint64_t joinDigits(std::uint64_t lanes, std::size_t n) {
    lanes <<= 64 - 8 * n;
    lanes = lanes * 10 + (lanes >> 8);
    return (((lanes & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
            (((lanes >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
           32;
}

// The value of the n digits (0 to 15) at p.
std::uint64_t digitsValue(const char* p, std::size_t n) {
    if (n == 0)
        return 0;
    if (n <= 8)
        return joinDigits(digitValues(byteLanes(p)), n);
    return joinDigits(digitValues(byteLanes(p)), n - 8) * wholePowersOfTen[8] +
           joinDigits(digitValues(byteLanes(p + n - 8)), 8);
}

} // namespace

bool LineShape::learn(const char* begin, const char* end, std::size_t width) {
    length_ = 0;
    const auto length = static_cast<std::size_t>(end - begin);
    if (length < 2 || length > maxLineBytes || end[-1] != '\n' || width > maxLineBytes / 2)
        return false;
    const std::size_t contentEnd = length - 1 - (end[-2] == '\r');
    std::uint32_t digitBits = 0;
    const auto digitsFrom = [&](std::size_t i) {
        while (i < contentEnd && item_scan::isDigit(begin[i]))
            digitBits |= std::uint32_t{1} << i++;
        return i;
    };
    std::size_t items = 0;
    bool commaAllowed = false; // one comma may follow an item
    for (std::size_t i = 0; i < contentEnd;) {
        const char c = begin[i];
        if (item_scan::isBlank(c)) {
            ++i;
            continue;
        }
        if (c == ',') {
            if (!commaAllowed)
                return false; // an empty item
            commaAllowed = false;
            ++i;
            continue;
        }
        if (items == width)
            return false;
        Item& item = items_[items++];
        item.negative = c == '-';
        i += c == '-' || c == '+';
        item.wholeAt = static_cast<std::uint8_t>(i);
        i = digitsFrom(i);
        item.wholeDigits = static_cast<std::uint8_t>(i - item.wholeAt);
        if (i < contentEnd && begin[i] == '.')
            ++i;
        item.decimalsAt = static_cast<std::uint8_t>(i);
        i = digitsFrom(i);
        item.decimals = static_cast<std::uint8_t>(i - item.decimalsAt);
        item.hasPoint = item.decimalsAt != item.wholeAt + item.wholeDigits;
        item.inOneWord = i - item.wholeAt <= 8;
        const std::size_t digits = item.wholeDigits + item.decimals;
        if (digits == 0 || digits > 15 || (i < contentEnd && !item_scan::isItemEnd(begin[i])))
            return false;
        commaAllowed = true;
    }
    if (items != width)
        return false;
    std::memset(bytes_, 0, sizeof bytes_);
    std::memcpy(bytes_, begin, length);
    digitBits_ = digitBits;
    lineBits_ = static_cast<std::uint32_t>((std::uint64_t{1} << length) - 1);
    width_ = width;
    length_ = static_cast<std::uint32_t>(length);
    return true;
}

// Whether the line at p has this shape: a digit wherever the shape has one, its very byte
// everywhere else. p has maxLineBytes bytes behind it.
inline bool LineShape::matches(const char* p) const {
#if defined(__SSE2__)
    const auto digitsIn = [](__m128i bytes) {
        // Signed compares: bytes from 0x80 on are below '0'.
        return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                             _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    };
    const auto bits = [](__m128i low, __m128i high) {
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(low))) |
               static_cast<std::uint32_t>(_mm_movemask_epi8(high)) << 16;
    };
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const std::uint32_t digitBits = bits(digitsIn(low), digitsIn(high));
    const std::uint32_t sameBits =
        bits(_mm_cmpeq_epi8(low, _mm_load_si128(reinterpret_cast<const __m128i*>(bytes_))),
             _mm_cmpeq_epi8(high, _mm_load_si128(reinterpret_cast<const __m128i*>(bytes_ + 16))));
#else
    std::uint32_t digitBits = 0;
    std::uint32_t sameBits = 0;
    for (std::size_t i = 0; i < length_; ++i) {
        digitBits |= std::uint32_t{item_scan::isDigit(p[i])} << i;
        sameBits |= std::uint32_t{p[i] == bytes_[i]} << i;
    }
#endif
    return ((digitBits ^ digitBits_) & lineBits_) == 0 &&
           ((sameBits | digitBits_) & lineBits_) == lineBits_;
}

// The item's digits, its full stop left out, as one whole number.
inline std::uint64_t LineShape::itemDigits(const char* p, const Item& item) {
    if (!item.inOneWord)
        return digitsValue(p + item.wholeAt, item.wholeDigits) * wholePowersOfTen[item.decimals] +
               digitsValue(p + item.decimalsAt, item.decimals);
    // Digits and full stop in eight bytes: the lanes above the full stop move down onto it.
    std::uint64_t lanes = byteLanes(p + item.wholeAt);
    if (item.hasPoint) {
        const unsigned below = 8 * item.wholeDigits;
        lanes = (lanes & ((std::uint64_t{1} << below) - 1)) | ((lanes >> below >> 8) << below);
    }
    return joinDigits(digitValues(lanes), item.wholeDigits + item.decimals);
}

std::size_t LineShape::readLines(const char* p, const char* end, float* out,
                                 std::size_t maxLines) const {
    std::size_t lines = 0;
    if (!known())
        return lines;
    while (lines < maxLines && static_cast<std::size_t>(end - p) >= bytesNeeded && matches(p)) {
        for (std::size_t k = 0; k < width_; ++k) {
            const Item& item = items_[k];
            const std::uint64_t digits = itemDigits(p, item);
            float value = 0.0f;
            if (!item_scan::shortDecimalValue(digits, item.decimals, value))
                return lines;
            out[k] = item_scan::withSign(value, item.negative);
        }
        out += width_;
        p += length_;
        ++lines;
    }
    return lines;
}

} // namespace tobu::shell
