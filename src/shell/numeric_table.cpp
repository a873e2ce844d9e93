#include "shell/numeric_table.h"

#include "shell/checked_math.h"
#include "shell/item_scan.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tobu::shell {

namespace {

// The last value a 16-bit counter holds: the next item or line overflows it.
constexpr std::size_t sixteenBitLimit = 32767;

// n / m rounded to the nearest whole number, halves to the even one, in exact integers.
std::size_t roundedQuotient(std::size_t n, std::size_t m) {
    const std::size_t quotient = n / m;
    const std::size_t twiceRemainder = 2 * (n % m);
    if (twiceRemainder > m || (twiceRemainder == m && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

std::string count(std::size_t n) {
    return std::to_string(n);
}

} // namespace

TableRules contourTableRules() {
    return {10'000'000, false, 1'000'000, 50};
}
TableRules rmaTableRules() {
    return {200'000, true, 10'000, 200};
}
TableRules uniaxialTableRules() {
    return {10'000'000, false, 99'999, 0};
}

NumericTable::NumericTable(std::vector<float> items, std::size_t lineCount)
    : items_(std::move(items)), lineCount_(lineCount),
      columns_(lineCount == 0 ? 0 : roundedQuotient(items_.size(), lineCount)) {}

double NumericTable::itemsPerLine() const {
    return checkedDivide(static_cast<double>(items_.size()), static_cast<double>(lineCount_),
                         "the items per line");
}

std::size_t NumericTable::columns() const {
    return columns_;
}

float NumericTable::cell(std::size_t row, std::size_t column) const {
    if (row < 1 || row > lineCount_ || column < 1 || column > columns_)
        return 0.0f;
    return item(column + columns_ * (row - 1));
}

NumericTable loadNumericTable(const std::string& path, const TableRules& rules) {
    return parseNumericTable(readWholeFile(path), path, rules);
}

NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules) {

    const std::size_t limit = rules.sixteenBitCounters
                                  ? std::min(rules.itemCapacity, sixteenBitLimit)
                                  : rules.itemCapacity;
    std::vector<float> items;
    // Every item takes at least two bytes but for empty ones between commas: half the
    // file's size is room enough for any ordinary file.
    items.reserve(std::min(bytes.size() / 2 + 1, limit));

    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::size_t lineEnds = 0;
    for (;;) {
        p = item_scan::skipBlanksAndLineEnds(p, end, lineEnds);
        if (p == end)
            break;
        if (items.size() == limit) {
            if (rules.sixteenBitCounters && limit == sixteenBitLimit)
                throw RunTimeError(ErrorKind::Overflow,
                                   "the file " + path + " holds more than " + count(limit) +
                                       " items, more than the item counter holds");
            throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                               "the file " + path + " holds more than " + count(limit) +
                                   " items, more than the tool holds");
        }
        const item_scan::ParsedItem item = item_scan::parseItem(p, end);
        if (item.kind == item_scan::ItemValue::TooLarge)
            throw RunTimeError(ErrorKind::Overflow,
                               "item " + count(items.size() + 1) + " of the file " + path + " (" +
                                   item_scan::quoteItem(p, item.end) + ") does not fit a Single");
        items.push_back(item.value);
        p = item_scan::skipBlanksAndComma(item.end, end);
    }
    // Every line end has been counted on the way; a last line without one counts too.
    const std::size_t lines =
        lineEnds + (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' ? 1 : 0);

    if (rules.sixteenBitCounters && lines > sixteenBitLimit)
        throw RunTimeError(ErrorKind::Overflow, "the file " + path + " has " + count(lines) +
                                                    " lines, more than the line counter holds");
    if (lines == 0)
        throw RunTimeError(ErrorKind::Overflow,
                           "the file " + path + " is empty: its items per line are 0/0");

    NumericTable table(std::move(items), lines);
    if (rules.columnCapacity != 0 && table.columns() > rules.columnCapacity)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file " + path + " has " + count(table.columns()) +
                               " items per line; the tool holds " + count(rules.columnCapacity) +
                               " columns");
    if (rules.rowCapacity != 0 && lines > rules.rowCapacity)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file " + path + " has " + count(lines) + " lines; the tool holds " +
                               count(rules.rowCapacity) + " rows");
    return table;
}

} // namespace tobu::shell
