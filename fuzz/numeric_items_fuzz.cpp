// Any bytes as a numeric file, item by item: readNumericItem gives each item as the number
// its text reads as (0 for a text that is no number), readItemText gives exactly the runs
// between delimiters, both stop at the same place with input past end of file, and the line
// counter counts every line end and an unfinished last line.

#include "fuzz_support.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace shell = tobu::shell;

bool isDelimiter(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// The runs of characters between delimiters, in order: what the non-empty items must be.
std::vector<std::string_view> runsBetweenDelimiters(std::string_view bytes) {
    std::vector<std::string_view> runs;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (isDelimiter(bytes[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < bytes.size() && !isDelimiter(bytes[at]))
            ++at;
        runs.push_back(bytes.substr(start, at - start));
    }
    return runs;
}

// Line ends (CR LF, a lone CR, a lone LF) plus an unfinished last line.
std::size_t expectedLines(std::string_view bytes) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            ++lines;
        else if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            ++lines;
    }
    const bool unfinished = !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
    return lines + (unfinished ? 1 : 0);
}

// The value an item's text reads as, or nullopt when it is too large for a Single.
std::optional<float> valueOfItemText(std::string_view text) {
    if (!shell::isNumberText(text))
        return 0.0f;
    const auto single = attempt([&] { return shell::textToSingle(text); });
    requireOutcome(single, {ErrorKind::Overflow}, "textToSingle of an item");
    return single.value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    require(shell::countLines(bytes) == expectedLines(bytes), "countLines miscounts");

    // The texts, read until the reader says it is at its end; every item uses up at least
    // one byte, its own or its comma.
    shell::ItemReader texts(bytes, "fuzz.txt");
    std::vector<std::string_view> items;
    while (!texts.atEnd()) {
        require(items.size() <= size, "readItemText does not move on");
        const auto text = attempt([&] { return texts.readItemText(); });
        require(text.ok(), "readItemText fails before the end: " + text.detail);
        require(text.value->find_first_of(" \t,\r\n") == std::string_view::npos,
                "an item text holds a delimiter");
        items.push_back(*text.value);
    }
    require(attempt([&] { return texts.readItemText(); }).failedWith(ErrorKind::InputPastEnd),
            "readItemText at the end is not input past end of file");

    std::vector<std::string_view> nonEmpty;
    for (const auto item : items)
        if (!item.empty())
            nonEmpty.push_back(item);
    require(nonEmpty == runsBetweenDelimiters(bytes),
            "the items are not the runs between delimiters");

    // The same items as numbers.
    shell::ItemReader numbers(bytes, "fuzz.txt");
    for (const auto item : items) {
        require(!numbers.atEnd(), "readNumericItem finds fewer items than readItemText");
        const auto expected = valueOfItemText(item);
        const auto value = attempt([&] { return numbers.readNumericItem(); });
        requireOutcome(value, {ErrorKind::Overflow}, "readNumericItem");
        if (!expected) {
            require(value.failedWith(ErrorKind::Overflow),
                    "an item too large for a Single does not overflow");
            return 0; // the reader stays on the failed item
        }
        require(value.ok() && std::bit_cast<std::uint32_t>(*value.value) ==
                                  std::bit_cast<std::uint32_t>(*expected),
                "readNumericItem is not the value of the item's text");
    }
    require(numbers.atEnd(), "readNumericItem finds more items than readItemText");
    require(attempt([&] { return numbers.readNumericItem(); }).failedWith(ErrorKind::InputPastEnd),
            "readNumericItem at the end is not input past end of file");
    return 0;
}
