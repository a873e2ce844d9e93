/*
 * Turns texts into forms fit to show on one line. visibleText walks the text one UTF-8 sequence at
 * a time with utf8SequenceLength, which also yields the code point so that named control
 * characters can be picked out. Any byte that does not start a valid sequence is written as \xNN
 * and skipped on its own, so decoding starts again at the next byte. escapeFieldText works byte by
 * byte and needs no decoding.
 */
#include "shell/visible_text.h"

#include <cstdint>

namespace tobu::shell {

namespace {

// Writes one byte as \x and two upper-case hex digits, high nibble first: 0x1B gives \x1B.
void appendHexByte(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

// The length of the valid UTF-8 sequence at the start of text, 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
std::size_t utf8SequenceLength(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // For two bytes, é is C3 A9. The lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is
        // at least the two-byte minimum 0x80.
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    // The minimum rejects overlong forms. C0 80 decodes to 0, which is below 0x80, so each of the
    // two bytes is then written alone, as \xC0 and \x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = utf8SequenceLength(text, codePoint);
        if (length == 0) {
            appendHexByte(out, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (codePoint == U'\uFEFF') {
            out += "<BOM>";
        } else if (codePoint == U'\r') {
            out += "\\r";
        } else if (codePoint == U'\n') {
            out += "\\n";
        } else if (codePoint == U'\t') {
            out += "\\t";
        } else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            for (std::size_t i = 0; i < length; ++i)
                appendHexByte(out, static_cast<unsigned char>(text[i]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

std::string escapeFieldText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace tobu::shell
