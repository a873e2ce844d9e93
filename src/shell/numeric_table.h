#pragma once
// The numeric-table loader: the lines of numbers of a record file, one row each, under the
// rules of record_file.h (header lines and blank lines skipped, every row as wide as the
// first, an incomplete last line dropped). Memory is in proportion to the file, never to a
// tool's capacity.

#include "shell/large_pages.h"
#include "shell/record_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::shell {

class InputFile;

struct TableRules {
    std::size_t itemCapacity;    // more items: subscript out of range
    bool sixteenBitCounters;     // the 32,768th item: overflow
    std::size_t rowCapacity;     // 0 for no limit of its own; more rows: subscript out of range
    std::size_t columnCapacity;  // 0 for no limit of its own; more columns: subscript out of range
    bool emptyIsOverflow = true; // a file without a number: overflow (0/0 items per line)
    // 0 to read the whole file; else reading stops at the end of the first line of numbers
    // that brings the items to this many: a tool that holds fewer says so itself, and needs
    // no more of the file to say it.
    std::size_t itemsUsed = 0;
};

// The four tools' rules.
TableRules contourTableRules();  // 10,000,000 items, 1,000,000 rows, 50 columns
TableRules rmaTableRules();      // 200,000 items, 16-bit counters, 10,000 rows, 200 columns
TableRules uniaxialTableRules(); // 10,000,000 items, 99,999 rows
TableRules triaxialTableRules(); // 10,000,000 items; an empty file is no error

class NumericTable {
public:
    NumericTable() = default;
    // items row after row: items.size() is a multiple of lineCount.
    NumericTable(LargeArray<float> items, std::size_t lineCount, SkippedLines skipped = {},
                 std::size_t firstLine = 0);

    std::size_t itemCount() const { return items_.size(); }
    // The lines of numbers: the rows of the table.
    std::size_t lineCount() const { return lineCount_; }
    // The items of every line; 0 for a table without lines.
    std::size_t columns() const { return columns_; }

    // item k, numbered from 1; any k outside 1..itemCount reads 0.
    float item(std::size_t k) const { return k >= 1 && k <= items_.size() ? items_[k - 1] : 0.0f; }

    // Row r (1..lineCount), column c (1..columns()) holds item c + columns()·(r − 1).
    // Column 0, columns past columns() and rows outside the table read 0.
    // Inline: a map reads three cells for each of a million rows.
    float cell(std::size_t row, std::size_t column) const {
        if (row < 1 || row > lineCount_ || column < 1 || column > columns_)
            return 0.0f;
        return items_[column - 1 + columns_ * (row - 1)];
    }

    std::span<const float> items() const { return items_; }
    // The header lines and the incomplete last line the load skipped.
    const SkippedLines& skipped() const { return skipped_; }
    // The number in the file (from 1) of the first line of numbers; 0 when not known.
    std::size_t firstLine() const { return firstLine_; }

private:
    LargeArray<float> items_;
    std::size_t lineCount_ = 0;
    std::size_t columns_ = 0;
    SkippedLines skipped_;
    std::size_t firstLine_ = 0;
};

// Reads the file once and checks, in reading order, at the first item or line that breaks
// one: the file errors of InputFile; UTF-16 text (type mismatch); an item too large for a
// Single (overflow) or more items than the capacity (subscript out of range) or, with
// 16-bit counters, a 32,768th item (overflow); a line of numbers that holds a word, one
// that holds more items than the first, or a shorter one that is not the last, and decimal
// commas (type mismatch, naming the line); then, at the end, a file whose lines all hold
// words (type mismatch); a file without a number (overflow, 0 ÷ 0 items per line, where the
// rules say so); more columns or rows than the capacities (subscript out of range). Without
// 16-bit counters these two are raised as soon as the file passes them, at the end of the
// first line of numbers or of the first line too many, and the rest of the file is not
// read. Each detail names the path, and the line and the counts where there are some.
//
// The file is read in blocks of complete lines and never held whole: the memory it takes
// is the items, four bytes each, and one line, which may hold up to maxLineBytes
// (numeric_file.h): a longer line is subscript out of range naming it, raised as soon as
// that much of it is read. A failed allocation raises out of memory naming the file.
NumericTable loadNumericTable(const std::string& path, const TableRules& rules);

// The same from a file the caller has opened already, and so has had the opening's errors
// (the contour plotter opens its file before it reads the fields the load needs). The file
// is read from where it stands.
NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules);

// The same with reads of blockBytes (more for a longer line): lets tests put the ends of
// reads anywhere in a file.
NumericTable loadNumericTable(const std::string& path, const TableRules& rules,
                              std::size_t blockBytes);
NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules,
                              std::size_t blockBytes);

// The same for bytes already in memory: path only names the file in an error.
NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules);

} // namespace tobu::shell
