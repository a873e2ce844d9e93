#include "shell/run_time_error.h"

#include "shell/visible_text.h"

#include <cctype>

namespace tobu::shell {

std::string_view errorKindText(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::TypeMismatch:
        return "type mismatch";
    case ErrorKind::Overflow:
        return "overflow";
    case ErrorKind::DivisionByZero:
        return "division by zero";
    case ErrorKind::InvalidCall:
        return "invalid procedure call or argument";
    case ErrorKind::SubscriptOutOfRange:
        return "subscript out of range";
    case ErrorKind::FileNotFound:
        return "file not found";
    case ErrorKind::BadFileName:
        return "bad file name";
    case ErrorKind::InputPastEnd:
        return "input past end of file";
    case ErrorKind::OutOfMemory:
        return "out of memory";
    }
    return "error";
}

// The detail often quotes a file's bytes or a field's text; it is kept visible once here, so
// that no error box or output line can be garbled or split by what it quotes.
RunTimeError::RunTimeError(ErrorKind kind, std::string_view detail)
    : RunTimeError(kind, visibleText(detail), Visible{}) {}

RunTimeError::RunTimeError(ErrorKind kind, std::string visibleDetail, Visible)
    : std::runtime_error(std::string(errorKindText(kind)) + ": " + visibleDetail), kind_(kind),
      detail_(std::move(visibleDetail)) {}

std::string RunTimeError::sentence() const {
    std::string text = what();
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

RunTimeError RunTimeError::inField(std::string controlName, std::string_view label) const {
    std::string told = "the field " + std::string(label);
    if (!detail_.empty())
        told += ": " + detail_;
    RunTimeError error(kind_, std::move(told), Visible{});
    error.field_ = std::move(controlName);
    return error;
}

} // namespace tobu::shell
