// Any bytes through the numeric-table loader, under each tool's rules and under small rules
// the fuzzer picks (so that every capacity check is reached with short inputs): the table
// holds exactly what the record-file rules read line by line give (the items, the lines, the
// columns and the skipped lines), or the load fails with the failure those rules meet first,
// naming the same line. The file is loaded from memory and from a file read in blocks of a
// size the fuzzer picks (so that block ends fall anywhere, inside a CR LF or CR CR LF too):
// both give the same table or the same error. A first part of the input with the rest of it
// behind it in memory reads as that part alone.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "shell/numeric_table.h"
#include "support/record_file_model.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
namespace shell = tobu::shell;

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void checkTable(const shell::NumericTable& table, const tobu::test::ModelTable& expected) {
    require(table.itemCount() == expected.items.size(), "the table holds another number of items");
    require(table.lineCount() == expected.lines, "the table counts other lines");
    require(table.columns() == expected.columns, "the table has other columns");
    require(table.skipped() == expected.skipped, "the table skipped other lines");
    for (std::size_t k = 1; k <= expected.items.size(); ++k)
        require(sameBits(table.item(k), expected.items[k - 1]), "an item of the table differs");
    require(table.item(0) == 0.0f && table.item(expected.items.size() + 1) == 0.0f,
            "an item outside reads not 0");
    // Row r, column c is item c + columns·(r − 1); cells outside read 0.
    const std::size_t columns = table.columns();
    for (std::size_t row = 1; row <= table.lineCount() && row <= 64; ++row)
        for (std::size_t column = 0; column <= columns + 1; ++column) {
            const bool inside = column >= 1 && column <= columns;
            const float expectedCell =
                inside ? expected.items[column - 1 + columns * (row - 1)] : 0.0f;
            require(sameBits(table.cell(row, column), expectedCell) ||
                        (!inside && table.cell(row, column) == 0.0f),
                    "a cell is not the item the fold puts there");
        }
    require(table.cell(0, 1) == 0.0f && table.cell(table.lineCount() + 1, 1) == 0.0f,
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
                x.itemCount() == y.itemCount() && x.skipped() == y.skipped(),
            what + " counts otherwise");
    for (std::size_t k = 1; k <= x.itemCount(); ++k)
        require(sameBits(x.item(k), y.item(k)), what + " reads another item");
}

// blockBytes 0: the file is only parsed from memory. (The loader reads a file smaller than
// its 256 KiB blocks in one read of the file's size: a block size the fuzzer picks past the
// input's size reads it in one block the same way.)
void checkUnderRules(std::string_view bytes, const std::string& path, std::size_t blockBytes,
                     const shell::TableRules& rules) {
    const auto table = attempt([&] { return shell::parseNumericTable(bytes, path, rules); });
    if (blockBytes != 0)
        requireSame(attempt([&] { return shell::loadNumericTable(path, rules, blockBytes); }),
                    table, "the file read in small blocks");
    const tobu::test::ModelOutcome expected = tobu::test::modelRecordFile(bytes, rules);
    if (expected.error) {
        require(!table.ok(), "the load succeeds where the rules call for a failure");
        require(table.error == *expected.error,
                "the load fails with another kind: " + table.detail);
        if (expected.errorLine != 0)
            require(table.detail.find("line " + std::to_string(expected.errorLine) + " of") !=
                        std::string::npos,
                    "the load names another line: " + table.detail);
        return;
    }
    require(table.ok(), "the load fails where the rules allow it: " + table.detail);
    checkTable(*table.value, *expected.table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tobu::fuzz::InputFile input;
    if (size < 4)
        return 0;
    // The first three bytes pick small capacities: 1 to 64 items, up to 15 rows and columns
    // (0: no limit of its own), 16-bit counters or not, an empty file an error or not; the
    // fourth a block size, 1 to 256, for reading under the small rules and the contour
    // plotter's.
    const shell::TableRules small{
        1 + data[0] % 64u, (data[0] & 0x80u) != 0, data[1] % 16u,
        data[2] % 16u,     (data[1] & 0x80u) != 0,
    };
    const std::size_t blockBytes = 1 + std::size_t{data[3]};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::string& path = input.holding(data + 4, size - 4);

    checkUnderRules(bytes, path, blockBytes, small);
    checkUnderRules(bytes, path, blockBytes, shell::contourTableRules());
    checkUnderRules(bytes, path, 0, shell::rmaTableRules());
    checkUnderRules(bytes, path, 0, shell::uniaxialTableRules());
    checkUnderRules(bytes, path, 0, shell::triaxialTableRules());

    // The first bytes of the input, up to the block size, with the rest behind them in memory
    // (as a read's buffer holds the start of the next line): they read as the same bytes held
    // alone, in a buffer of their size, where any read past them is the sanitizer's finding.
    const std::string_view prefix = bytes.substr(0, std::min(bytes.size(), blockBytes));
    const std::vector<char> alone(prefix.begin(), prefix.end());
    for (const shell::TableRules& rules : {small, shell::contourTableRules()})
        requireSame(attempt([&] { return shell::parseNumericTable(prefix, path, rules); }),
                    attempt([&] {
                        return shell::parseNumericTable(
                            std::string_view(alone.data(), alone.size()), path, rules);
                    }),
                    "the first bytes followed by more");
    return 0;
}
