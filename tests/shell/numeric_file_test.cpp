/*
 * Checks the loader of numeric text files. ItemReader splits bytes in memory into items;
 * readNumericItem turns an item into a Single and readItemText gives its raw text. ItemStream does
 * the same while reading an InputFile a block at a time, and countLines, readWholeFile and
 * InputFile's checks on what a path names are covered too. Items are split by blanks, tabs, commas
 * and CR, LF or CR LF. A comma with nothing before it gives an empty item that reads 0, but a
 * comma just before a line end gives none. Non-number items read 0, values beyond a Single are
 * Overflow, and reading past the last item is InputPastEnd.
 */
#include "shell/number_text.h"
#include "shell/numeric_file.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <iterator>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tobu::shell {
namespace {

using test::errorKindOf;
using test::errorOf;
using test::fixturePath;

// Trailing blanks and line ends add no item, because atEnd is already true once only they remain.
std::vector<float> readAllItems(std::string_view bytes) {
    ItemReader reader(bytes, "items.txt");
    std::vector<float> items;
    while (!reader.atEnd())
        items.push_back(reader.readNumericItem());
    return items;
}

// The name becomes the suffix of each test's name through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P, so it must be unique and made only of letters, digits and underscores.
struct ItemCase {
    const char* name;
    std::string bytes;
    std::vector<float> items;
};

class ItemReading : public ::testing::TestWithParam<ItemCase> {};

// signbit is compared as well because -0.0f == 0.0f. Without it, the Forms and
// TooSmallForASingleReadsZero rows could not tell -0 from 0.
TEST_P(ItemReading, GivesTheItemsInOrder) {
    const std::vector<float> items = readAllItems(GetParam().bytes);
    ASSERT_EQ(items.size(), GetParam().items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k], GetParam().items[k]) << "item " << k + 1;
        EXPECT_EQ(std::signbit(items[k]), std::signbit(GetParam().items[k])) << "item " << k + 1;
    }
}

const float largestSingle = std::numeric_limits<float>::max();

// In NotNumberTexts, 1- is one item that reads 0, but 2,5x splits at its comma into 2 and 5x, so
// the row ends 2 then 0. In TooSmallForASingleReadsZero, 7e-46 lies below half the smallest Single
// and rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    NumericFile, ItemReading,
    ::testing::Values(
        ItemCase{"CrLfLines", "1 2 3\r\n4 5 6\r\n", {1, 2, 3, 4, 5, 6}},
        ItemCase{"Commas", "1,2,3", {1, 2, 3}},
        ItemCase{"BlanksAroundCommas", "1 , 2 ,3", {1, 2, 3}},
        ItemCase{"EmptyItemBetweenCommas", "1,,3", {1, 0, 3}},
        ItemCase{"BlankItemBetweenCommas", "1, ,3", {1, 0, 3}},
        ItemCase{"CommaAtLineStart", ",1", {0, 1}},
        ItemCase{"CommaBeforeLineEndAddsNoItem", "1,\r\n2,\r\n", {1, 2}},
        ItemCase{"WordsReadZeroAndCount", "time load\r\n1 2\r\n", {0, 0, 1, 2}},
        ItemCase{"TabsAreBlanks", "1\t2 \t 3\t\r\n", {1, 2, 3}},
        ItemCase{"CrOnly", "1 2\r3\r", {1, 2, 3}}, ItemCase{"LfOnly", "1 2\n3\n", {1, 2, 3}},
        ItemCase{"EmptyLinesGiveNoItem", "1\r\n\r\n\n\r2\r\n\r\n", {1, 2}},
        ItemCase{"LastLineWithoutLineEnd", "1 2\r\n3", {1, 2, 3}},
        ItemCase{"LeadingBlanksAndLines", "  \r\n  7", {7}},
        ItemCase{"Forms", "-1.5e2 +.5 5. -0 1E+2 2e-1 007", {-150, 0.5f, 5, -0.0f, 100, 0.2f, 7}},
        ItemCase{"NotNumberTexts",
                 "1e 1e+ . - + .e1 1.2.3 0x10 inf nan 1d5 --1 +-1 1- 2,5x",
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
        ItemCase{"TooSmallForASingleReadsZero", "1e-50 -1e-50 7e-46", {0.0f, -0.0f, 0.0f}},
        ItemCase{"SmallestSingle", "1.4e-45", {std::numeric_limits<float>::denorm_min()}},
        ItemCase{"LargestSingle", "3.4028235e38 -3.4028235e38", {largestSingle, -largestSingle}},
        // Just above halfway between 1 and the next Single: rounding to a Double first
        // would land on the halfway point and then round down to 1.
        ItemCase{"RoundedDirectlyToSingle", "1.0000000596046447755", {1.00000012f}},
        ItemCase{"NothingButBlanks", " \t\r\n\r\n ", {}}, ItemCase{"Nothing", "", {}}),
    [](const auto& info) { return info.param.name; });

// An item reads as its text does through the number-text rules, and 0 where the text is
// not a number.
TEST(ItemReader, ItemsFollowTheNumberTextRules) {
    // All of these fit a Single. This matters because the expectation calls textToSingle, which
    // would raise Overflow instead of giving a value.
    const char* texts[] = {
        "0",
        "-0",
        "+7",
        "12.5",
        ".5",
        "5.",
        "-.25",
        "1e5",
        "1E+05",
        "2.5e-3",
        "007.500",
        "1e-50",
        "-1e-50",
        "1e-45",
        "0.1",
        "1.0000000596046447755",
        "16777217",
        "123456789012345678901234567890",
        "0.000000000000000000000001234",
        "1e",
        "1e+",
        ".",
        "-",
        "+",
        ".e1",
        "1.2.3",
        "0x10",
        "inf",
        "nan",
        "1d5",
        "--1",
        "+-1",
        "1-",
        "e5",
        "1,5",
        "1 5",
        "12abc",
    };
    for (const char* text : texts) {
        ItemReader reader(text, "one.txt");
        const float item = reader.readNumericItem();
        // The reader stops an item at a blank or comma, so the expectation uses only that prefix.
        // 1,5 and 1 5 both expect 1, while 12abc is one item and expects 0.
        const std::string_view firstItem =
            std::string_view(text).substr(0, std::string_view(text).find_first_of(" ,"));
        const float expected = isNumberText(firstItem) ? textToSingle(firstItem) : 0.0f;
        EXPECT_EQ(item, expected) << text;
        EXPECT_EQ(std::signbit(item), std::signbit(expected)) << text;
    }
}

// atEnd is true after the last item even though line ends follow it. Another read of either kind
// is then InputPastEnd, as is the first read of an empty reader, and the detail names the file.
TEST(ItemReader, ReadingPastTheEndIsInputPastEnd) {
    ItemReader reader("1 2\r\n\r\n", "two.txt");
    reader.readNumericItem();
    reader.readNumericItem();
    EXPECT_TRUE(reader.atEnd());
    const auto error = errorOf([&] { reader.readNumericItem(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::InputPastEnd);
    EXPECT_NE(error->detail().find("two.txt"), std::string::npos);
    EXPECT_EQ(errorKindOf([&] { reader.readItemText(); }), ErrorKind::InputPastEnd);
    EXPECT_EQ(errorKindOf([] { ItemReader("", "empty.txt").readNumericItem(); }),
              ErrorKind::InputPastEnd);
}

TEST(ItemReader, ValueTooLargeForASingleIsOverflowNamingItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1, 2\r\n1e39", "item 1 of line 2 of the file big.txt (1e39) does not fit a Single"},
        {"1 2 -1e39", "item 3 of line 1 of the file big.txt (-1e39) does not fit a Single"},
        {"1\r\n\r\n2 3.4028236e38",
         "item 2 of line 3 of the file big.txt (3.4028236e38) does not fit a Single"},
        {"1\r2\n1e99999999999999999999",
         "item 1 of line 3 of the file big.txt (1e99999999999999999999) does not fit a Single"},
    };
    for (const auto& [bytes, detail] : cases) {
        ItemReader reader(bytes, "big.txt");
        reader.readNumericItem();
        reader.readNumericItem();
        const auto error = errorOf([&] { reader.readNumericItem(); });
        ASSERT_TRUE(error) << bytes;
        EXPECT_EQ(error->kind(), ErrorKind::Overflow) << bytes;
        EXPECT_EQ(error->detail(), detail);
    }
}

TEST(ItemReader, NothingLeftNamesTheLastItemsLine) {
    ItemReader reader("1 2\r\n3\r\n\r\n", "short.txt");
    for (int i = 0; i < 3; ++i)
        reader.readNumericItem();
    const auto error = errorOf([&] { reader.readNumericItem(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->detail(), "no item is left in the file short.txt after item 1 of line 2");
    const auto empty = errorOf([] { ItemReader(" \r\n", "empty.txt").readNumericItem(); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->detail(), "the file empty.txt holds no item");
}

// readItemText converts nothing, so texts that no Single or Double could hold come back whole. In
// 1e400 ,, 9 the second comma starts an empty item between 1e400 and 9.
TEST(ItemReader, ItemTextKeepsEveryCharacter) {
    ItemReader reader("0.12345678901234567 -2.5e-310,abc\r\n\r\n1e400 ,, 9", "texts.txt");
    EXPECT_EQ(reader.readItemText(), "0.12345678901234567");
    EXPECT_EQ(reader.readItemText(), "-2.5e-310");
    EXPECT_EQ(reader.readItemText(), "abc");
    EXPECT_EQ(reader.readItemText(), "1e400");
    EXPECT_EQ(reader.readItemText(), "");
    EXPECT_EQ(reader.readNumericItem(), 9.0f);
    EXPECT_TRUE(reader.atEnd());
}

struct LineCase {
    const char* bytes;
    std::size_t lines;
};

// \r\r\n is a lone CR followed by CR LF, and \n\r is a lone LF followed by a lone CR, so each
// makes two line ends. A last line without an end counts even if it holds only blanks, and empty
// input has no lines.
TEST(CountLines, EveryLineEndAndAnUnendedLastLineCount) {
    const LineCase cases[] = {
        {"", 0},        {"1", 1},      {"1\r\n", 1},          {"1\r\n2", 2}, {"1\r\n\r\n", 2},
        {"\r\n", 1},    {"1\r2\r", 2}, {"1\n2\n", 2},         {"\n\r", 2},   {"\r\r\n", 2},
        {"a\r\n\n", 2}, {"   ", 1},    {"1 2 3\r\n4 5 6", 2},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(countLines(c.bytes), c.lines) << '"' << c.bytes << '"';
}

// The bytes come back as stored, CR LF included. The second argument is the most bytes allowed.
TEST(ReadWholeFile, GivesTheBytesUnchanged) {
    EXPECT_EQ(readWholeFile(fixturePath("shell/fixtures/two_lines.txt"), 100),
              "1 2 3\r\n4 5 6\r\n");
    EXPECT_EQ(readWholeFile(fixturePath("shell/fixtures/empty.txt"), 100), "");
}

// The content comes back even though the reported size is 0, so the read cannot stop at the
// reported size.
TEST(ReadWholeFile, ReadsAFileThatReportsNoSize) {
    // Files under /proc report a size of 0 and still have content.
    EXPECT_NE(readWholeFile("/proc/self/status", 1 << 20).find("Name:"), std::string::npos);
}

TEST(ReadWholeFile, EmptyPathIsBadFileName) {
    EXPECT_EQ(errorKindOf([] { readWholeFile("", 100); }), ErrorKind::BadFileName);
}

// The limit is inclusive: the 14-byte file reads with a limit of 14 and is SubscriptOutOfRange
// with 13. The detail gives both the path and the limit.
TEST(ReadWholeFile, AFileOverTheLimitIsOutOfRangeNamingIt) {
    const std::string path = fixturePath("shell/fixtures/two_lines.txt");
    EXPECT_EQ(readWholeFile(path, 14), "1 2 3\r\n4 5 6\r\n");
    const auto error = errorOf([&] { readWholeFile(path, 13); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_NE(error->detail().find(path + " holds more than 13 bytes"), std::string::npos)
        << error->detail();
}

// What the system said stays in the detail; the kind says whether the name led nowhere or
// to something that cannot be read.
TEST(InputFile, ErrorKindsFitWhatTheSystemSaid) {
    test::ScratchFolder folder;
    const std::string file = folder.write("file.txt", "1");
    const std::string loop = (folder.path() / "loop").string();
    // A link to itself, so opening it fails with too many levels of symbolic links.
    std::filesystem::create_symlink(loop, loop);
    struct Case {
        std::string path;
        ErrorKind kind;
        const char* said;
    };
    // FileNotFound is for a name that leads nowhere, including a path that runs through a regular
    // file. BadFileName is for a directory, a link loop or a device. For the devices the wording
    // after the colon is the reader's own, not the system's.
    const Case cases[] = {
        {(folder.path() / "none.txt").string(), ErrorKind::FileNotFound,
         "No such file or directory"},
        {file + "/inside.txt", ErrorKind::FileNotFound, "Not a directory"},
        {folder.path().string(), ErrorKind::BadFileName, "Is a directory"},
        {loop, ErrorKind::BadFileName, "Too many levels of symbolic links"},
        {"/dev/null", ErrorKind::BadFileName, "it is a character device, not a regular file"},
        {"/dev/zero", ErrorKind::BadFileName, "it is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        const auto error = errorOf([&] { InputFile opened(c.path); });
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(error->kind(), c.kind) << c.path;
        EXPECT_EQ(error->detail(), "cannot read the file " + c.path + ": " + c.said);
    }
}

TEST(InputFile, AFileWithoutReadPermissionIsABadFileName) {
    // Root is not stopped by file permissions, so the open would succeed and the refusal could not
    // be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    test::ScratchFolder folder;
    const std::string file = folder.write("secret.txt", "1");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const auto error = errorOf([&] { InputFile opened(file); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::BadFileName);
    EXPECT_NE(error->detail().find("Permission denied"), std::string::npos) << error->detail();
}

// Opening a named pipe that nobody writes to must not wait. Should it ever wait again, the
// test opens the writing end itself, which lets the open return, and fails.
TEST(InputFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    test::ScratchFolder folder;
    const std::string pipe = (folder.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The open runs on its own thread so that an open that blocks cannot hang the whole test.
    auto opened =
        std::async(std::launch::async, [&] { return errorOf([&] { InputFile f(pipe); }); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A reader is waiting, so this non-blocking writer's open succeeds, and it releases the
        // blocked open on the other side.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
        // The thread refers to pipe and folder by reference, so it must finish before FAIL returns
        // and they are destroyed.
        opened.wait();
        FAIL() << "opening the named pipe waited for a writer";
    }
    const auto error = opened.get();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::BadFileName);
    EXPECT_EQ(error->detail(),
              "cannot read the file " + pipe + ": it is a named pipe, not a regular file");
}

// Items read from a file a block at a time are the items of the whole file, wherever the
// ends of the blocks fall: items of every length from 1 to 40 characters, with blanks,
// commas and each kind of line end between them, over several blocks.
TEST(ItemStream, GivesTheItemsOfTheWholeFile) {
    std::string bytes;
    const char* delimiters[] = {" ", ",", "\r\n", "\n", "\r", " , ", "\t\t", ",\r\n", "   \n\n"};
    // Item i is the digit i % 10 repeated 1 + i % 40 times, so the stream's block ends fall inside
    // items of many lengths and on every kind of separator.
    for (std::size_t i = 0; bytes.size() < 300'000; ++i) {
        bytes += std::string(1 + i % 40, static_cast<char>('0' + i % 10));
        bytes += delimiters[i % std::size(delimiters)];
    }
    bytes += ",,7"; // two empty items, and a last item without a line end
    test::ScratchFolder folder;
    const std::string path = folder.write("items.txt", bytes);
    InputFile file(path);
    ItemStream stream(file, path);
    // An ItemReader over the same bytes gives the expected items. The stream must match it one by
    // one until the reader is at its end, and then report InputPastEnd itself.
    ItemReader whole(bytes, path);
    std::size_t items = 0;
    while (!whole.atEnd()) {
        ++items;
        ASSERT_EQ(stream.readItemText(), whole.readItemText()) << "item " << items;
    }
    EXPECT_EQ(errorKindOf([&] { stream.readItemText(); }), ErrorKind::InputPastEnd);
}

// The second line's item is maxLineBytes + 2 characters, past the limit that the detail gives as
// 1048576 bytes. It is SubscriptOutOfRange, while the short items before it still read.
TEST(ItemStream, AnItemLongerThanALineMayBeIsOutOfRange) {
    test::ScratchFolder folder;
    const std::string path =
        folder.write("long.txt", "1 2\r\n" + std::string(maxLineBytes + 2, '9'));
    InputFile file(path);
    ItemStream stream(file, path);
    EXPECT_EQ(stream.readItemText(), "1");
    EXPECT_EQ(stream.readItemText(), "2");
    const auto error = errorOf([&] { stream.readItemText(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::SubscriptOutOfRange);
    EXPECT_NE(error->detail().find("item 1 of line 2 of the file " + path +
                                   " is longer than 1048576 bytes"),
              std::string::npos)
        << error->detail();
}

// A CR that ends one read of the file and the LF that starts the next are one line end.
TEST(ItemStream, CountsACarriageReturnAndLineFeedSplitByAReadOnce) {
    test::ScratchFolder folder;
    // The 1 and 65534 blanks put the CR at byte 65536, the last byte of a first read of that size,
    // so the LF begins the next read.
    const std::string path =
        folder.write("split.txt", "1" + std::string(65534, ' ') + "\r\n2 5\r\n3");
    InputFile file(path);
    ItemStream stream(file, path);
    for (const char* item : {"1", "2", "5", "3"})
        EXPECT_EQ(stream.readItemText(), item);
    EXPECT_EQ(stream.place().line(), 3u);
    EXPECT_EQ(stream.place().itemInLine(), 1u);
    const auto error = errorOf([&] { stream.readItemText(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->detail(), "no item is left in the file " + path + " after item 1 of line 3");
}

} // namespace
} // namespace tobu::shell
