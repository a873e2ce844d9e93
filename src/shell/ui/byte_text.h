#pragma once
// Field texts that hold any bytes. Fields are QStrings, but the names of files are bytes and
// need not be UTF-8: a name written in Latin-1 must reach open() as it came. A byte that is
// not part of valid UTF-8 is kept in the QString as the lone surrogate U+DC00 + byte, which
// no valid UTF-8 text can give, and turned back into that byte on the way out, so that
// bytesFromText(textFromBytes(b)) == b for every b.

#include <QString>

#include <string>
#include <string_view>

namespace tobu::ui {

QString textFromBytes(std::string_view bytes);
std::string bytesFromText(const QString& text);

} // namespace tobu::ui
