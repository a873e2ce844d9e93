#pragma once
// Texts that came from a file or a field and are shown back to the user: in an error box, a
// message or a line of `tobu press` output. A stray byte-order mark, NUL, escape or line break
// copied raw would be invisible, garble the box or split a line; these functions make every
// such character visible. Neither allocates more than the result; neither throws but for
// std::bad_alloc.

#include <string>
#include <string_view>

namespace tobu::shell {

// text with every character that does not print written visibly: a byte-order mark as <BOM>,
// CR, LF and tab as \r \n \t, other control characters (C0, DEL, C1) and bytes that are not
// valid UTF-8 as \xNN, one per byte. Printable UTF-8 (accents, CJK) and backslashes stay.
std::string visibleText(std::string_view text);

// A text as one line of `tobu press` output: CR, LF, tab and backslash written \r \n \t \\,
// so that a reader can undo it and no text can split its line.
std::string escapeFieldText(std::string_view text);

} // namespace tobu::shell
