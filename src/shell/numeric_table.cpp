#include "shell/numeric_table.h"

#include "shell/checked_math.h"
#include "shell/item_scan.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string.h> // memrchr
#include <string>
#include <system_error>
#include <thread>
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

namespace {

// Where a part of the file stopped short of its end: at an item too large for a Single, or
// at an item past the capacity. Numbered within the part, so that a part that does not
// start the file can tell it before the items in front of it are counted.
struct Stop {
    enum Kind { None, TooLarge, PastCapacity } kind = None;
    std::size_t item = 0; // the item's number within its part, from 1
    std::string text;     // the too-large item's text, as an error quotes it
};

// Counts and keeps the items of one part of a file, given piece by piece, each piece ending
// at a line end (or at the end of the file). A line end is where nothing of the item rules
// carries over, so a file read in pieces, or in two parts, gives what it gives read whole.
class PartScanner {
public:
    PartScanner(std::size_t limit, std::size_t expectedBytes) : limit_(limit) {
        // Every item takes at least two bytes but for empty ones between commas: half the
        // size is room enough for any ordinary file. Room not written to costs no memory.
        items_.reserve(std::min(expectedBytes / 2 + 1, limit));
    }

    // False once the part has stopped: nothing more is scanned.
    bool scan(std::string_view piece);

    std::vector<float>& items() { return items_; }
    std::size_t lineEnds() const { return lineEnds_; }
    const Stop& stop() const { return stop_; }

private:
    const std::size_t limit_;
    std::vector<float> items_;
    std::size_t lineEnds_ = 0;
    Stop stop_;
};

bool PartScanner::scan(std::string_view piece) {
    if (stop_.kind != Stop::None)
        return false;
    // Locals, so that the loop keeps them in registers.
    std::vector<float> items = std::move(items_);
    std::size_t lineEnds = lineEnds_;
    const char* p = piece.data();
    const char* const end = p + piece.size();
    for (;;) {
        p = item_scan::skipBlanksAndLineEnds(p, end, lineEnds);
        if (p == end)
            break;
        if (items.size() == limit_) {
            stop_ = {Stop::PastCapacity, items.size() + 1, {}};
            break;
        }
        const item_scan::ParsedItem item = item_scan::parseItem(p, end);
        if (item.kind == item_scan::ItemValue::TooLarge) {
            stop_ = {Stop::TooLarge, items.size() + 1, item_scan::quoteItem(p, item.end)};
            break;
        }
        items.push_back(item.value);
        p = item_scan::skipBlanksAndComma(item.end, end);
    }
    items_ = std::move(items);
    lineEnds_ = lineEnds;
    return stop_.kind == Stop::None;
}

// The item limit of the rules: the capacity, or what a 16-bit counter holds.
std::size_t itemLimit(const TableRules& rules) {
    return rules.sixteenBitCounters ? std::min(rules.itemCapacity, sixteenBitLimit)
                                    : rules.itemCapacity;
}

// The error of the first part that stopped, its items numbered from the start of the file:
// first is the number of items in front of the part.
[[noreturn]] void throwStop(const Stop& stop, std::size_t first, const std::string& path,
                            const TableRules& rules) {
    const std::size_t limit = itemLimit(rules);
    if (stop.kind == Stop::TooLarge && first + stop.item <= limit)
        throw RunTimeError(ErrorKind::Overflow, "item " + count(first + stop.item) +
                                                    " of the file " + path + " (" + stop.text +
                                                    ") does not fit a Single");
    if (rules.sixteenBitCounters && limit == sixteenBitLimit)
        throw RunTimeError(ErrorKind::Overflow, "the file " + path + " holds more than " +
                                                    count(limit) +
                                                    " items, more than the item counter holds");
    throw RunTimeError(ErrorKind::SubscriptOutOfRange, "the file " + path + " holds more than " +
                                                           count(limit) +
                                                           " items, more than the tool holds");
}

// The rules that need every item and line counted.
NumericTable finishTable(std::vector<float> items, std::size_t lines, const std::string& path,
                         const TableRules& rules) {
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

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// How much of the filled buffer ends at a line end that cannot be the first half of a
// CR LF pair: just past the last LF, or past the last CR whose next byte is here and is
// not an LF. 0 when there is none.
std::size_t completeLines(const char* buffer, std::size_t filled) {
    if (const void* lf = ::memrchr(buffer, '\n', filled))
        return static_cast<std::size_t>(static_cast<const char*>(lf) - buffer) + 1;
    // Lines ended by a lone CR: a CR with nothing after it yet may still be half a pair.
    for (std::size_t i = filled; i-- > 1;)
        if (buffer[i - 1] == '\r')
            return i;
    return 0;
}

// Scans the bytes the reader gives, in pieces of whole lines, until it gives no more or
// the part stops. read(buffer, size) gives up to size bytes, 0 at the end. Returns the
// last byte read, or none.
template <typename Read>
std::optional<char> scanPart(Read&& read, std::size_t blockBytes, PartScanner& scanner) {
    // The bytes of an unfinished line wait at the front of the buffer for the rest of it.
    std::vector<char> buffer(std::max<std::size_t>(blockBytes, 1));
    std::size_t filled = 0;
    std::optional<char> lastByte;
    for (;;) {
        if (filled == buffer.size())
            buffer.resize(2 * buffer.size()); // a line longer than the buffer
        const std::size_t got = read(buffer.data() + filled, buffer.size() - filled);
        if (got == 0)
            break;
        filled += got;
        lastByte = buffer[filled - 1];
        const std::size_t complete = completeLines(buffer.data(), filled);
        if (complete == 0)
            continue;
        if (!scanner.scan(std::string_view(buffer.data(), complete)))
            return lastByte;
        std::memmove(buffer.data(), buffer.data() + complete, filled - complete);
        filled -= complete;
    }
    scanner.scan(std::string_view(buffer.data(), filled));
    return lastByte;
}

// Where the second half of the file starts: just past the first LF from the middle on.
// 0 when there is none (a file of CR line ends is read in one part).
std::size_t secondHalfStart(InputFile& file, std::size_t size, std::size_t blockBytes) {
    std::vector<char> block(std::max<std::size_t>(blockBytes, 1));
    for (std::size_t at = size / 2;;) {
        const std::size_t got = file.readAt(at, block.data(), block.size());
        if (got == 0)
            return 0;
        if (const void* lf = std::memchr(block.data(), '\n', got))
            return at + static_cast<std::size_t>(static_cast<const char*>(lf) - block.data()) + 1;
        at += got;
    }
}

NumericTable loadInOnePart(InputFile& file, const std::string& path, const TableRules& rules,
                           const ReadPlan& plan) {
    PartScanner scanner(itemLimit(rules), file.sizeWhenOpened());
    const std::optional<char> last =
        scanPart([&file](char* into, std::size_t size) { return file.read(into, size); },
                 plan.blockBytes, scanner);
    if (scanner.stop().kind != Stop::None)
        throwStop(scanner.stop(), 0, path, rules);
    const std::size_t lines = scanner.lineEnds() + (last && !isLineEnd(*last) ? 1 : 0);
    return finishTable(std::move(scanner.items()), lines, path, rules);
}

// The first half on this thread and the second on another, each read by its own positioned
// reads; the handler still returns only when both are done.
NumericTable loadInTwoParts(InputFile& file, std::size_t split, const std::string& path,
                            const TableRules& rules, const ReadPlan& plan) {
    const std::size_t size = file.sizeWhenOpened();
    const std::size_t limit = itemLimit(rules);
    // The first part's items are the table's: room for the whole file, so that the second
    // part's are appended without moving them.
    PartScanner first(limit, size);
    PartScanner second(limit, size - split);
    std::optional<char> secondLast;
    std::exception_ptr secondFailure;
    std::thread worker;
    try {
        worker = std::thread([&] {
            try {
                std::size_t at = split;
                secondLast = scanPart(
                    [&](char* into, std::size_t want) {
                        const std::size_t got = file.readAt(at, into, want);
                        at += got;
                        return got;
                    },
                    plan.blockBytes, second);
            } catch (...) {
                secondFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: one part does it all, only slower.
        return loadInOnePart(file, path, rules, plan);
    }
    std::exception_ptr firstFailure;
    try {
        std::size_t at = 0;
        scanPart(
            [&](char* into, std::size_t want) {
                const std::size_t got = file.readAt(at, into, std::min(want, split - at));
                at += got;
                return got;
            },
            plan.blockBytes, first);
    } catch (...) {
        firstFailure = std::current_exception();
    }
    worker.join();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (first.stop().kind != Stop::None)
        throwStop(first.stop(), 0, path, rules);
    if (secondFailure)
        std::rethrow_exception(secondFailure);

    std::vector<float>& items = first.items();
    const std::size_t before = items.size();
    // The second part may stop at an item, or run past the capacity counted from the start
    // of the file; whichever comes first in the file is the error.
    const std::size_t seen = second.items().size() + (second.stop().kind != Stop::None ? 1 : 0);
    if (before + seen > limit) {
        Stop pastCapacity{Stop::PastCapacity, limit + 1 - before, {}};
        const bool tooLargeFirst =
            second.stop().kind == Stop::TooLarge && second.stop().item < pastCapacity.item;
        throwStop(tooLargeFirst ? second.stop() : pastCapacity, before, path, rules);
    }
    if (second.stop().kind != Stop::None)
        throwStop(second.stop(), before, path, rules);

    items.insert(items.end(), second.items().begin(), second.items().end());
    second.items() = {};
    // The first part ends with its LF; the last line counts unended by the file's last byte.
    const bool lastLineUnended = secondLast && !isLineEnd(*secondLast);
    const std::size_t lines = first.lineEnds() + second.lineEnds() + (lastLineUnended ? 1 : 0);
    return finishTable(std::move(items), lines, path, rules);
}

} // namespace

ReadPlan defaultReadPlan() {
    ReadPlan plan;
    if (std::thread::hardware_concurrency() < 2)
        plan.twoPartsFrom = std::numeric_limits<std::size_t>::max();
    return plan;
}

NumericTable loadNumericTable(const std::string& path, const TableRules& rules) {
    return loadNumericTable(path, rules, defaultReadPlan());
}

NumericTable loadNumericTable(const std::string& path, const TableRules& rules,
                              const ReadPlan& plan) {
    InputFile file(path);
    const std::size_t size = file.sizeWhenOpened();
    if (size > 0 && size >= plan.twoPartsFrom)
        if (const std::size_t split = secondHalfStart(file, size, plan.blockBytes);
            split > 0 && split < size)
            return loadInTwoParts(file, split, path, rules, plan);
    return loadInOnePart(file, path, rules, plan);
}

NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules) {
    PartScanner scanner(itemLimit(rules), bytes.size());
    if (!scanner.scan(bytes))
        throwStop(scanner.stop(), 0, path, rules);
    const std::size_t lines =
        scanner.lineEnds() + (!bytes.empty() && !isLineEnd(bytes.back()) ? 1 : 0);
    return finishTable(std::move(scanner.items()), lines, path, rules);
}

} // namespace tobu::shell
