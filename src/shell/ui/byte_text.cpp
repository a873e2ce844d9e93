/*
 * Converts between raw bytes and QString without loss. textFromBytes keeps valid UTF-8 sequences
 * in runs decoded whole and turns each byte that starts none into one escape unit; bytesFromText
 * writes the runs between escape units back as UTF-8 and each escape unit as its byte.
 */
#include "shell/ui/byte_text.h"

#include <cstddef>

namespace tobu::ui {

namespace {

// Only bytes 0x80 to 0xFF are ever escaped, since each byte below 0x80 is valid alone, so escapes
// fall in U+DC80 to U+DCFF.
constexpr char16_t escapeBase = 0xDC00;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes, 0 when it is not one
// (a stray byte, a cut, overlong or surrogate form, or a code point past U+10FFFF).
std::size_t validSequence(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        if (lead == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    // The second byte's range rejects overlong, surrogate and too-large forms: E0 80 80 fails,
    // 0x80 being below 0xA0.
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(at(i)))
            return 0;
    return length;
}

} // namespace

QString textFromBytes(std::string_view bytes) {
    QString text;
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        text += QString::fromUtf8(bytes.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = validSequence(bytes.substr(i)); length != 0) {
            i += length;
            continue;
        }
        flushRun(i);
        text += QChar(static_cast<char16_t>(escapeBase + static_cast<unsigned char>(bytes[i])));
        // One bad byte is escaped alone and scanning resumes at the next, so C3 41 gives U+DCC3
        // then A.
        runStart = ++i;
    }
    flushRun(bytes.size());
    return text;
}

std::string bytesFromText(const QString& text) {
    std::string bytes;
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        bytes += text.mid(runStart, end - runStart).toStdString();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A unit in that range right after a high surrogate belongs to a valid pair and stays
        // text.
        const bool escaped = unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF &&
                             (i == 0 || !text[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        flushRun(i);
        bytes += static_cast<char>(unit - escapeBase);
        runStart = i + 1;
    }
    flushRun(text.size());
    return bytes;
}

} // namespace tobu::ui
