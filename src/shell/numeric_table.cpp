#include "shell/numeric_table.h"

#include "shell/checked_math.h"
#include "shell/item_scan.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cstring>
#include <string.h> // memrchr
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

namespace {

// Reads are this size unless a line is longer: small enough to stay in the processor's
// cache while it is parsed, large enough that the calls cost nothing.
constexpr std::size_t defaultBlockBytes = 256 * 1024;

// Counts and keeps the items of a file given piece by piece, each piece ending at a line
// end (or at the end of the file). A line end is where nothing of the item rules carries
// over, so a file read in pieces gives what it gives read whole.
class TableScanner {
public:
    TableScanner(const std::string& path, const TableRules& rules, std::size_t expectedBytes)
        : path_(path), rules_(rules),
          limit_(rules.sixteenBitCounters ? std::min(rules.itemCapacity, sixteenBitLimit)
                                          : rules.itemCapacity) {
        // Every item takes at least two bytes but for empty ones between commas: half the
        // file's size is room enough for any ordinary file. Room not written to costs no
        // memory.
        items_.reserve(std::min(expectedBytes / 2 + 1, limit_));
    }

    void scan(std::string_view piece);
    // lastLineUnended: the file's last byte is neither CR nor LF, so its last line counts
    // without a line end.
    NumericTable finish(bool lastLineUnended);

private:
    const std::string& path_;
    const TableRules& rules_;
    const std::size_t limit_;
    std::vector<float> items_;
    std::size_t lineEnds_ = 0;
};

void TableScanner::scan(std::string_view piece) {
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
            if (rules_.sixteenBitCounters && limit_ == sixteenBitLimit)
                throw RunTimeError(ErrorKind::Overflow,
                                   "the file " + path_ + " holds more than " + count(limit_) +
                                       " items, more than the item counter holds");
            throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                               "the file " + path_ + " holds more than " + count(limit_) +
                                   " items, more than the tool holds");
        }
        const item_scan::ParsedItem item = item_scan::parseItem(p, end);
        if (item.kind == item_scan::ItemValue::TooLarge)
            throw RunTimeError(ErrorKind::Overflow,
                               "item " + count(items.size() + 1) + " of the file " + path_ + " (" +
                                   item_scan::quoteItem(p, item.end) + ") does not fit a Single");
        items.push_back(item.value);
        p = item_scan::skipBlanksAndComma(item.end, end);
    }
    items_ = std::move(items);
    lineEnds_ = lineEnds;
}

NumericTable TableScanner::finish(bool lastLineUnended) {
    const std::size_t lines = lineEnds_ + (lastLineUnended ? 1 : 0);
    if (rules_.sixteenBitCounters && lines > sixteenBitLimit)
        throw RunTimeError(ErrorKind::Overflow, "the file " + path_ + " has " + count(lines) +
                                                    " lines, more than the line counter holds");
    if (lines == 0)
        throw RunTimeError(ErrorKind::Overflow,
                           "the file " + path_ + " is empty: its items per line are 0/0");

    NumericTable table(std::move(items_), lines);
    if (rules_.columnCapacity != 0 && table.columns() > rules_.columnCapacity)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file " + path_ + " has " + count(table.columns()) +
                               " items per line; the tool holds " + count(rules_.columnCapacity) +
                               " columns");
    if (rules_.rowCapacity != 0 && lines > rules_.rowCapacity)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           "the file " + path_ + " has " + count(lines) +
                               " lines; the tool holds " + count(rules_.rowCapacity) + " rows");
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

NumericTable loadInBlocks(InputFile& file, const std::string& path, const TableRules& rules,
                          std::size_t blockBytes) {
    const std::size_t size = file.sizeWhenOpened();
    TableScanner scanner(path, rules, size);
    // The bytes of an unfinished line wait at the front of the buffer for the rest of it. A
    // file smaller than a block gets a buffer of its size and one byte more, so that its whole
    // text and the end of the file come in two reads.
    const std::size_t bufferBytes = size > 0 && size < blockBytes ? size + 1 : blockBytes;
    std::vector<char> buffer(std::max<std::size_t>(bufferBytes, 1));
    std::size_t filled = 0;
    char lastByte = '\n';
    for (;;) {
        if (filled == buffer.size())
            buffer.resize(2 * buffer.size()); // a line longer than the buffer
        const std::size_t got = file.read(buffer.data() + filled, buffer.size() - filled);
        if (got == 0)
            break;
        filled += got;
        lastByte = buffer[filled - 1];
        const std::size_t complete = completeLines(buffer.data(), filled);
        if (complete == 0)
            continue;
        scanner.scan(std::string_view(buffer.data(), complete));
        std::memmove(buffer.data(), buffer.data() + complete, filled - complete);
        filled -= complete;
    }
    scanner.scan(std::string_view(buffer.data(), filled));
    return scanner.finish(!isLineEnd(lastByte));
}

} // namespace

NumericTable loadNumericTable(const std::string& path, const TableRules& rules) {
    return loadNumericTable(path, rules, defaultBlockBytes);
}

NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules) {
    return loadInBlocks(file, path, rules, defaultBlockBytes);
}

NumericTable loadNumericTable(const std::string& path, const TableRules& rules,
                              std::size_t blockBytes) {
    InputFile file(path);
    return loadInBlocks(file, path, rules, blockBytes);
}

NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules) {
    TableScanner scanner(path, rules, bytes.size());
    scanner.scan(bytes);
    return scanner.finish(!bytes.empty() && !isLineEnd(bytes.back()));
}

} // namespace tobu::shell
