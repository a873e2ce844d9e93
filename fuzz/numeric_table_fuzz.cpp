// Any bytes through the numeric-table loader, under each tool's rules and under small rules
// the fuzzer picks (so that every capacity check is reached with short inputs): the table
// holds exactly the items the item reader gives and the lines the line counter counts, or
// the load fails with the first failure in the documented order. The file is loaded from
// memory and from a file read in blocks of a size the fuzzer picks (so that block ends fall
// anywhere, inside a CR LF pair too): both give the same table or the same error.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/numeric_table.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::shell::ErrorKind;
namespace shell = tobu::shell;

constexpr std::size_t sixteenBitLimit = 32767;

// What the item reader makes of the file: the items up to the first one too large for a
// Single, and where that one is (1-based), if any.
struct ReadItems {
    std::vector<float> values;
    std::optional<std::size_t> tooLargeAt;
};

ReadItems readItems(std::string_view bytes) {
    ReadItems read;
    shell::ItemReader reader(bytes, "fuzz.txt");
    while (!reader.atEnd()) {
        const auto value = attempt([&] { return reader.readNumericItem(); });
        if (!value.ok()) {
            require(value.failedWith(ErrorKind::Overflow), "readNumericItem: " + value.detail);
            read.tooLargeAt = read.values.size() + 1;
            break;
        }
        read.values.push_back(*value.value);
    }
    return read;
}

// The failure the rules call for, checked in their order; nullopt when the load succeeds.
std::optional<ErrorKind> expectedFailure(const ReadItems& read, std::size_t lines,
                                         const shell::TableRules& rules) {
    const std::size_t limit = rules.sixteenBitCounters
                                  ? std::min(rules.itemCapacity, sixteenBitLimit)
                                  : rules.itemCapacity;
    if (read.tooLargeAt && *read.tooLargeAt <= limit)
        return ErrorKind::Overflow;
    if (read.tooLargeAt || read.values.size() > limit)
        return rules.sixteenBitCounters && limit == sixteenBitLimit
                   ? ErrorKind::Overflow
                   : ErrorKind::SubscriptOutOfRange;
    if (rules.sixteenBitCounters && lines > sixteenBitLimit)
        return ErrorKind::Overflow;
    if (lines == 0)
        return ErrorKind::Overflow;
    const std::size_t n = read.values.size();
    // n / lines rounded to the nearest whole number, halves to the even one.
    std::size_t columns = n / lines;
    if (2 * (n % lines) > lines || (2 * (n % lines) == lines && columns % 2 == 1))
        ++columns;
    if (rules.columnCapacity != 0 && columns > rules.columnCapacity)
        return ErrorKind::SubscriptOutOfRange;
    if (rules.rowCapacity != 0 && lines > rules.rowCapacity)
        return ErrorKind::SubscriptOutOfRange;
    return std::nullopt;
}

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void checkRow(const shell::NumericTable& table, const std::vector<float>& items, std::size_t row) {
    const std::size_t columns = table.columns();
    for (std::size_t column = 0; column <= columns + 1; ++column) {
        const std::size_t k = column + columns * (row - 1);
        const bool inside = column >= 1 && column <= columns && k <= items.size();
        const float expected = inside ? items[k - 1] : 0.0f;
        require(sameBits(table.cell(row, column), expected) ||
                    (!inside && table.cell(row, column) == 0.0f),
                "a cell is not the item the fold puts there");
    }
}

void checkTable(const shell::NumericTable& table, const std::vector<float>& items,
                std::size_t lines) {
    const std::size_t n = items.size();
    require(table.itemCount() == n, "the table holds another number of items");
    require(table.lineCount() == lines, "the table counts other lines than countLines");
    for (std::size_t k = 1; k <= n; ++k)
        require(sameBits(table.item(k), items[k - 1]), "an item of the table differs");
    require(table.item(0) == 0.0f && table.item(n + 1) == 0.0f, "an item outside reads not 0");

    // The column count is n / lines rounded half to even: within half a line of n.
    const std::size_t columns = table.columns();
    const std::size_t product = columns * lines;
    const std::size_t gap = product > n ? product - n : n - product;
    require(2 * gap < lines || (2 * gap == lines && columns % 2 == 0),
            "the column count is not n / lines rounded half to even");
    const auto perLine = attempt([&] { return table.itemsPerLine(); });
    require(perLine.ok() && *perLine.value == static_cast<double>(n) / static_cast<double>(lines),
            "itemsPerLine is not n / lines");

    // Every cell of small tables; the first, middle and last rows of large ones.
    if (lines * (columns + 2) <= 65536) {
        for (std::size_t row = 1; row <= lines; ++row)
            checkRow(table, items, row);
    } else {
        for (const std::size_t row : {std::size_t{1}, lines / 2 + 1, lines})
            checkRow(table, items, row);
    }
    require(table.cell(0, 1) == 0.0f && table.cell(lines + 1, 1) == 0.0f,
            "a row outside the table reads not 0");
}

using TableOutcome = tobu::fuzz::Outcome<shell::NumericTable>;

void requireSame(const TableOutcome& a, const TableOutcome& b, const std::string& what) {
    require(a.ok() == b.ok() && a.error == b.error && a.detail == b.detail,
            what + " fails otherwise: " + a.detail + " / " + b.detail);
    if (!a.ok())
        return;
    const auto& x = *a.value;
    const auto& y = *b.value;
    require(x.lineCount() == y.lineCount() && x.columns() == y.columns() &&
                x.itemCount() == y.itemCount(),
            what + " counts otherwise");
    for (std::size_t k = 1; k <= x.itemCount(); ++k)
        require(sameBits(x.item(k), y.item(k)), what + " reads another item");
}

// blockBytes 0: the file is only parsed from memory. (The loader reads a file smaller than
// its 256 KiB blocks in one read of the file's size: a block size the fuzzer picks past the
// input's size reads it in one block the same way.)
void checkUnderRules(std::string_view bytes, const std::string& path, std::size_t blockBytes,
                     const ReadItems& read, std::size_t lines, const shell::TableRules& rules) {
    const auto table = attempt([&] { return shell::parseNumericTable(bytes, path, rules); });
    if (blockBytes != 0)
        requireSame(attempt([&] { return shell::loadNumericTable(path, rules, blockBytes); }),
                    table, "the file read in small blocks");
    const auto expected = expectedFailure(read, lines, rules);
    if (expected) {
        require(!table.ok(), "the load succeeds where the rules call for a failure");
        require(table.error == *expected, "the load fails with another kind: " + table.detail);
        return;
    }
    require(table.ok(), "the load fails where the rules allow it: " + table.detail);
    checkTable(*table.value, read.values, lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tobu::fuzz::InputFile input;
    if (size < 4)
        return 0;
    // The first three bytes pick small capacities: 1 to 64 items, up to 15 rows and columns
    // (0: no limit of its own), 16-bit counters or not; the fourth a block size, 1 to 256,
    // for reading under the small rules and the contour plotter's.
    const shell::TableRules small{
        1 + data[0] % 64u,
        (data[0] & 0x80u) != 0,
        data[1] % 16u,
        data[2] % 16u,
    };
    const std::size_t blockBytes = 1 + std::size_t{data[3]};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::string& path = input.holding(data + 4, size - 4);

    const ReadItems read = readItems(bytes);
    const std::size_t lines = shell::countLines(bytes);
    checkUnderRules(bytes, path, blockBytes, read, lines, small);
    checkUnderRules(bytes, path, blockBytes, read, lines, shell::contourTableRules());
    checkUnderRules(bytes, path, 0, read, lines, shell::rmaTableRules());
    checkUnderRules(bytes, path, 0, read, lines, shell::uniaxialTableRules());
    return 0;
}
