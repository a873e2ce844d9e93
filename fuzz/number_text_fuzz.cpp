// Any text through the four number readers: each gives its value or a type mismatch or an
// overflow, never anything else, and the four agree with one another and with the item
// reader of numeric files, which converts items by its own faster path.

#include "fuzz_support.h"
#include "shell/number_text.h"
#include "shell/numeric_file.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace shell = tobu::shell;

// |d| is at least the smallest magnitude that rounds past the largest Single.
constexpr double singleOverflowLimit = 0x1.ffffffp127;

void checkSingleAgainstDouble(float single, double d) {
    // d is the written decimal within half a Double step, single within half a Single step:
    // d lies between the midpoints around single, give or take one Double step.
    const double s = static_cast<double>(single);
    const double below = static_cast<double>(std::nextafter(single, -INFINITY));
    const double above = static_cast<double>(std::nextafter(single, INFINITY));
    const double low = std::nextafter((below + s) / 2.0, -INFINITY);
    const double high = std::nextafter((s + above) / 2.0, INFINITY);
    require(low <= d && d <= high, "textToSingle is not the Single nearest to textToDouble");
}

template <class Whole>
void checkWhole(const tobu::fuzz::Outcome<Whole>& whole, const tobu::fuzz::Outcome<double>& d,
                const char* name) {
    const double slack = d.ok() ? std::fabs(*d.value) * 0x1p-52 : 0.0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Whole>::max());
    if (whole.ok()) {
        require(d.ok(), name);
        const double value = static_cast<double>(*whole.value);
        require(std::fabs(value - *d.value) <= 0.5 + slack, name);
        const double fraction = *d.value - std::floor(*d.value);
        if (std::fabs(fraction - 0.5) > 1e-6)
            require(value == std::nearbyint(*d.value), name);
    } else if (d.ok()) {
        require(*d.value <= lowest - 0.5 + slack || *d.value >= highest + 0.5 - slack, name);
    }
}

// A text of one item, no delimiter in it, reads through the file item rules as the same
// Single (bit for bit, the sign of zero too), as 0 when it is no number, as overflow when
// it does not fit.
void checkAsFileItem(std::string_view text, bool isNumber,
                     const tobu::fuzz::Outcome<float>& single) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return;
    const auto last = text.find_last_not_of(" \t");
    const std::string_view item = text.substr(first, last - first + 1);
    if (item.find_first_of(" \t,\r\n") != std::string_view::npos)
        return;
    shell::ItemReader reader(text, "fuzz.txt");
    const auto read = attempt([&] { return reader.readNumericItem(); });
    requireOutcome(read, {ErrorKind::Overflow}, "readNumericItem of one item");
    if (!isNumber) {
        require(read.ok() && std::bit_cast<std::uint32_t>(*read.value) == 0u,
                "an item that is no number text does not read as 0");
    } else if (single.ok()) {
        require(read.ok() && std::bit_cast<std::uint32_t>(*read.value) ==
                                 std::bit_cast<std::uint32_t>(*single.value),
                "the item reader and textToSingle disagree");
    } else {
        require(read.failedWith(ErrorKind::Overflow),
                "an item too large for a Single does not overflow");
    }
    if (read.ok())
        require(reader.atEnd(), "one item leaves more behind");
}

void checkRoundHalfEven(double d) {
    if (std::fabs(d) >= 0x1p63)
        return;
    const auto rounded = attempt([&] { return shell::roundHalfEven(d); });
    require(rounded.ok(), "roundHalfEven fails on a value that fits");
    require(*rounded.value == static_cast<std::int64_t>(std::nearbyint(d)),
            "roundHalfEven is not the nearest whole number, halves to even");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool isNumber = shell::isNumberText(text);

    const auto d = attempt([&] { return shell::textToDouble(text); });
    const auto single = attempt([&] { return shell::textToSingle(text); });
    const auto integer = attempt([&] { return shell::textToInteger(text); });
    const auto whole = attempt([&] { return shell::textToLong(text); });

    if (!isNumber) {
        require(d.failedWith(ErrorKind::TypeMismatch) &&
                    single.failedWith(ErrorKind::TypeMismatch) &&
                    integer.failedWith(ErrorKind::TypeMismatch) &&
                    whole.failedWith(ErrorKind::TypeMismatch),
                "a text that is no number text is not a type mismatch");
        checkAsFileItem(text, false, single);
        return 0;
    }
    requireOutcome(d, {ErrorKind::Overflow}, "textToDouble");
    requireOutcome(single, {ErrorKind::Overflow}, "textToSingle");
    requireOutcome(integer, {ErrorKind::Overflow}, "textToInteger");
    requireOutcome(whole, {ErrorKind::Overflow}, "textToLong");

    if (d.ok()) {
        require(std::isfinite(*d.value), "textToDouble gives a value that is not finite");
        checkRoundHalfEven(*d.value);
    }
    if (single.ok()) {
        require(std::isfinite(*single.value), "textToSingle gives a value that is not finite");
        require(d.ok(), "a text fits a Single but not a Double");
        checkSingleAgainstDouble(*single.value, *d.value);
    } else {
        require(!d.ok() || std::fabs(*d.value) >= singleOverflowLimit,
                "textToSingle overflows on a value that fits");
    }
    checkWhole(integer, d, "textToInteger is not the written value rounded half to even");
    checkWhole(whole, d, "textToLong is not the written value rounded half to even");
    if (integer.ok())
        require(whole.ok() && *whole.value == *integer.value,
                "textToInteger and textToLong differ");

    checkAsFileItem(text, true, single);
    return 0;
}
