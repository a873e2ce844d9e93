#pragma once
// The shape of a number text, checked before any conversion: the converters below it accept
// more (a leading "+" is refused by them, inf, nan and hex forms are taken), so the grammar
// is decided here and only a text that passes reaches them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tobu::shell {

struct NumberScan {
    std::string_view body;           // sign to last digit, without the surrounding blanks
    bool negative = false;           // a "-" was written (the value may still be zero)
    std::string_view integerDigits;  // digits before the full stop, maybe none
    std::string_view fractionDigits; // digits after it, maybe none
    std::int64_t exponent = 0;       // the written exponent, saturated beyond ±10^12
};

// The parts of text when it is a number text; nullopt for anything else, the empty text too.
std::optional<NumberScan> scanNumberText(std::string_view text);

// The written value as 0.ddd… × 10^result with a non-zero first d: the number of its
// integer digits when positive. nullopt when every digit is zero.
std::optional<std::int64_t> decimalMagnitude(const NumberScan& scan);

} // namespace tobu::shell
