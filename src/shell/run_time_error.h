#pragma once
// The one failure type of the program. Core code throws it where a conversion, a
// calculation or a file operation cannot go on; the window framework catches it around
// every button handler, shows it, and keeps the program and every window running.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tobu::shell {

enum class ErrorKind {
    TypeMismatch,
    Overflow,
    DivisionByZero,
    InvalidCall, // invalid procedure call or argument, e.g. the square root of a negative
    SubscriptOutOfRange,
    FileNotFound,
    BadFileName,
    InputPastEnd,
    OutOfMemory, // an allocation failed: a file far larger than a tool can hold, a memory limit
};

// The kind as the user reads it: "type mismatch", "division by zero", ...
std::string_view errorKindText(ErrorKind kind);

class RunTimeError : public std::runtime_error {
public:
    // detail names what failed: the field, the file path or the value involved. Characters
    // that do not print (a byte-order mark, NUL, a line break) are kept written visibly.
    RunTimeError(ErrorKind kind, std::string_view detail);

    ErrorKind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

    // The control whose text failed to convert, empty when the failure is not a field's.
    const std::string& field() const { return field_; }

    // The error as a sentence for a message field or box: "Type mismatch: the field sigx ...".
    std::string sentence() const;

    // The same error, told as a failure of a window field: the detail is rewritten to name
    // the field by its label, and the control name is kept so the window can select it.
    RunTimeError inField(std::string controlName, std::string_view label) const;

private:
    struct Visible {};
    RunTimeError(ErrorKind kind, std::string visibleDetail, Visible);

    ErrorKind kind_;
    std::string detail_;
    std::string field_;
};

} // namespace tobu::shell
