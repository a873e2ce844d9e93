#pragma once
// Names for the cases of a parameterised test built from the inputs of a table row, so that
// a failing case names itself in every test listing: 10, -5, 2.5 become "10_m5_2p5".

#include <sstream>
#include <string>
#include <string_view>

namespace tobu::test {

namespace detail {

inline std::string namePart(std::string_view text) {
    std::string part;
    for (const char c : text) {
        if (c == '-')
            part += 'm';
        else if (c == '.')
            part += 'p';
        else if (c == '+')
            part += "";
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            part += c;
        else
            part += '_';
    }
    return part;
}

template <class Value> std::string namePart(const Value& value) {
    std::ostringstream text;
    text.precision(10);
    text << value;
    return namePart(std::string_view(text.str()));
}

} // namespace detail

// The inputs joined by underscores, each number as written (up to ten digits).
template <class... Values> std::string caseName(const Values&... values) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + detail::namePart(values)), ...);
    return name;
}

} // namespace tobu::test
