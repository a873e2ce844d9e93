/*
 * Checks visibleText, which rewrites what would not print visibly, escapeFieldText, and
 * RunTimeError's detail. Control bytes, DEL, C1 controls and each byte of invalid UTF-8, whether
 * overlong, a surrogate, a lone continuation or a sequence cut at the end, become \x and two
 * upper-case hex digits; CR, LF and tab become \r, \n and \t; a UTF-8 byte order mark becomes
 * <BOM>. Backslashes and valid printable UTF-8 stay as they are.
 */
#include "shell/run_time_error.h"
#include "shell/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::shell {
namespace {

// One case: its test name, the input bytes and the text visibleText must give for them.
struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleText : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleText, WritesWhatDoesNotPrintVisibly) {
    EXPECT_EQ(visibleText(GetParam().text), GetParam().shown);
}

// Each case's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleText,
    ::testing::Values(VisibleCase{"Plain", "1.5 abc", "1.5 abc"},
                      VisibleCase{"ByteOrderMark",
                                  "\xEF\xBB\xBF"
                                  "12",
                                  "<BOM>12"},
                      VisibleCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      VisibleCase{"Escape", "\x1B[31mred", "\\x1B[31mred"},
                      VisibleCase{"LineBreaks", "a\r\nb\tc", "a\\r\\nb\\tc"},
                      VisibleCase{"Delete", "a\x7F", "a\\x7F"},
                      VisibleCase{"C1NextLine", "a\xC2\x85z", "a\\xC2\\x85z"},
                      VisibleCase{"BackslashStays", "C:\\data", "C:\\data"},
                      VisibleCase{"AccentsAndCjkStay", "σ1 AV似非", "σ1 AV似非"},
                      VisibleCase{"LoneContinuationByte", "a\x80z", "a\\x80z"},
                      VisibleCase{"Latin1Byte", "caf\xE9", "caf\\xE9"},
                      VisibleCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
                      VisibleCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                      VisibleCase{"CutSequenceAtEnd", "ab\xE4\xBC", "ab\\xE4\\xBC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EscapeFieldText, KeepsEveryTextOnOneLineAndCanBeUndone) {
    // Unlike visibleText, this doubles a backslash, so each escape can be read back without
    // ambiguity.
    EXPECT_EQ(escapeFieldText("a\r\nb\tc\\d"), "a\\r\\nb\\tc\\\\d");
}

TEST(RunTimeErrorDetail, IsKeptVisibleEvenWhenItNamesAField) {
    // The detail holds a byte order mark and a line break, which must come out escaped from
    // detail(), inField and what() alike.
    const RunTimeError error(ErrorKind::TypeMismatch, "the item \xEF\xBB\xBF"
                                                      "1\n2");
    EXPECT_EQ(error.detail(), "the item <BOM>1\\n2");
    // inField puts the field's second name, sigx here, before the detail; Text1 does not show.
    EXPECT_EQ(error.inField("Text1", "sigx").detail(), "the field sigx: the item <BOM>1\\n2");
    // what() puts the kind's words first, type mismatch for TypeMismatch, then the escaped detail.
    EXPECT_EQ(std::string(error.what()), "type mismatch: the item <BOM>1\\n2");
}

} // namespace
} // namespace tobu::shell
