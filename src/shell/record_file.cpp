/*
 * Holds the pieces of the record-file rules that the loader calls outside its per-item loop:
 * spotting a UTF-8 mark or refusing UTF-16 text at the start of a file, testing whether a line
 * writes decimal commas, and building the error and notice texts. The builders for a word line and
 * an uneven line first test the line's text with writesDecimalCommas. A comma-decimal export is
 * then named as such, not as a stray word or a wrong item count. Lines and items are numbered from
 * 1 in every text.
 */
#include "shell/record_file.h"

#include "shell/item_scan.h"

#include <algorithm>

namespace tobu::shell {

namespace {

using item_scan::isDigit;

// Wraps the text, as item_scan::quoteItem shows it, in double quotes.
std::string quoted(std::string_view text) {
    std::string shown(1, '"');
    shown += item_scan::quoteItem(text.data(), text.data() + text.size());
    shown += '"';
    return shown;
}

std::string lineOf(const std::string& path, std::size_t line) {
    return "line " + std::to_string(line) + " of the file " + path;
}

// Returns p itself when no digit follows it; callers compare against p to detect an empty run.
const char* digitsEnd(const char* p, const char* end) {
    while (p != end && isDigit(*p))
        ++p;
    return p;
}

// Digits with at most one comma between digits, an optional sign before them and an
// optional exponent after; sets comma when the comma is there.
bool isDecimalCommaNumber(std::string_view token, bool& comma) {
    // comma is only ever set, never cleared, so across the tokens of one line it ends up true if
    // any token had a comma. Example: "-1,5e3" passes the sign, "1", ",5" and "e3", and sets
    // comma; "1," fails on its empty fraction.
    const char* p = token.data();
    const char* const end = p + token.size();
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    const char* digits = p;
    p = digitsEnd(p, end);
    if (p == digits)
        return false;
    if (p != end && *p == ',') {
        // A comma needs digits on both sides: ",5" already failed at the integer part, and "1,"
        // fails here.
        const char* fraction = ++p;
        p = digitsEnd(p, end);
        if (p == fraction)
            return false;
        comma = true;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        const char* exponent = p;
        p = digitsEnd(p, end);
        if (p == exponent)
            return false;
    }
    // Anything left over, such as the second comma of "1,2,3", means the token is not a number of
    // this form.
    return p == end;
}

// A comma is never a separator, so "1,5" stays one token.
bool isTokenSeparator(char c) {
    return c == ' ' || c == '\t' || c == ';';
}

} // namespace

std::string itemOfLine(const std::string& path, std::size_t line, std::size_t item) {
    return "item " + std::to_string(item) + " of " + lineOf(path, line);
}

// Either part may be absent; the CR LF between them is written only when both are there.
std::string describeSkippedLines(const SkippedLines& skipped) {
    std::string text;
    if (skipped.headerLines > 0)
        text += std::to_string(skipped.headerLines) +
                (skipped.headerLines == 1 ? " header line skipped" : " header lines skipped");
    if (const auto& dropped = skipped.incompleteLastLine) {
        if (!text.empty())
            text += "\r\n";
        text += "Incomplete last line " + std::to_string(dropped->line) + " dropped (" +
                std::to_string(dropped->items) + " of " + std::to_string(dropped->expected) +
                " items)";
    }
    return text;
}

// The separator is added only when something was skipped, so with nothing skipped the result is
// the message alone.
std::string withSkippedLines(const SkippedLines& skipped, std::string_view message) {
    std::string text = describeSkippedLines(skipped);
    if (!text.empty())
        text += "\r\n";
    return text.append(message);
}

std::size_t checkFileStart(std::string_view firstBytes, const std::string& path) {
    const auto startsWith = [&](std::string_view mark) { return firstBytes.starts_with(mark); };
    // The UTF-8 mark is tested first, so its three bytes never reach the NUL count.
    if (startsWith("\xEF\xBB\xBF"))
        return 3;
    const std::string advice = ": save it as plain text (UTF-8 or ANSI) and load it again";
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF"))
        throw RunTimeError(ErrorKind::TypeMismatch, "the file " + path +
                                                        " is UTF-16 text (it starts with a UTF-16 "
                                                        "byte-order mark)" +
                                                        advice);
    // Text in UTF-16 without a mark: every character of a numeric file is ASCII, so one byte
    // of each pair is NUL.
    const std::size_t pairs = std::min<std::size_t>(firstBytes.size(), 64) / 2;
    // At most 32 byte pairs are counted, and an odd last byte is ignored. Example: "1.5" saved as
    // little-endian UTF-16 gives three pairs whose odd bytes are all NUL and whose even bytes hold
    // none, so oddNuls is 3, evenNuls is 0, and the file is refused.
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        evenNuls += firstBytes[2 * i] == '\0';
        oddNuls += firstBytes[2 * i + 1] == '\0';
    }
    // Each test also demands that the other half of every pair holds no NUL, so stray NUL bytes
    // alone do not make a file UTF-16. Fewer than two bytes give no pairs and pass.
    if (pairs > 0 && ((evenNuls == pairs && oddNuls == 0) || (oddNuls == pairs && evenNuls == 0)))
        throw RunTimeError(ErrorKind::TypeMismatch, "the file " + path +
                                                        " is UTF-16 text (a NUL every other byte)" +
                                                        advice);
    return 0;
}

bool writesDecimalCommas(std::string_view line) {
    // A full stop anywhere means the line already uses the accepted decimal mark.
    if (line.find('.') != std::string_view::npos)
        return false;
    std::size_t numbers = 0;
    bool comma = false;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isTokenSeparator(line[at]))
            ++at;
        std::size_t stop = at;
        while (stop < line.size() && !isTokenSeparator(line[stop]))
            ++stop;
        // Only separators remained: the line has no more tokens.
        if (stop == at)
            break;
        if (!isDecimalCommaNumber(line.substr(at, stop - at), comma))
            return false;
        ++numbers;
        at = stop;
    }
    // Example: "1,5 2,25" gives numbers 2 and comma true; "1,5" alone stops at numbers 1 and is
    // not reported.
    return numbers >= 2 && comma;
}

RunTimeError decimalCommas(const std::string& path, std::size_t line, std::string_view lineText) {
    return RunTimeError(ErrorKind::TypeMismatch,
                        lineOf(path, line) + " writes its numbers with decimal commas (" +
                            quoted(lineText) + "): only a full stop is read as the decimal mark");
}

RunTimeError wordAfterRecords(const std::string& path, std::size_t line, std::string_view word,
                              std::string_view lineText) {
    // A line such as "1,5 2,5" past the first line of numbers is then named for its decimal commas
    // rather than for the item read as a word.
    if (writesDecimalCommas(lineText))
        return decimalCommas(path, line, lineText);
    return RunTimeError(ErrorKind::TypeMismatch,
                        lineOf(path, line) + " holds " + quoted(word) +
                            ", which is not a number: only lines before the first line of "
                            "numbers may hold words");
}

RunTimeError unevenLine(const std::string& path, std::size_t line, std::size_t items,
                        std::size_t expected, std::size_t firstRecordLine,
                        std::string_view lineText) {
    // The same test as for a word line: a comma-decimal line is reported as such, not as an uneven
    // count.
    if (writesDecimalCommas(lineText))
        return decimalCommas(path, line, lineText);
    return RunTimeError(
        ErrorKind::TypeMismatch,
        lineOf(path, line) + " holds " + std::to_string(items) + (items == 1 ? " item" : " items") +
            ", line " + std::to_string(firstRecordLine) + " (the first line of numbers) " +
            std::to_string(expected) + ": every line of numbers must hold as many items");
}

RunTimeError itemAfterEndOfFileMark(const std::string& path, std::size_t line,
                                    std::size_t markLine) {
    return RunTimeError(ErrorKind::TypeMismatch,
                        lineOf(path, line) +
                            " holds items after the end-of-file mark (Ctrl-Z) "
                            "on line " +
                            std::to_string(markLine));
}

RunTimeError noLineOfNumbers(const std::string& path, std::size_t headerLines,
                             std::string_view firstHeaderWord) {
    // Example: headerLines 3 and the word Time give "each of its 3 lines holds a word, the first
    // "Time""; one line gives "its only line holds a word, "Time"".
    const std::string lines = headerLines == 1 ? std::string("its only line holds a word, ")
                                               : "each of its " + std::to_string(headerLines) +
                                                     " lines holds a word, the first ";
    return RunTimeError(ErrorKind::TypeMismatch, "the file " + path +
                                                     " holds no line of numbers: " + lines +
                                                     quoted(firstHeaderWord));
}

} // namespace tobu::shell
