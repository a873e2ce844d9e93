#include "regression/least_squares_file.h"

#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "shell/run_time_error.h"

#include <cstddef>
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
    const std::string bytes = shell::readWholeFile(path);
    shell::ItemReader reader(bytes, path);

    LeastSquaresFile file;
    file.nline = convertItem(reader.readItemText(), 1, path, shell::textToLong);
    file.ncol = convertItem(reader.readItemText(), 2, path, shell::textToLong);

    // Every item is taken as text first: how many the counts call for decides whether the
    // file ends too early, and that is known before any value is judged.
    std::vector<std::string_view> coefficients;
    std::vector<std::string_view> observed;
    for (std::int32_t i = 1; i <= file.nline; ++i) {
        for (std::int32_t j = 1; j <= file.ncol; ++j)
            coefficients.push_back(reader.readItemText());
        observed.push_back(reader.readItemText());
    }

    requireWithin(file.nline, maxObservations, "nline", path);
    requireWithin(file.ncol, maxUnknowns, "ncol", path);

    const auto rowItems = static_cast<std::size_t>(file.ncol) + 1;
    file.A.reserve(coefficients.size());
    file.B.reserve(observed.size());
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const std::size_t firstItem = 3 + i * rowItems;
        for (std::size_t j = 0; j + 1 < rowItems; ++j)
            file.A.push_back(convertItem(coefficients[i * (rowItems - 1) + j], firstItem + j, path,
                                         shell::textToDouble));
        file.B.push_back(
            convertItem(observed[i], firstItem + rowItems - 1, path, shell::textToDouble));
    }
    return file;
}

} // namespace tobu::regression
