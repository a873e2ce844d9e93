#include "shell/ui/byte_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::ui {
namespace {

// Every byte string comes back as it went in, and valid UTF-8 shows as its characters.
TEST(ByteText, BytesComeBackAsTheyWentIn) {
    const std::string cases[] = {
        "",
        "data.txt",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80.dat", // valid: é, €, an emoji
        "caf\xE9.dat",                                   // Latin-1
        "\xFF\xFE",                                      // never in UTF-8
        "cut \xE2\x82",                                  // a sequence cut short
        "\xC0\xAF",                                      // overlong "/"
        "\xED\xB2\x80",                                  // an encoded surrogate
        "\xF4\x90\x80\x80",                              // past U+10FFFF
        std::string("nul\0byte", 8),
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(bytesFromText(textFromBytes(bytes)), bytes) << bytes;
    EXPECT_EQ(textFromBytes("caf\xC3\xA9"), QStringLiteral(u"caf\u00E9"));
    EXPECT_EQ(textFromBytes("caf\xE9"), QStringLiteral(u"caf") + QChar(char16_t(0xDCE9)));
    EXPECT_EQ(bytesFromText(QStringLiteral(u"caf\u00E9 \U0001F600")),
              "caf\xC3\xA9 \xF0\x9F\x98\x80");
}

} // namespace
} // namespace tobu::ui
