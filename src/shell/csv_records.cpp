/*
 * Scans the text once by index, keeping a line count that every line end advances, including line
 * ends inside quotes; each non-empty line yields a record, and a quoted cell switches to an inner
 * loop until its closing quote.
 */
#include "shell/csv_records.h"

#include "shell/run_time_error.h"

namespace tobu::shell {

std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& path) {
    std::vector<CsvRecord> records;
    std::size_t line = 1;
    std::size_t i = 0;
    const auto atLineEnd = [&] { return text[i] == '\r' || text[i] == '\n'; };
    const auto skipLineEnd = [&] {
        // CR LF is one line end, so the line count advances once for it.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++i;
        ++line;
    };
    while (i < text.size()) {
        if (atLineEnd()) {
            skipLineEnd();
            continue;
        }
        CsvRecord record;
        record.line = line;
        std::string cell;
        while (true) {
            // Only a quote at the start of a cell opens quoting; a quote elsewhere is kept as an
            // ordinary character by the loop below.
            if (i < text.size() && text[i] == '"') {
                const std::size_t quoteLine = line;
                ++i;
                while (true) {
                    if (i >= text.size())
                        throw RunTimeError(ErrorKind::TypeMismatch,
                                           path + " line " + std::to_string(quoteLine) +
                                               ": a quoted cell is never closed");
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A CR before an LF is left for the LF to count, so a quoted CR LF raises the
                    // line count by one.
                    if (text[i] == '\n' ||
                        (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                        ++line;
                    cell += text[i++];
                }
            }
            while (i < text.size() && text[i] != ',' && !atLineEnd())
                cell += text[i++];
            record.cells.push_back(std::move(cell));
            // cell was moved from, so clearing it gives a known empty start for the next cell.
            cell.clear();
            // After a trailing comma at the end of the text, the loop runs once more and adds an
            // empty last cell.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        records.push_back(std::move(record));
        if (i < text.size())
            skipLineEnd();
    }
    return records;
}

} // namespace tobu::shell
