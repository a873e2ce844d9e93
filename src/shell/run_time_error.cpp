#include "shell/run_time_error.h"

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
    }
    return "error";
}

RunTimeError::RunTimeError(ErrorKind kind, std::string detail)
    : std::runtime_error(std::string(errorKindText(kind)) + ": " + detail), kind_(kind),
      detail_(std::move(detail)) {}

RunTimeError RunTimeError::inField(std::string controlName, std::string_view label) const {
    std::string told = "the field " + std::string(label);
    if (!detail_.empty())
        told += ": " + detail_;
    RunTimeError error(kind_, std::move(told));
    error.field_ = std::move(controlName);
    return error;
}

} // namespace tobu::shell
