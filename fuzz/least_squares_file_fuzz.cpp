// Any bytes as the least-squares tool's data file, then the fit of what it holds: the file
// gives its counts and values exactly as the item texts read, or the failure the file calls
// for; the fit gives finite results or a run-time error, never inf or nan.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "regression/least_squares.h"
#include "regression/least_squares_file.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace regression = tobu::regression;
namespace shell = tobu::shell;

// Gives true for an empty vector and false at the first inf or nan.
bool allFinite(const std::vector<double>& values) {
    for (const double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// The file, read back item by item: the counts and the values must be these texts' values.
void checkAgainstItems(std::string_view bytes, const regression::LeastSquaresFile& file) {
    // A second reader goes over the same bytes under its own name, so the items come back in the
    // order the loader took them: nline, ncol, then for each observation its ncol coefficients
    // followed by its observed value.
    shell::ItemReader reader(bytes, "fuzz.txt");
    require(shell::textToLong(reader.readItemText()) == file.nline, "nline is not item 1");
    require(shell::textToLong(reader.readItemText()) == file.ncol, "ncol is not item 2");
    // The index a runs through A row by row across all observations; with ncol 3, row b's
    // coefficients are A[3b], A[3b+1] and A[3b+2].
    std::size_t a = 0;
    for (std::size_t b = 0; b < file.B.size(); ++b) {
        for (std::int32_t j = 0; j < file.ncol; ++j, ++a)
            require(shell::textToDouble(reader.readItemText()) == file.A[a],
                    "a coefficient is not its item's value");
        require(shell::textToDouble(reader.readItemText()) == file.B[b],
                "an observed value is not its item's value");
    }
}

void checkFit(const regression::LeastSquaresFile& file) {
    // The fit may fail with overflow, division by zero or an invalid call. Any other kind stops
    // the run.
    const auto fit = attempt(
        [&] { return regression::solveLeastSquares(file.A, file.B, file.nline, file.ncol); });
    requireOutcome(fit, {ErrorKind::Overflow, ErrorKind::DivisionByZero, ErrorKind::InvalidCall},
                   "solveLeastSquares");
    if (!fit.ok())
        return;
    const auto& result = *fit.value;
    const auto ncol = static_cast<std::size_t>(file.ncol);
    // The fit is checked by status. Solved and NoErrorEstimate must give ncol estimates and ncol
    // errors, all finite, with a finite s0.
    switch (result.status) {
    case regression::LeastSquaresStatus::Solved:
    case regression::LeastSquaresStatus::NoErrorEstimate:
        require(result.x.size() == ncol && result.E.size() == ncol,
                "a solved fit lacks estimates or errors");
        require(allFinite(result.x) && allFinite(result.E) && std::isfinite(result.s0),
                "a solved fit holds a value that is not finite");
        break;
    case regression::LeastSquaresStatus::TooFewObservations:
        // This status is accepted only where there are fewer observations than unknowns, for
        // example nline 2 with ncol 3.
        require(file.nline < file.ncol, "too few observations where there are enough");
        break;
    case regression::LeastSquaresStatus::Singular:
        require(result.x.empty(), "a singular fit gives estimates");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A single in-memory file serves the whole run; holding rewrites it with each input.
    static tobu::fuzz::InputFile input;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto file =
        attempt([&] { return regression::readLeastSquaresFile(input.holding(data, size)); });
    requireOutcome(file,
                   {ErrorKind::TypeMismatch, ErrorKind::Overflow, ErrorKind::InputPastEnd,
                    ErrorKind::SubscriptOutOfRange},
                   "readLeastSquaresFile");
    if (!file.ok())
        return 0;
    const auto& read = *file.value;
    // A negative count aborts here, so the casts to size_t below only ever see counts from zero
    // up.
    require(read.nline >= 0 && read.nline <= regression::maxObservations && read.ncol >= 0 &&
                read.ncol <= regression::maxUnknowns,
            "counts outside the capacities are accepted");
    require(read.A.size() ==
                    static_cast<std::size_t>(read.nline) * static_cast<std::size_t>(read.ncol) &&
                read.B.size() == static_cast<std::size_t>(read.nline),
            "the values do not match the counts");
    // The items are compared first, so a misread file is reported before the fit runs on it.
    checkAgainstItems(bytes, read);
    checkFit(read);
    return 0;
}
