#pragma once
// The shape of a line of numbers, for tables whose lines look alike: where each item's sign,
// digits and full stop stand, and the bytes between them. A grid or a logger's record file
// writes line after line of the same shape; a line whose bytes match the shape -- a digit
// wherever it had one, the very same byte everywhere else -- holds its items in the same
// places, and their digits are read without looking for where each item ends. Reading byte
// by byte, the processor waits at the end of each item to know where the next begins; here
// it knows beforehand, and works on the items of several lines at once.
//
// Only a plainly ordinary line gives a shape: at most 32 bytes ending with LF or CR LF,
// items that are short decimals (item_scan.h) separated by blanks and at most one comma.
// Every other line, and every line that does not match, is left to the item-by-item loop,
// which reads it as it reads every line: the items are the same either way.

#include <cstddef>
#include <cstdint>

namespace tobu::shell {

class LineShape {
public:
    // The most bytes a shape covers, its line end included.
    static constexpr std::size_t maxLineBytes = 32;
    // What reading a line needs before end from its start: the compared bytes, and the eight
    // its last digits are read with.
    static constexpr std::size_t bytesNeeded = maxLineBytes + 8;

    // Takes the shape of the line [begin, end), end just past its line end, if it is an
    // ordinary line of `width` items (true); otherwise there is no shape until the next one
    // learnt.
    bool learn(const char* begin, const char* end, std::size_t width);
    bool known() const { return length_ != 0; }
    // The bytes of a line of this shape, its line end included.
    std::size_t lineBytes() const { return length_; }

    // Reads lines of this shape from p on, at most maxLines of them, their items into out:
    // how many. Stops at the first line of another shape, at one whose item lands halfway
    // between two Singles (from_chars settles that), and where fewer than bytesNeeded bytes
    // are left before end.
    std::size_t readLines(const char* p, const char* end, float* out, std::size_t maxLines) const;

private:
    struct Item {
        std::uint8_t wholeAt;     // the first digit before the full stop
        std::uint8_t wholeDigits; // 0 to 15
        std::uint8_t decimalsAt;  // the first digit after it
        std::uint8_t decimals;    // 0 to 15, at most 15 digits in all
        bool hasPoint;
        bool inOneWord; // digits and full stop take at most eight bytes
        bool negative;
    };

    [[gnu::always_inline]] bool matches(const char* p) const;
    [[gnu::always_inline]] static std::uint64_t itemDigits(const char* p, const Item& item);

    alignas(16) char bytes_[maxLineBytes] = {};
    std::uint32_t digitBits_ = 0; // bit i: byte i is a digit
    std::uint32_t lineBits_ = 0;  // bit i: byte i is part of the line
    std::uint32_t length_ = 0;    // 0: no shape
    std::size_t width_ = 0;
    Item items_[maxLineBytes / 2] = {}; // every item takes a digit and a byte after it
};

} // namespace tobu::shell
