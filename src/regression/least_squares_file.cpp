#include "regression/least_squares_file.h"

#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>

namespace tobu::regression {

using shell::ErrorKind;
using shell::RunTimeError;

namespace {

// A failed conversion told as a failure of the item last read, by its line and its place
// in it; what names the item for the user (nline, ncol), or is empty.
template <class Convert>
auto convertItem(const shell::ItemStream& reader, std::string_view text, const std::string& path,
                 std::string_view what, Convert convert) {
    try {
        return convert(text);
    } catch (const RunTimeError& error) {
        const std::string place = reader.place().describe(path);
        throw RunTimeError(error.kind(),
                           (what.empty() ? place : std::string(what) + " (" + place + ")") + ": " +
                               error.detail());
    }
}

// The file ends before the items its counts call for: how far it goes and what is missing.
RunTimeError endsEarly(const shell::ItemStream& reader, const std::string& path, std::int64_t read,
                       const LeastSquaresFile& file) {
    if (read == 0)
        return RunTimeError(ErrorKind::InputPastEnd,
                            "the file " + path + " holds no item: it starts with nline and ncol");
    const std::string where =
        "the file " + path + " ends on line " + std::to_string(reader.place().line());
    if (read == 1)
        return RunTimeError(ErrorKind::InputPastEnd, where + ", after nline: ncol is missing");
    const std::int64_t needed =
        2 + static_cast<std::int64_t>(file.nline) * (static_cast<std::int64_t>(file.ncol) + 1);
    return RunTimeError(ErrorKind::InputPastEnd,
                        where + " after " + std::to_string(read) +
                            " items, but nline = " + std::to_string(file.nline) + " and ncol = " +
                            std::to_string(file.ncol) + " call for " + std::to_string(needed));
}

void requireWithin(std::int32_t count, std::int32_t capacity, const char* name,
                   const std::string& path) {
    if (count < 0 || count > capacity)
        throw RunTimeError(ErrorKind::SubscriptOutOfRange,
                           std::string(name) + " = " + shell::numberToText(count) +
                               " in the file " + path + " is outside 0 to " +
                               shell::numberToText(capacity));
}

} // namespace

LeastSquaresFile readLeastSquaresFile(const std::string& path) {
    shell::InputFile input(path);
    try {
        shell::ItemStream reader(input, path);

        LeastSquaresFile file;
        std::int64_t read = 0;
        const auto next = [&] {
            try {
                const std::string_view text = reader.readItemText();
                ++read;
                return text;
            } catch (const RunTimeError& error) {
                if (error.kind() != ErrorKind::InputPastEnd)
                    throw;
                throw endsEarly(reader, path, read, file);
            }
        };
        file.nline = convertItem(reader, next(), path, "nline", shell::textToLong);
        file.ncol = convertItem(reader, next(), path, "ncol", shell::textToLong);

        // Whether the file ends too early is judged before any value, so a value that does
        // not convert waits until every item the counts call for is there. Counts outside
        // the capacities keep nothing: their items are only counted.
        const bool keep = file.nline >= 0 && file.nline <= maxObservations && file.ncol >= 0 &&
                          file.ncol <= maxUnknowns;
        std::optional<RunTimeError> firstBadValue;
        const auto value = [&] {
            const std::string_view text = next();
            if (!keep || firstBadValue)
                return 0.0;
            try {
                return convertItem(reader, text, path, {}, shell::textToDouble);
            } catch (const RunTimeError& error) {
                firstBadValue = error;
                return 0.0;
            }
        };
        for (std::int32_t i = 1; i <= file.nline; ++i) {
            for (std::int32_t j = 1; j <= file.ncol; ++j) {
                const double a = value();
                if (keep)
                    file.A.push_back(a);
            }
            const double b = value();
            if (keep)
                file.B.push_back(b);
        }

        requireWithin(file.nline, maxObservations, "nline", path);
        requireWithin(file.ncol, maxUnknowns, "ncol", path);
        if (firstBadValue)
            throw *firstBadValue;
        return file;
    } catch (const std::bad_alloc&) {
        throw shell::outOfMemoryReading(path);
    }
}

} // namespace tobu::regression
