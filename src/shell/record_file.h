#pragma once
// What the tools that read tables of records (one record a line: the reduced major axis
// table, Instron and triaxial records, the contour grid) accept of a file beyond the item
// rules, so that the small defects of exported files give the figures of a clean copy or an
// error that names the line:
//
// - a UTF-8 byte-order mark at the start is skipped; UTF-16 text is refused by name;
// - a line of nothing but blanks is not a line of the table, wherever it stands;
// - lines before the first line of numbers that hold a word (column names, units, a header
//   block) are skipped and counted, so that the user can be told;
// - every line of numbers holds as many items as the first one; a shorter last line (an
//   interrupted export) is dropped and reported, any other uneven line is an error;
// - an end-of-file mark (Ctrl-Z) at the end is ignored;
// - numbers written with decimal commas are refused by name.
//
// The loader (numeric_table.h) applies these rules; this file holds the pieces that do not
// run per item: the start of a file, the decimal-comma test and the texts.

#include "shell/run_time_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tobu::shell {

// A last line with fewer items than the others (or cut inside its last item), dropped.
struct DroppedLine {
    std::size_t line = 0;     // its number in the file, from 1
    std::size_t items = 0;    // the items it held
    std::size_t expected = 0; // the items of every line of the table

    bool operator==(const DroppedLine&) const = default;
};

// The lines a load skipped, for the user to be told.
struct SkippedLines {
    std::size_t headerLines = 0;
    std::optional<DroppedLine> incompleteLastLine;

    bool operator==(const SkippedLines&) const = default;
};

// One line for each kind of skipped line, joined by CR LF: "2 header lines skipped",
// "Incomplete last line 3004 dropped (2 of 5 items)". Empty when nothing was skipped.
std::string describeSkippedLines(const SkippedLines& skipped);
// message after those lines, for a message field that reports both.
std::string withSkippedLines(const SkippedLines& skipped, std::string_view message);

// The end-of-file mark some programs still append.
inline constexpr char endOfFileMark = '\x1A';

// The bytes a file starts with (at least the first 64 when the file has them): how many
// bytes of a UTF-8 byte-order mark to skip, 0 or 3. UTF-16 text, told by its byte-order
// mark or by a NUL every other byte, raises type mismatch naming the path.
std::size_t checkFileStart(std::string_view firstBytes, const std::string& path);

// Whether line writes its numbers with decimal commas: at least two numbers separated by
// blanks, tabs or semicolons, each of them digits with at most one comma between digits
// (and an optional sign and exponent), one comma at least, and no full stop anywhere.
// "1,5 2,25" does; "1,2,3" and "1, 2" do not (commas between items), nor does "1,5" alone.
bool writesDecimalCommas(std::string_view line);

// Where an item of a file stands, as errors name it: "item 2 of line 3 of the file data.txt"
// (items counted within their line, both from 1).
std::string itemOfLine(const std::string& path, std::size_t line, std::size_t item);

// Errors naming a line of the file, all type mismatch. lineText is the line's characters
// (without its line end): when they write decimal commas, the error says so.
RunTimeError wordAfterRecords(const std::string& path, std::size_t line, std::string_view word,
                              std::string_view lineText);
RunTimeError unevenLine(const std::string& path, std::size_t line, std::size_t items,
                        std::size_t expected, std::size_t firstRecordLine,
                        std::string_view lineText);
RunTimeError itemAfterEndOfFileMark(const std::string& path, std::size_t line,
                                    std::size_t markLine);
RunTimeError decimalCommas(const std::string& path, std::size_t line, std::string_view lineText);
// A file whose every line that holds anything holds a word.
RunTimeError noLineOfNumbers(const std::string& path, std::size_t headerLines,
                             std::string_view firstHeaderWord);

} // namespace tobu::shell
