/*
 * Computes what the record-file loader must give for some bytes and table rules: either a table of
 * floats with its line and column counts and skipped lines, or an error kind. The bytes first pass
 * the loader's start check, then are split into lines and each line into item texts. Lines before
 * the first all-numeric line count as header lines, and that first numeric line fixes the width.
 * Later lines add items; end-of-file marks end the data, and one short line or line ending in a
 * word is kept as a suspect and dropped as an incomplete last line. Capacities are checked against
 * the rules as rows complete and again at the end.
 */
#pragma once
// The record-file rules read the slow and obvious way: the bytes cut into lines, each line
// into item texts, each text judged by the number-text rules, one rule after another in
// reading order. The loader reads in one pass with its own item scanner; the tests and the
// fuzz target hold it to this model.

#include "shell/number_text.h"
#include "shell/numeric_table.h"
#include "shell/record_file.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobu::test {

// The expected table: its items in reading order, the number of whole lines they fill at the
// width, and what was skipped.
struct ModelTable {
    std::vector<float> items;
    std::size_t lines = 0;
    std::size_t columns = 0;
    shell::SkippedLines skipped;
};

struct ModelOutcome {
    std::optional<ModelTable> table;
    std::optional<shell::ErrorKind> error;
    std::size_t errorLine = 0; // the line a type mismatch names, 0 for none
};

namespace model {

// Lines end at LF, CR LF, CR CR LF or a lone CR; a last line without a line end counts.
inline std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        // A lone CR ends a line, so CR CR LF must be matched as one end; otherwise "a\r\r\nb"
        // would give an empty line between "a" and "b".
        if (bytes.substr(i, 2) == "\r\n")
            i += 2;
        else if (bytes.substr(i, 3) == "\r\r\n")
            i += 3;
        else
            i += 1;
        start = i;
    }
    // A final line end leaves start at the end, so "1\n2\n" gives the same two lines as "1\n2".
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// An item is the characters up to a blank, a comma or the end of the line; after it come
// blanks and at most one comma.
inline std::vector<std::string_view> itemTexts(std::string_view line) {
    std::vector<std::string_view> texts;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < line.size() && isBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < line.size()) {
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]) && line[i] != ',')
            ++i;
        texts.push_back(line.substr(start, i - start));
        skipBlanks();
        // Only one comma is taken after an item, so "1,,2" gives the texts "1", "" and "2", while
        // a trailing comma in "1," adds no empty text.
        if (i < line.size() && line[i] == ',')
            ++i;
        skipBlanks();
    }
    return texts;
}

enum class Kind { Number, TooLarge, Word };

struct Item {
    Kind kind;
    float value = 0.0f;
};

inline Item judge(std::string_view text) {
    if (text.empty())
        return {Kind::Number, 0.0f}; // an empty item between commas reads 0
    if (!shell::isNumberText(text))
        return {Kind::Word};
    try {
        // A number text whose value textToSingle rejects with a RunTimeError is TooLarge, which
        // the callers turn into Overflow.
        return {Kind::Number, shell::textToSingle(text)};
    } catch (const shell::RunTimeError&) {
        return {Kind::TooLarge};
    }
}

inline bool allEndMarks(std::string_view text) {
    // An empty text is not an end mark, so an empty item between commas never ends the data.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == shell::endOfFileMark; });
}

} // namespace model

inline ModelOutcome modelRecordFile(std::string_view bytes, const shell::TableRules& rules) {
    using shell::ErrorKind;
    using namespace model;
    const auto failure = [](ErrorKind kind, std::size_t line = 0) {
        return ModelOutcome{std::nullopt, kind, line};
    };

    // The start of the file: the loader's own check, which the fixtures of UTF-16 files hold.
    try {
        // checkFileStart sees at most the first 64 bytes and gives the count of leading bytes to
        // drop; an error it raises becomes the model's result.
        bytes.remove_prefix(shell::checkFileStart(bytes.substr(0, 64), "model"));
    } catch (const shell::RunTimeError& error) {
        return failure(error.kind());
    }

    // With 16-bit counters the item limit is at most 32767. Running out at that bound is Overflow;
    // otherwise it is SubscriptOutOfRange. For example, itemCapacity 40000 gives Overflow and 1000
    // gives SubscriptOutOfRange.
    const std::size_t limit = rules.sixteenBitCounters
                                  ? std::min<std::size_t>(rules.itemCapacity, 32767)
                                  : rules.itemCapacity;
    const ErrorKind overCapacity = rules.sixteenBitCounters && limit == 32767
                                       ? ErrorKind::Overflow
                                       : ErrorKind::SubscriptOutOfRange;
    // A suspect is a line that ended short or in a word: its number, its item count including any
    // word, and where its items start, so that they can be cut off at the end.
    struct Suspect {
        std::size_t line, items, itemStart;
    };
    std::vector<float> items;
    std::size_t width = 0;
    std::size_t headerLines = 0;
    std::optional<Suspect> suspect;
    // The first line that held an end-of-file mark; 0 while there has been none.
    std::size_t endMarkLine = 0;

    const std::vector<std::string_view> lines = splitLines(bytes);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string_view line = lines[n - 1];
        const std::vector<std::string_view> texts = itemTexts(line);
        // Lines with no items are skipped wherever they stand.
        if (texts.empty())
            continue;
        if (width == 0) {
            // Decimal commas are refused only while no width is known, that is on header lines and
            // the first data line.
            if (shell::writesDecimalCommas(line))
                return failure(ErrorKind::TypeMismatch, n);
            // A line with any word before the first data line is a header line, even if it also
            // holds numbers.
            if (std::any_of(texts.begin(), texts.end(),
                            [](std::string_view t) { return judge(t).kind == Kind::Word; })) {
                ++headerLines;
                continue;
            }
            for (const std::string_view text : texts) {
                if (items.size() == limit)
                    return failure(overCapacity);
                const Item item = judge(text);
                if (item.kind == Kind::TooLarge)
                    return failure(ErrorKind::Overflow);
                items.push_back(item.value);
            }
            width = texts.size();
            // Without 16-bit counters a table too wide or too long is refused where the
            // file passes the capacity.
            if (!rules.sixteenBitCounters && rules.columnCapacity != 0 &&
                width > rules.columnCapacity)
                return failure(ErrorKind::SubscriptOutOfRange);
            continue;
        }
        const std::size_t lineStart = items.size();
        for (std::size_t t = 0; t < texts.size(); ++t) {
            const std::string_view text = texts[t];
            // After an end mark, a suspect line or a full table, only texts made wholly of end
            // marks may follow. Any other text gives a TypeMismatch at this line after an end
            // mark, a TypeMismatch at the suspect's line, or the capacity error.
            if (suspect || endMarkLine != 0 || items.size() == limit) {
                if (allEndMarks(text)) {
                    endMarkLine = endMarkLine != 0 ? endMarkLine : n;
                    continue;
                }
                if (endMarkLine != 0)
                    return failure(ErrorKind::TypeMismatch, n);
                if (suspect)
                    return failure(ErrorKind::TypeMismatch, suspect->line);
                return failure(overCapacity);
            }
            const Item item = judge(text);
            if (item.kind == Kind::TooLarge)
                return failure(ErrorKind::Overflow);
            if (item.kind == Kind::Number) {
                items.push_back(item.value);
                continue;
            }
            // marks counts the trailing end-of-file marks; a number followed directly by marks
            // keeps the number and ends the data on this line.
            const std::size_t marks = text.size() - text.find_last_not_of(shell::endOfFileMark) - 1;
            if (allEndMarks(text)) {
                endMarkLine = n;
                continue;
            }
            if (marks > 0) {
                const Item stem = judge(text.substr(0, text.size() - marks));
                if (stem.kind == Kind::TooLarge)
                    return failure(ErrorKind::Overflow);
                if (stem.kind == Kind::Number) {
                    items.push_back(stem.value);
                    endMarkLine = n;
                    continue;
                }
            }
            // A word is allowed only as the last text of a line whose items, counting the word, do
            // not pass the width. For example, with width 3, "1 2 x" gives 3 and becomes the
            // suspect.
            const std::size_t lineItems = items.size() - lineStart + 1;
            if (t + 1 != texts.size() || lineItems > width)
                return failure(ErrorKind::TypeMismatch, n);
            suspect = Suspect{n, lineItems, lineStart};
        }
        const std::size_t count = items.size() - lineStart;
        // Without 16-bit counters a full row is checked against rowCapacity as soon as it
        // completes.
        if (count == width && !rules.sixteenBitCounters && rules.rowCapacity != 0 &&
            items.size() > rules.rowCapacity * width)
            return failure(ErrorKind::SubscriptOutOfRange);
        // A full line, a line whose texts were all end marks, or the suspect line goes on. A
        // longer line fails, and a shorter one becomes the suspect. With width 3, "1 2" followed
        // by "4 5 6" then fails at the next line, naming the short line.
        if (count == width || count == 0 || (suspect && suspect->line == n))
            continue;
        if (count > width)
            return failure(ErrorKind::TypeMismatch, n);
        suspect = Suspect{n, count, lineStart};
    }

    ModelTable table;
    table.skipped.headerLines = headerLines;
    // The suspect's items are cut away and reported as the dropped last line, together with the
    // width it fell short of.
    if (suspect) {
        items.resize(suspect->itemStart);
        table.skipped.incompleteLastLine = shell::DroppedLine{suspect->line, suspect->items, width};
    }
    // With no data line at all, header lines alone are a TypeMismatch, and an empty file is an
    // Overflow or an empty table depending on the rules.
    if (width == 0) {
        if (headerLines > 0)
            return failure(ErrorKind::TypeMismatch);
        if (rules.emptyIsOverflow)
            return failure(ErrorKind::Overflow);
        return {table, std::nullopt, 0};
    }
    table.lines = items.size() / width;
    table.columns = width;
    table.items = std::move(items);
    // These final checks also apply with 16-bit counters, which the checks made while reading
    // leave out.
    if (rules.columnCapacity != 0 && width > rules.columnCapacity)
        return failure(ErrorKind::SubscriptOutOfRange);
    if (rules.rowCapacity != 0 && table.lines > rules.rowCapacity)
        return failure(ErrorKind::SubscriptOutOfRange);
    return {table, std::nullopt, 0};
}

} // namespace tobu::test
