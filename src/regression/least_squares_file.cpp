#include "regression/least_squares_file.h"

#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <cstddef>
#include <new>
#include <optional>
#include <string_view>

namespace tobu::regression {

using shell::ErrorKind;
using shell::RunTimeError;

namespace {

std::string itemName(std::size_t number, const std::string& path) {
    return "item " + std::to_string(number) + " of the file " + path;
}

// A failed conversion told as a failure of that item of that file.
template <class Convert>
auto convertItem(std::string_view text, std::size_t number, const std::string& path,
                 Convert convert) {
    try {
        return convert(text);
    } catch (const RunTimeError& error) {
        throw RunTimeError(error.kind(), itemName(number, path) + ": " + error.detail());
    }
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
        file.nline = convertItem(reader.readItemText(), 1, path, shell::textToLong);
        file.ncol = convertItem(reader.readItemText(), 2, path, shell::textToLong);

        // Whether the file ends too early is judged before any value, so a value that does
        // not convert waits until every item the counts call for is there. Counts outside
        // the capacities keep nothing: their items are only counted.
        const bool keep = file.nline >= 0 && file.nline <= maxObservations && file.ncol >= 0 &&
                          file.ncol <= maxUnknowns;
        std::optional<RunTimeError> firstBadValue;
        const auto value = [&](std::size_t number) {
            const std::string_view text = reader.readItemText();
            if (!keep || firstBadValue)
                return 0.0;
            try {
                return convertItem(text, number, path, shell::textToDouble);
            } catch (const RunTimeError& error) {
                firstBadValue = error;
                return 0.0;
            }
        };
        std::size_t number = 2;
        for (std::int32_t i = 1; i <= file.nline; ++i) {
            for (std::int32_t j = 1; j <= file.ncol; ++j) {
                const double a = value(++number);
                if (keep)
                    file.A.push_back(a);
            }
            const double b = value(++number);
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
