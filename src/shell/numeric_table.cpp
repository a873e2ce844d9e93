#include "shell/numeric_table.h"

#include "shell/item_scan.h"
#include "shell/large_pages.h"
#include "shell/line_shape.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string.h> // memrchr
#include <string>
#include <utility>

namespace tobu::shell {

namespace {

// The last value a 16-bit counter holds: the next item overflows it. (Every line of the
// table holds an item, so a 16-bit line counter could only overflow after the item counter.)
constexpr std::size_t sixteenBitLimit = 32767;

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
TableRules triaxialTableRules() {
    return {10'000'000, false, 0, 0, false};
}

NumericTable::NumericTable(LargeArray<float> items, std::size_t lineCount, SkippedLines skipped,
                           std::size_t firstLine)
    : items_(std::move(items)), lineCount_(lineCount),
      columns_(lineCount == 0 ? 0 : items_.size() / lineCount), skipped_(std::move(skipped)),
      firstLine_(firstLine) {}

namespace {

using item_scan::ItemValue;
using item_scan::ParsedItem;

// Reads are this size unless a line is longer: small enough to stay in the processor's
// cache while it is parsed, large enough that the calls cost nothing.
constexpr std::size_t defaultBlockBytes = 256 * 1024;

// What the start of a file is judged on (a byte-order mark, UTF-16).
constexpr std::size_t startBytes = 64;

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

const char* skipBlanks(const char* p, const char* end) {
    while (p != end && item_scan::isBlank(*p))
        ++p;
    return p;
}

// The CR or LF that ends the line at p, or end.
const char* lineEndFrom(const char* p, const char* end) {
    while (p != end && !isLineEnd(*p))
        ++p;
    return p;
}

// Past the line end at p: LF, CR LF, CR CR LF (a file whose line ends were converted twice)
// or a lone CR.
const char* pastLineEnd(const char* p, const char* end) {
    if (*p == '\r' && p + 1 != end) {
        if (p[1] == '\n')
            return p + 2;
        if (p[1] == '\r' && p + 2 != end && p[2] == '\n')
            return p + 3;
    }
    return p + 1;
}

std::string_view between(const char* begin, const char* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

// Counts and keeps the items of a file given piece by piece, each piece ending at a line
// end (or at the end of the file). A line end is where nothing of the rules carries over
// but the counts, so a file read in pieces gives what it gives read whole.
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

    // The first bytes of the file (startBytes of them, or all it has): how many to skip.
    std::size_t start(std::string_view firstBytes) { return checkFileStart(firstBytes, path_); }
    void scan(std::string_view piece);
    // The tool's items are all read: the rest of the file is not needed.
    bool stopped() const { return stopped_; }
    NumericTable finish();
    // The number of the line that the next piece starts, from 1.
    std::size_t nextLine() const { return lineEnds_ + 1; }

private:
    // A line that may only be the last: it holds fewer items than the others, or it was cut
    // inside its last item, which is then a word. Any item after it makes it an error.
    struct Suspect {
        std::size_t line;
        std::size_t items;     // a cut last item included
        std::size_t itemStart; // where its items begin among the items read
        std::string word;      // the cut last item; empty for a short line
        std::string text;      // the line, for the error
    };

    [[gnu::noinline]] const char* scanLeadingLine(const char* p, const char* end);
    // Whether learning a shape paid: the line after it matched.
    void shapeLearnt(bool paid) {
        shapeFailures_ = paid ? 0 : std::min(shapeFailures_ + 1, 6u);
        linesBeforeLearning_ = (std::size_t{1} << shapeFailures_) - 1;
    }
    template <item_scan::Ends ends> void scanRecords(const char* p, const char* end);
    // Appends the items the loop has gathered.
    [[gnu::noinline]] void keep(const float* first, const float* last) {
        items_.insert(items_.end(), first, last);
    }

    // The slow paths of scanRecords, each for a line or an item out of the ordinary; kept
    // out of its loop, so that the loop stays small.
    [[gnu::noinline]] const char* atLimit(const char* p, const char* end, std::size_t line);
    [[gnu::noinline]] const char* notANumber(std::size_t lineStart, const char* lineBegin,
                                             const char* p, const char* wordEnd, const char* end,
                                             std::size_t line);
    [[gnu::noinline]] void unevenLineEnd(std::size_t items, std::size_t lineStart, std::size_t line,
                                         std::string_view text);
    [[noreturn]] void tooLarge(std::size_t itemInLine, std::size_t line, const char* p,
                               const char* itemEnd) const;
    [[noreturn]] void overCapacity() const;

    // Whether more columns or rows than the tool holds are refused where the file passes the
    // capacity. With 16-bit counters the reading stops at the 32,768th item anyway, and a
    // file past the counters is an overflow even when it is wider or longer than the table,
    // so the table's capacities are checked at the end.
    bool refusesEarly() const { return !rules_.sixteenBitCounters; }
    [[noreturn]] void tooWide() const;
    [[noreturn]] void tooLong(std::size_t lines) const;

    const std::string& path_;
    const TableRules& rules_;
    const std::size_t limit_;
    LargeArray<float> items_;
    std::size_t width_ = 0;           // the items of every line of numbers; 0 before the first
    std::size_t firstRecordLine_ = 0; // the first line of numbers, from 1
    std::size_t lineEnds_ = 0;        // line ends passed: the line being read is lineEnds_ + 1
    std::size_t headerLines_ = 0;
    std::string firstHeaderWord_;
    std::optional<Suspect> suspect_;
    std::size_t endMarkLine_ = 0; // the line of an end-of-file mark; 0 before one
    bool stopped_ = false;
    // The shape of an ordinary line the loop read, for reading the lines after it whole. A
    // file whose lines keep changing shape would learn one at every line for nothing: each
    // time a line gives no shape, or the line after it does not match the one it gave, the
    // loop lets twice as many lines pass (up to 63) before it learns again.
    LineShape shape_;
    bool shapeUntried_ = false; // learnt from the last line, not yet tried on the next
    unsigned shapeFailures_ = 0;
    std::size_t linesBeforeLearning_ = 0;
};

void TableScanner::scan(std::string_view piece) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    while (width_ == 0 && p != end)
        p = scanLeadingLine(p, end);
    if (p == end || stopped_)
        return;
    if (isLineEnd(end[-1]))
        scanRecords<item_scan::Ends::AtLineEnd>(p, end);
    else
        scanRecords<item_scan::Ends::Checked>(p, end);
}

// One line before the first line of numbers: blank, a header line (it holds a word), or
// the first line of numbers, which sets the width of the table.
const char* TableScanner::scanLeadingLine(const char* p, const char* const end) {
    const char* const lineEnd = lineEndFrom(p, end);
    const std::string_view text = between(p, lineEnd);
    const std::size_t line = lineEnds_ + 1;
    std::size_t items = 0;
    std::string_view word;
    for (const char* q = skipBlanks(p, lineEnd); q != lineEnd && word.empty();) {
        const ParsedItem item = item_scan::parseItem(q, lineEnd);
        if (item.kind == ItemValue::NotNumber && item.end != q)
            word = between(q, item.end);
        ++items;
        q = skipBlanks(item_scan::skipBlanksAndComma(item.end, lineEnd), lineEnd);
    }
    if (items > 0 && writesDecimalCommas(text))
        throw decimalCommas(path_, line, text);
    if (!word.empty()) {
        if (headerLines_++ == 0)
            firstHeaderWord_ = std::string(word);
    } else if (items > 0) {
        // Each item checked as scanRecords checks it.
        const std::size_t lineStart = items_.size();
        for (const char* q = skipBlanks(p, lineEnd); q != lineEnd;) {
            if (items_.size() == limit_)
                overCapacity();
            const ParsedItem item = item_scan::parseItem(q, lineEnd);
            if (item.kind == ItemValue::TooLarge)
                tooLarge(items_.size() - lineStart + 1, line, q, item.end);
            items_.push_back(item.value);
            q = skipBlanks(item_scan::skipBlanksAndComma(item.end, lineEnd), lineEnd);
        }
        width_ = items;
        firstRecordLine_ = line;
        if (refusesEarly() && rules_.columnCapacity != 0 && width_ > rules_.columnCapacity)
            tooWide();
    }
    if (lineEnd == end)
        return end;
    ++lineEnds_;
    return pastLineEnd(lineEnd, end);
}

// The lines of numbers after the first: the loop every item of a large file goes through.
// Anything out of the ordinary leaves it for a slow path: an item that is not a number, a
// line of another width, and any item after a suspect line or an end-of-file mark, which
// lowers the limit so that the next item reaches atLimit.
template <item_scan::Ends ends>
void TableScanner::scanRecords(const char* p, const char* const end) {
    using item_scan::Blank;
    using item_scan::Comma;
    using item_scan::LineFeed;
    // The items go to a small array first, written through a pointer the loop keeps in a
    // register, and from there to items_ a few thousand at a time.
    constexpr std::size_t chunkItems = 2048;
    float chunk[chunkItems];
    float* out = chunk;
    // Locals, so that the loop keeps them in registers; count is the items read in all.
    std::size_t count = items_.size();
    std::size_t lineEnds = lineEnds_;
    const std::size_t width = width_;
    std::size_t limit = suspect_ || endMarkLine_ != 0 ? count : limit_;
    // Where out next needs a look: the array full, or the limit reached.
    float* stopAt = nullptr;
    const auto watchOut = [&] {
        stopAt = out + std::min(static_cast<std::size_t>(chunk + chunkItems - out), limit - count);
    };
    watchOut();
    const auto keepChunk = [&] {
        keep(chunk, out);
        out = chunk;
        watchOut();
    };
    std::size_t lineStart = count;
    const char* lineBegin = p;
    // A whole line that takes the items to watchItems is one row too many (past rowItems), or
    // the end of what the tool reads (stopItems).
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    const std::size_t rowItems =
        refusesEarly() && rules_.rowCapacity != 0 ? rules_.rowCapacity * width : none;
    const std::size_t stopItems = rules_.itemsUsed != 0 ? rules_.itemsUsed : none;
    const std::size_t watchItems = std::min(rowItems == none ? none : rowItems + 1, stopItems);
    // The class of the byte at p, carried from one step to the next so that each byte is
    // classed once; the end of the bytes classes as a line end.
    const auto classAt = [end](const char* at) {
        return item_scan::before<ends>(at, end) ? item_scan::classOf(*at)
                                                : static_cast<unsigned char>(LineFeed);
    };
    // Lines of the learnt shape go whole, as long as they fit the array and stay below the
    // limit and the items a line end watches for.
    const auto readShapedLines = [&] {
        if (!shape_.known() || count >= watchItems)
            return;
        const std::size_t room =
            std::min(static_cast<std::size_t>(stopAt - out), watchItems - count - 1);
        if (room < width || end - p < static_cast<std::ptrdiff_t>(LineShape::bytesNeeded))
            return;
        const std::size_t lines = shape_.readLines(p, end, out, room / width);
        if (std::exchange(shapeUntried_, false))
            shapeLearnt(lines != 0);
        if (lines == 0)
            return;
        p += lines * shape_.lineBytes();
        out += lines * width;
        count += lines * width;
        lineEnds += lines;
        lineStart = count;
        lineBegin = p;
    };
    // After a line of width items, read item by item.
    const auto learnShape = [&](const char* lineEnd) {
        if (linesBeforeLearning_ != 0)
            --linesBeforeLearning_;
        else if (shape_.learn(lineBegin, lineEnd, width))
            shapeUntried_ = true;
        else
            shapeLearnt(false);
    };
    readShapedLines();
    unsigned char k = classAt(p);
    for (;;) {
        while (k == Blank)
            k = classAt(++p);
        if (k >= LineFeed) {
            if (const std::size_t n = count - lineStart; n != width) {
                if (n != 0) {
                    unevenLineEnd(n, lineStart, lineEnds + 1, between(lineBegin, p));
                    limit = count;
                    watchOut();
                }
            } else if (count >= watchItems) {
                if (count > rowItems)
                    tooLong(0);
                stopped_ = true;
                break;
            }
            if (ends == item_scan::Ends::Checked && p == end)
                break;
            p = pastLineEnd(p, end);
            if (count - lineStart == width)
                learnShape(p);
            ++lineEnds;
            lineStart = count;
            lineBegin = p;
            if (ends == item_scan::Ends::AtLineEnd && p == end)
                break;
            readShapedLines();
            k = classAt(p);
            continue;
        }
        if (out == stopAt) {
            keepChunk();
            if (count == limit) {
                p = atLimit(p, end, lineEnds + 1);
                k = classAt(p);
                continue;
            }
        }
        const ParsedItem item = item_scan::parseItem<ends>(p, end);
        if (item.kind != ItemValue::Number) {
            if (item.kind == ItemValue::TooLarge)
                tooLarge(count - lineStart + 1, lineEnds + 1, p, item.end);
            if (item.end != p) {
                keepChunk();
                p = notANumber(lineStart, lineBegin, p, item.end, end, lineEnds + 1);
                count = items_.size();
                limit = count;
                watchOut();
                k = classAt(p);
                continue;
            }
        }
        *out++ = item.value;
        ++count;
        // The delimiter: blanks, then at most one comma.
        p = item.end;
        k = classAt(p);
        while (k == Blank)
            k = classAt(++p);
        if (k == Comma)
            k = classAt(++p);
    }
    keep(chunk, out);
    lineEnds_ = lineEnds;
}

// An item where the limit stands: end-of-file marks pass; any other item is an error:
// after an end-of-file mark, after a suspect line, or past the capacity.
const char* TableScanner::atLimit(const char* p, const char* end, std::size_t line) {
    const char* itemEnd = item_scan::itemEnd(p, end);
    if (p != itemEnd && std::all_of(p, itemEnd, [](char c) { return c == endOfFileMark; })) {
        if (endMarkLine_ == 0)
            endMarkLine_ = line;
        return item_scan::skipBlanksAndComma(itemEnd, end);
    }
    if (endMarkLine_ != 0)
        throw itemAfterEndOfFileMark(path_, line, endMarkLine_);
    if (suspect_) {
        if (!suspect_->word.empty())
            throw wordAfterRecords(path_, suspect_->line, suspect_->word, suspect_->text);
        throw unevenLine(path_, suspect_->line, suspect_->items, width_, firstRecordLine_,
                         suspect_->text);
    }
    overCapacity();
}

// An item that is not a number (wordEnd > p): an end-of-file mark, alone or right after
// the last number of the file; the last item of the last line, cut short; or an error.
const char* TableScanner::notANumber(std::size_t lineStart, const char* lineBegin, const char* p,
                                     const char* wordEnd, const char* end, std::size_t line) {
    const char* mark = wordEnd;
    while (mark != p && mark[-1] == endOfFileMark)
        --mark;
    if (mark != wordEnd) {
        const ParsedItem number =
            mark != p ? item_scan::parseItem(p, mark) : ParsedItem{0.0f, p, ItemValue::Number};
        if (number.end == mark && number.kind == ItemValue::TooLarge)
            tooLarge(items_.size() - lineStart + 1, line, p, mark);
        if (number.end == mark && number.kind == ItemValue::Number) {
            if (mark != p)
                items_.push_back(number.value);
            endMarkLine_ = line;
            return item_scan::skipBlanksAndComma(wordEnd, end);
        }
    }
    const char* next = skipBlanks(item_scan::skipBlanksAndComma(wordEnd, end), end);
    const std::size_t lineItems = items_.size() - lineStart + 1;
    const std::string_view text = between(lineBegin, lineEndFrom(p, end));
    const std::string_view word = between(p, wordEnd);
    if ((next != end && !isLineEnd(*next)) || lineItems > width_)
        throw wordAfterRecords(path_, line, word, text);
    suspect_ = Suspect{line, lineItems, lineStart, std::string(word), std::string(text)};
    return next;
}

// A line end after items other than the width: a longer line is an error at once; a
// shorter one is suspect until the end of the file.
void TableScanner::unevenLineEnd(std::size_t items, std::size_t lineStart, std::size_t line,
                                 std::string_view text) {
    if (suspect_ && suspect_->line == line)
        return; // its cut last item made it suspect already
    if (items > width_)
        throw unevenLine(path_, line, items, width_, firstRecordLine_, text);
    suspect_ = Suspect{line, items, lineStart, {}, std::string(text)};
}

void TableScanner::tooLarge(std::size_t itemInLine, std::size_t line, const char* p,
                            const char* itemEnd) const {
    throw RunTimeError(ErrorKind::Overflow, itemOfLine(path_, line, itemInLine) + " (" +
                                                item_scan::quoteItem(p, itemEnd) +
                                                ") does not fit a Single");
}

void TableScanner::tooWide() const {
    throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                       "the file " + path_ + " has " + count(width_) +
                           " items per line; the tool holds " + count(rules_.columnCapacity) +
                           " columns");
}

// lines: how many the file has, or 0 when it is refused at the first line too many.
void TableScanner::tooLong(std::size_t lines) const {
    throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                       "the file " + path_ + " has " +
                           (lines != 0 ? count(lines) : "more than " + count(rules_.rowCapacity)) +
                           " lines of numbers; the tool holds " + count(rules_.rowCapacity) +
                           " rows");
}

void TableScanner::overCapacity() const {
    if (rules_.sixteenBitCounters && limit_ == sixteenBitLimit)
        throw RunTimeError(ErrorKind::Overflow, "the file " + path_ + " holds more than " +
                                                    count(limit_) +
                                                    " items, more than the item counter holds");
    throw RunTimeError(ErrorKind::SubscriptOutOfRange, "the file " + path_ + " holds more than " +
                                                           count(limit_) +
                                                           " items, more than the tool holds");
}

NumericTable TableScanner::finish() {
    SkippedLines skipped{headerLines_, {}};
    if (suspect_) {
        items_.resize(suspect_->itemStart);
        skipped.incompleteLastLine = DroppedLine{suspect_->line, suspect_->items, width_};
    }
    if (width_ == 0) {
        if (headerLines_ > 0)
            throw noLineOfNumbers(path_, headerLines_, firstHeaderWord_);
        if (rules_.emptyIsOverflow)
            throw RunTimeError(
                ErrorKind::Overflow,
                "the file " + path_ +
                    " holds no number: with no line of numbers, its items per line are 0/0");
        return NumericTable({}, 0, skipped);
    }
    const std::size_t lines = items_.size() / width_;
    if (rules_.columnCapacity != 0 && width_ > rules_.columnCapacity)
        tooWide();
    if (rules_.rowCapacity != 0 && lines > rules_.rowCapacity)
        tooLong(lines);
    return NumericTable(std::move(items_), lines, skipped, firstRecordLine_);
}

// How much of the filled buffer ends at a line end that nothing after it can extend: just
// past the last LF, or past the last CR whose next byte is here and is neither LF nor CR
// (a CR CR LF is one line end). 0 when there is none.
std::size_t completeLines(const char* buffer, std::size_t filled) {
    if (filled == 0)
        return 0; // empty bytes may come without a buffer, which memrchr must not be given
    if (const void* lf = ::memrchr(buffer, '\n', filled))
        return static_cast<std::size_t>(static_cast<const char*>(lf) - buffer) + 1;
    for (std::size_t i = filled; i-- > 1;)
        if (buffer[i - 1] == '\r' && buffer[i] != '\r')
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
    bool started = false;
    const auto start = [&] {
        const std::size_t skip = scanner.start(std::string_view(buffer.data(), filled));
        std::memmove(buffer.data(), buffer.data() + skip, filled - skip);
        filled -= skip;
        started = true;
    };
    for (;;) {
        if (filled > maxLineBytes)
            throw lineTooLong(path, scanner.nextLine()); // before it takes all memory
        if (filled == buffer.size())
            buffer.resize(2 * buffer.size()); // a line longer than the buffer
        const std::size_t got = file.read(buffer.data() + filled, buffer.size() - filled);
        if (got == 0)
            break;
        filled += got;
        if (!started) {
            if (filled < startBytes)
                continue;
            start();
        }
        const std::size_t complete = completeLines(buffer.data(), filled);
        if (complete == 0)
            continue;
        scanner.scan(std::string_view(buffer.data(), complete));
        if (scanner.stopped())
            return scanner.finish();
        std::memmove(buffer.data(), buffer.data() + complete, filled - complete);
        filled -= complete;
    }
    if (!started)
        start();
    scanner.scan(std::string_view(buffer.data(), filled));
    return scanner.finish();
}

} // namespace

NumericTable loadNumericTable(const std::string& path, const TableRules& rules) {
    return loadNumericTable(path, rules, defaultBlockBytes);
}

NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules) {
    return loadNumericTable(file, path, rules, defaultBlockBytes);
}

NumericTable loadNumericTable(const std::string& path, const TableRules& rules,
                              std::size_t blockBytes) {
    InputFile file(path);
    return loadNumericTable(file, path, rules, blockBytes);
}

NumericTable loadNumericTable(InputFile& file, const std::string& path, const TableRules& rules,
                              std::size_t blockBytes) {
    try {
        return loadInBlocks(file, path, rules, blockBytes);
    } catch (const std::bad_alloc&) {
        throw outOfMemoryReading(path);
    }
}

NumericTable parseNumericTable(std::string_view bytes, const std::string& path,
                               const TableRules& rules) {
    TableScanner scanner(path, rules, bytes.size());
    bytes.remove_prefix(scanner.start(bytes));
    // As a file is read: its complete lines, then the rest.
    const std::size_t complete = completeLines(bytes.data(), bytes.size());
    scanner.scan(bytes.substr(0, complete));
    if (!scanner.stopped())
        scanner.scan(bytes.substr(complete));
    return scanner.finish();
}

} // namespace tobu::shell
