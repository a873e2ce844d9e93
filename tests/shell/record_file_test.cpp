#include "shell/record_file.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <string>

namespace tobu::shell {
namespace {

using namespace std::string_view_literals;

TEST(WritesDecimalCommas, TellsDecimalCommasFromCommasBetweenItems) {
    struct Case {
        std::string_view line;
        bool decimalCommas;
    };
    const Case cases[] = {
        {"1,5 2,25", true},
        {"-0,5\t3,0e-2", true},
        {"1,5;2,25;3", true}, // a spreadsheet's export with semicolons between items
        {"0 0 0,5", true},
        {"1,2,3", false},   // commas between items
        {"1, 2, 3", false}, // commas and blanks between items
        {"1,5", false},     // one number: as well two items
        {"1.5 2,5", false}, // a full stop is the decimal mark
        {"Specimen 1,2", false},
        {"1,5 x", false},
        {",5 1,5", false},   // a digit on each side of the comma
        {"1,5e 2,5", false}, // an exponent needs digits
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writesDecimalCommas(c.line), c.decimalCommas) << '"' << c.line << '"';
}

TEST(CheckFileStart, SkipsAUtf8MarkAndRefusesUtf16) {
    EXPECT_EQ(checkFileStart("\xEF\xBB\xBF"
                             "1 2\r\n",
                             "a.txt"),
              3u);
    EXPECT_EQ(checkFileStart("1 2\r\n", "a.txt"), 0u);
    EXPECT_EQ(checkFileStart("", "a.txt"), 0u);
    for (const std::string_view utf16 : {"\xFF\xFE"
                                         "1\0"sv,
                                         "\xFE\xFF\0001"sv, "1\0 \0002\0"sv, "\0001\0 \0002"sv}) {
        const auto error = test::errorOf([&] { checkFileStart(utf16, "w.txt"); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), ErrorKind::TypeMismatch);
        EXPECT_NE(error->detail().find("w.txt is UTF-16 text"), std::string::npos);
    }
    // A NUL here and there is no UTF-16: the line holding it tells.
    EXPECT_EQ(checkFileStart("1 2\0 3\r\n"sv, "a.txt"), 0u);
}

TEST(DescribeSkippedLines, OneLineForEachKind) {
    EXPECT_EQ(describeSkippedLines({}), "");
    EXPECT_EQ(describeSkippedLines({1, {}}), "1 header line skipped");
    EXPECT_EQ(describeSkippedLines({2, DroppedLine{3004, 2, 5}}),
              "2 header lines skipped\r\nIncomplete last line 3004 dropped (2 of 5 items)");
    EXPECT_EQ(withSkippedLines({0, DroppedLine{9, 1, 2}}, "Plot file was created"),
              "Incomplete last line 9 dropped (1 of 2 items)\r\nPlot file was created");
    EXPECT_EQ(withSkippedLines({}, "Plot file was created"), "Plot file was created");
}

} // namespace
} // namespace tobu::shell
