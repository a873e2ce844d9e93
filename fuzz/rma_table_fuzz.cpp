// Any bytes as the reduced major axis tool's data file, loaded twice into one table (the
// whole file, then its first half, as a user loads one file after another), then the fit of
// two columns the fuzzer picks: every load gives the table the bytes parse to or fails
// before changing it, and the fit gives finite results or a run-time error, never inf or
// nan.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "regression/reduced_major_axis.h"
#include "regression/rma_file.h"
#include "regression/rma_table.h"
#include "shell/numeric_table.h"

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

// Every cell of the rows and columns a load can reach, to see a failed load change none.
std::vector<float> cellsOf(const regression::RmaTable& table, std::size_t rows,
                           std::size_t columns) {
    std::vector<float> cells;
    for (std::size_t r = 0; r <= rows; ++r)
        for (std::size_t c = 0; c <= columns; ++c)
            cells.push_back(table.cell(r, c));
    return cells;
}

bool sameCells(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

// Loads the bytes as "Load file" does, and checks the table against the same bytes parsed:
// a load that fails fails as the parse does and leaves every cell as it was.
void load(regression::RmaTable& table, std::string_view bytes) {
    static tobu::fuzz::InputFile input;
    const std::string& path =
        input.holding(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto parsed =
        attempt([&] { return shell::parseNumericTable(bytes, path, shell::rmaTableRules()); });
    const std::size_t rows =
        parsed.ok() ? std::min<std::size_t>(parsed.value->lineCount(), 64) : 64;
    const std::size_t columns =
        parsed.ok() ? std::min<std::size_t>(parsed.value->columns(), 16) : 16;
    const auto before = cellsOf(table, rows, columns);

    const auto loaded = attempt([&] { return regression::loadRmaTable(table, path); });
    requireOutcome(loaded,
                   {ErrorKind::Overflow, ErrorKind::SubscriptOutOfRange, ErrorKind::TypeMismatch},
                   "loadRmaTable");
    if (!loaded.ok()) {
        require(!parsed.ok() && parsed.error == loaded.error,
                "the load fails otherwise than the parse: " + loaded.detail);
        require(sameCells(before, cellsOf(table, rows, columns)),
                "a failed load changed the table");
        return;
    }
    require(parsed.ok(), "the load succeeds where the parse fails: " + parsed.detail);
    require(table.lines() == parsed.value->lineCount() &&
                table.itemsPerLine() == parsed.value->columns() &&
                loaded.value->lines == table.lines() &&
                loaded.value->itemsPerLine == table.itemsPerLine(),
            "the table's counts are not the file's");
    for (std::size_t r = 1; r <= rows; ++r)
        for (std::size_t c = 1; c <= columns; ++c)
            require(table.cell(r, c) == parsed.value->cell(r, c),
                    "a loaded cell is not the file's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    // Columns 0..201 (201 is past the table) and the two Log boxes.
    const auto cx = static_cast<std::int16_t>(data[0] % 202);
    const auto cy = static_cast<std::int16_t>(data[1] % 202);
    const bool logX = (data[2] & 1u) != 0;
    const bool logY = (data[2] & 2u) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    regression::RmaTable table;
    load(table, bytes);
    load(table, bytes.substr(0, bytes.size() / 2));

    const auto fit = attempt([&] {
        return regression::computeReducedMajorAxis(table, table.lines(), cx, cy, logX, logY);
    });
    requireOutcome(fit,
                   {ErrorKind::Overflow, ErrorKind::DivisionByZero, ErrorKind::SubscriptOutOfRange,
                    ErrorKind::InvalidCall},
                   "computeReducedMajorAxis");
    if (!fit.ok())
        return 0;
    const auto& r = *fit.value;
    require(std::isfinite(r.a) && std::isfinite(r.b) && std::isfinite(r.r) && std::isfinite(r.m),
            "a fit result is not finite");
    require(cx <= 200 && cy <= 200, "a column past the table is accepted");
    const auto error = attempt([&] { return regression::computeInterceptError(r); });
    requireOutcome(error, {ErrorKind::Overflow, ErrorKind::DivisionByZero}, "the intercept error");
    if (error.ok() && *error.value)
        require(std::isfinite(**error.value), "the intercept error is not finite");
    return 0;
}
