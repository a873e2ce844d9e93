#pragma once
// The numeric-table loader: all items of a file, folded into rows by index arithmetic.
// Memory is in proportion to the file, never to a tool's capacity.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::shell {

class InputFile;

struct TableRules {
    std::size_t itemCapacity;   // more items: subscript out of range
    bool sixteenBitCounters;    // the 32,768th item or line: overflow
    std::size_t rowCapacity;    // 0 for no limit of its own; more rows: subscript out of range
    std::size_t columnCapacity; // 0 for no limit of its own; more columns: subscript out of range
};

// The three tools' rules.
TableRules contourTableRules();  // 10,000,000 items, 1,000,000 rows, 50 columns
TableRules rmaTableRules();      // 200,000 items, 16-bit counters, 10,000 rows, 200 columns
TableRules uniaxialTableRules(); // 10,000,000 items, 99,999 rows, columns by its own index rule

class NumericTable {
public:
    NumericTable() = default;
    NumericTable(std::vector<float> items, std::size_t lineCount);

    std::size_t itemCount() const { return items_.size(); }
    std::size_t lineCount() const { return lineCount_; }

    // item k, numbered from 1; any k outside 1..itemCount reads 0.
    float item(std::size_t k) const { return k >= 1 && k <= items_.size() ? items_[k - 1] : 0.0f; }

    // Items per line, unrounded. Overflow for an empty file (0 ÷ 0); division by zero for
    // items without lines, which no file gives.
    double itemsPerLine() const;
    // Items per line rounded half to even: the column count of the folded table; 0 when
    // there are no lines or no items (a file of blank lines folds into rows of zeros).
    std::size_t columns() const { return columns_; }

    // Row r (1..lineCount), column c (1..columns()) holds item c + columns()·(r − 1).
    // Column 0, columns past columns() and cells past the last item read 0.
    // Inline: a map reads three cells for each of a million rows.
    float cell(std::size_t row, std::size_t column) const {
        if (row < 1 || row > lineCount_ || column < 1 || column > columns_)
            return 0.0f;
        return item(column + columns_ * (row - 1));
    }

    const std::vector<float>& items() const { return items_; }

private:
    std::vector<float> items_;
    std::size_t lineCount_ = 0;
    std::size_t columns_ = 0;
};

// Reads the file once, counts items and lines in the same pass, and checks the rules: the
// file errors of InputFile; then, at the first item that breaks one, an item too large for
// a Single (overflow) or more items than the capacity (subscript out of range) or, with
// 16-bit counters, a 32,768th item (overflow); then a 32,768th line with 16-bit counters
// (overflow); an empty file (overflow, 0 ÷ 0 items per line); more columns or rows than the
// capacities (subscript out of range). Each detail names the path and the count.
//
// The file is read in blocks of complete lines and never held whole: the memory it takes
// is the items, four bytes each.
NumericTable loadNumericTable(const std::string& path, const TableRules& rules);

// The same from a file the caller has opened already, and so has had the opening's errors
// (the contour plotter opens its file before it reads the fields the load needs). The file
// is read from where it stands.
NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules);

// The same with reads of blockBytes (more for a longer line): lets tests put the ends of
// reads anywhere in a file.
NumericTable loadNumericTable(const std::string& path, const TableRules& rules,
                              std::size_t blockBytes);

// The same for bytes already in memory: path only names the file in an error.
NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules);

} // namespace tobu::shell
