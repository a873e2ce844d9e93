/*
 * Turns the bytes of a test file into a TestFile. parseTestFile first drops a UTF-8 byte-order
 * mark. It then looks only at the first non-blank line: if that line parses as a CSV row naming
 * sigma3_mpa and sigma1_mpa, the whole file goes through the CSV reader and parseCsvTests, and
 * otherwise through parseNumericText. Both readers share the line splitting, trimming and number
 * conversion helpers. Both fall back to "name line N" labels when a test has none of its own, and
 * readTestFile only adds the size-capped read from disk.
 */
#include "strength/test_file.h"

#include "shell/csv_records.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"

#include <algorithm>
#include <optional>

namespace tobu::strength {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Only spaces and tabs count as blanks, because splitLines has already removed CR and LF.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Lowering is ASCII-only: bytes outside A–Z, including those of multibyte UTF-8 characters, pass
// through unchanged.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

std::string where(const std::string& path, std::size_t line) {
    return path + " line " + std::to_string(line);
}

std::string defaultLabel(const std::string& path, std::size_t line) {
    const std::size_t slash = path.find_last_of('/');
    return where(slash == std::string::npos ? path : path.substr(slash + 1), line);
}

// The number in text, or the conversion's error told at its place in the file (and its
// column, when it has a name).
double readNumber(std::string_view text, const std::string& path, std::size_t line,
                  std::string_view column = {}) {
    try {
        return shell::textToDouble(text);
    } catch (const shell::RunTimeError& error) {
        std::string place = where(path, line) + ": ";
        if (!column.empty())
            place += std::string(column) + ": ";
        throw shell::RunTimeError(error.kind(), place + error.detail());
    }
}

// The lines of bytes, split at CR LF, LF or CR.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        // A CR directly followed by LF is a single break, so "a\r\nb" gives two lines rather than
        // three with an empty one between.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a break is kept, and a trailing break adds no empty line.
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// A run of blanks, tabs and commas counts as one separator, so "5,,10" gives two items and empty
// fields disappear.
std::vector<std::string_view> splitItems(std::string_view text) {
    std::vector<std::string_view> items;
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !separator(text[i]))
            ++i;
        if (i > start)
            items.push_back(text.substr(start, i - start));
    }
    return items;
}

TestFile parseNumericText(std::string_view bytes, const std::string& path) {
    TestFile file;
    const auto lines = splitLines(bytes);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::size_t lineNumber = index + 1;
        std::string_view text = lines[index];
        std::string_view comment;
        // Everything after the first '#' is comment. Its trimmed text becomes the label of the
        // test on that line.
        if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
            comment = trimmed(text.substr(hash + 1));
            text = text.substr(0, hash);
        }
        const auto items = splitItems(text);
        if (items.empty())
            continue;
        const bool numbers = std::all_of(items.begin(), items.end(), shell::isNumberText);
        // Non-numeric lines are treated as headers only until the first test has been read; after
        // that they are errors.
        if (!numbers && file.tests.empty())
            continue; // a header line
        // A numeric line with other than two items is an error even before the first test, so "1 2
        // 3" on the first line is refused.
        if (!numbers || items.size() != 2)
            throw shell::RunTimeError(shell::ErrorKind::TypeMismatch,
                                      where(path, lineNumber) +
                                          ": expected two numbers, σ3 and σ1, but found \"" +
                                          std::string(trimmed(text)) + "\"");
        StrengthTest test;
        test.sigma3 = readNumber(items[0], path, lineNumber);
        test.sigma1 = readNumber(items[1], path, lineNumber);
        test.label = comment.empty() ? defaultLabel(path, lineNumber) : std::string(comment);
        file.tests.push_back(std::move(test));
    }
    return file;
}

// Header cells are compared after trimming and lowering, so " Sigma3_MPa " matches. When a name
// repeats, the leftmost column wins.
std::optional<std::size_t> column(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (lowered(trimmed(header[i])) == name)
            return i;
    return std::nullopt;
}

bool isCsvHeader(const std::vector<std::string>& cells) {
    return column(cells, "sigma3_mpa") && column(cells, "sigma1_mpa");
}

bool blankRecord(const shell::CsvRecord& record) {
    return std::all_of(record.cells.begin(), record.cells.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

// Only the first line that holds anything decides the form: a numeric file need not be
// valid CSV.
bool startsWithCsvHeader(std::string_view bytes, const std::string& path) {
    for (const std::string_view line : splitLines(bytes)) {
        // Lines of only blanks and tabs are passed over; the first other line alone decides the
        // form.
        if (trimmed(line).empty())
            continue;
        try {
            return isCsvHeader(shell::parseCsv(line, path).front().cells);
        } catch (const shell::RunTimeError&) {
            return false; // a quote left open on the first line: no header of ours
        }
    }
    return false;
}

TestFile parseCsvTests(const std::vector<shell::CsvRecord>& records, const std::string& path) {
    TestFile file;
    std::size_t first = 0;
    // This relies on parseTestFile having found the header through startsWithCsvHeader, which also
    // makes the two required-column dereferences below valid.
    while (blankRecord(records[first]))
        ++first;
    const auto& header = records[first].cells;
    const std::size_t sigma3Column = *column(header, "sigma3_mpa");
    const std::size_t sigma1Column = *column(header, "sigma1_mpa");
    // Of label, specimen and file, the first one present supplies the labels. With none of them,
    // labels come from the file name and line.
    std::optional<std::size_t> labelColumn = column(header, "label");
    if (!labelColumn)
        labelColumn = column(header, "specimen");
    if (!labelColumn)
        labelColumn = column(header, "file");
    const std::optional<std::size_t> statusColumn = column(header, "status");
    for (std::size_t r = first + 1; r < records.size(); ++r) {
        const shell::CsvRecord& record = records[r];
        if (blankRecord(record))
            continue;
        // A row shorter than the header gives empty text for its missing cells instead of reading
        // out of range. An empty σ cell then fails in readNumber as a type mismatch.
        const auto cell = [&](std::optional<std::size_t> index) -> std::string_view {
            if (!index || *index >= record.cells.size())
                return {};
            return trimmed(record.cells[*index]);
        };
        if (statusColumn) {
            const std::string_view status = cell(statusColumn);
            // An empty status cell counts as ok, and case is ignored: "OK" passes, while "failed"
            // is skipped and recorded in skipped.
            if (!status.empty() && lowered(status) != "ok") {
                file.skipped.push_back(where(path, record.line) + ": skipped, status " +
                                       std::string(status));
                continue;
            }
        }
        StrengthTest test;
        test.sigma3 = readNumber(cell(sigma3Column), path, record.line, "sigma3_mpa");
        test.sigma1 = readNumber(cell(sigma1Column), path, record.line, "sigma1_mpa");
        const std::string_view label = cell(labelColumn);
        test.label = label.empty() ? defaultLabel(path, record.line) : std::string(label);
        file.tests.push_back(std::move(test));
    }
    return file;
}

} // namespace

TestFile parseTestFile(std::string_view bytes, const std::string& path) {
    // The mark is removed before the form is decided, so a CSV header right after it is still
    // recognised.
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark)
        bytes.remove_prefix(byteOrderMark.size());
    if (startsWithCsvHeader(bytes, path))
        return parseCsvTests(shell::parseCsv(bytes, path), path);
    return parseNumericText(bytes, path);
}

TestFile readTestFile(const std::string& path) {
    return parseTestFile(shell::readWholeFile(path, maxTestFileBytes), path);
}

} // namespace tobu::strength
