/*
 * Tests the plot text output in three parts. writeTextLine lays items into 14-column print zones
 * and ends each line with CR LF. ZonedLine must build the same line straight from numbers and
 * texts. OutputFile holds lines until commit and then puts a replacement file in the target's
 * place. Its tests check the umask, and that a replaced file keeps its mode, owner and group. They
 * also check writing through a symbolic link, and that the failure cases shown give BadFileName
 * while the older target and the folder's names stay as they were.
 */
#include "shell/text_output.h"
#include "support/error_of.h"
#include "support/fixture_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tobu::shell {
namespace {

namespace fs = std::filesystem;
using test::errorOf;
using test::ScratchFolder;

std::string spaces(std::size_t n) {
    return std::string(n, ' ');
}

// One row of the zone table: the items to write and the exact line expected, CR LF included.
struct LineCase {
    const char* name;
    std::vector<std::string> items;
    std::string line;
};

class PrintZones : public ::testing::TestWithParam<LineCase> {};

TEST_P(PrintZones, PlaceEachItemAtTheNextZone) {
    std::string out;
    // writeTextLine takes a braced list, so each item count is spelled out; the default branch
    // passes the first three items, the most any case here holds.
    switch (GetParam().items.size()) {
    case 0:
        writeTextLine(out, {});
        break;
    case 1:
        writeTextLine(out, {GetParam().items[0]});
        break;
    case 2:
        writeTextLine(out, {GetParam().items[0], GetParam().items[1]});
        break;
    default:
        writeTextLine(out, {GetParam().items[0], GetParam().items[1], GetParam().items[2]});
        break;
    }
    EXPECT_EQ(out, GetParam().line);
}

// These items fall one short of, exactly at, and one past the 14-column zone width.
const std::string chars13 = "1234567890123";
const std::string chars14 = "12345678901234";
const std::string chars15 = "123456789012345";

// Zones start at columns 1, 15, 29 and 43, and an item goes to the first zone start with at least
// one blank before it. "1" ends at column 1, so thirteen blanks bring "2.00" to column 15, and ten
// more reach 29. A 13-column item ends at 13 and leaves one blank. A 14-column item ends at 14, so
// zone 15 would leave no blank and the next item waits for 29, fourteen blanks on. A 15-column
// item needs 13 blanks to reach 29. For the 23-character header, 5 blanks reach 29 and 9 reach 43.
INSTANTIATE_TEST_SUITE_P(
    TextOutput, PrintZones,
    ::testing::Values(
        LineCase{"NoItem", {}, "\r\n"}, LineCase{"OneItem", {"Plot"}, "Plot\r\n"},
        LineCase{"ZonesAt1_15_29",
                 {"1", "2.00", "-3"},
                 "1" + spaces(13) + "2.00" + spaces(10) + "-3\r\n"},
        LineCase{"Item13ThenOneBlank", {chars13, "x"}, chars13 + " x\r\n"},
        // A full zone is followed by a blank zone, so two figures never run together.
        LineCase{"Item14FillsItsZone", {chars14, "x"}, chars14 + spaces(14) + "x\r\n"},
        LineCase{"Item15PushesToZone3", {chars15, "x"}, chars15 + spaces(13) + "x\r\n"},
        LineCase{"Item28FillsTwoZones",
                 {chars14 + chars14, "x"},
                 chars14 + chars14 + spaces(14) + "x\r\n"},
        LineCase{"EmptyItemKeepsItsZone", {"", "x"}, spaces(14) + "x\r\n"},
        LineCase{"SecondItemLong",
                 {"a", chars15, "b"},
                 "a" + spaces(13) + chars15 + spaces(13) + "b\r\n"},
        LineCase{"Header",
                 {"Diamater and length are", "30.00", "60.00"},
                 "Diamater and length are" + spaces(5) + "30.00" + spaces(9) + "60.00\r\n"}),
    [](const auto& info) { return info.param.name; });

// Each call appends its line after whatever out already holds and never clears it.
TEST(WriteTextLine, AppendsLineAfterLine) {
    std::string out;
    writeTextLine(out, {"a"});
    writeTextLine(out, {"b", "c"});
    EXPECT_EQ(out, "a\r\nb" + spaces(13) + "c\r\n");
}

// A plot row's numbers written straight into the line, with the blanks before them, give the
// line of their texts, for figures of every width: short, filling a zone (then fourteen
// blanks follow), running over one, and huge.
TEST(ZonedLine, NumbersWrittenIntoTheLineGiveTheLineOfTheirTexts) {
    const DisplayPattern twoDecimals("####0.00");
    const DisplayPattern eightDecimals("####0.00000000");
    const double values[] = {0.0,         -0.004,          12.345, 12345.678901,
                             12345678901, 123456.12345678, -1e15,  1e30};
    // Every pair of values is tried, from zero to 1e30, so figures shorter than a zone, filling
    // one and running past several all meet. The second value is also written as a float.
    for (const double first : values) {
        for (const double second : values) {
            SCOPED_TRACE(testing::Message() << first << ", " << second);
            std::string direct = "header\r\n";
            // ZonedLine appends into direct after the "header" line already there. After end(),
            // the text must equal what writeTextLine appends for the separately formatted texts.
            ZonedLine line(direct);
            line.item(first, twoDecimals);
            // The float overload formats the float's own rounding of second; the reference side
            // casts the same way so both format the same number.
            line.item(static_cast<float>(second), eightDecimals);
            line.item("text");
            line.item(second, eightDecimals);
            line.end();
            std::string made = "header\r\n";
            writeTextLine(made, {formatNumber(first, twoDecimals),
                                 formatNumber(static_cast<float>(second), eightDecimals), "text",
                                 formatNumber(second, eightDecimals)});
            EXPECT_EQ(direct, made);
        }
    }
}

// Names in the folder, to see that no temporary file stays behind.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted so the comparisons do not depend on the order the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// Commits and expects BadFileName, returning the error's detail. With no error it returns an empty
// string, so the caller's find checks fail instead of reading a missing error.
std::string expectBadFileName(OutputFile& file) {
    const auto error = errorOf([&] { file.commit(); });
    EXPECT_TRUE(error);
    if (!error)
        return "";
    EXPECT_EQ(error->kind(), ErrorKind::BadFileName);
    return error->detail();
}

TEST(OutputFile, CommitWritesTheLinesWithCrLf) {
    ScratchFolder folder;
    const fs::path target = folder.path() / "out.plt";
    OutputFile file(target.string());
    file.writeLine({"Plot"});
    file.writeLine({"1.00", "2.00"});
    file.commit();
    // "1.00" takes four columns, so ten blanks bring "2.00" to column 15.
    EXPECT_EQ(ScratchFolder::read(target), "Plot\r\n1.00" + spaces(10) + "2.00\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.plt"});
}

TEST(OutputFile, NothingIsWrittenBeforeCommit) {
    ScratchFolder folder;
    {
        OutputFile file((folder.path() / "out.plt").string());
        file.writeLine({"never"});
    }
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(OutputFile, ReplacesAnOlderLongerFileWhole) {
    ScratchFolder folder;
    // The 1000-byte older file must leave none of its tail after the five new bytes.
    const std::string target = folder.write("out.plt", std::string(1000, 'o'));
    OutputFile file(target);
    file.writeLine({"new"});
    file.commit();
    EXPECT_EQ(ScratchFolder::read(target), "new\r\n");
}

TEST(OutputFile, NewFileFollowsTheUmaskAndReplacedFileKeepsItsMode) {
    ScratchFolder folder;
    // With the mask set to 022, a new file is expected at mode 0644; the old mask is restored
    // before the replacement half runs.
    const mode_t mask = ::umask(022);
    OutputFile fresh((folder.path() / "new.plt").string());
    fresh.commit();
    struct stat status {};
    ASSERT_EQ(::stat((folder.path() / "new.plt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    ::umask(mask);

    // The replaced file must keep its 0640 rather than take the 0644 a new file got above.
    const std::string older = folder.write("old.plt", "old");
    ASSERT_EQ(::chmod(older.c_str(), 0640), 0);
    OutputFile replacing(older);
    replacing.commit();
    ASSERT_EQ(::stat(older.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(OutputFile, WritesThroughASymbolicLink) {
    ScratchFolder folder;
    const std::string real = folder.write("real.plt", "old");
    const fs::path link = folder.path() / "link.plt";
    fs::create_symlink(real, link);
    OutputFile file(link.string());
    file.writeLine({"new"});
    file.commit();
    // The link is still a link and its target holds the new text, so the replacement lands on the
    // file the link points to.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ScratchFolder::read(real), "new\r\n");
}

TEST(OutputFile, EmptyPathIsBadFileName) {
    OutputFile file("");
    EXPECT_EQ(expectBadFileName(file), "the output file name is empty");
}

TEST(OutputFile, MissingFolderIsBadFileNameNamingPathAndCause) {
    ScratchFolder folder;
    const std::string target = (folder.path() / "no folder" / "out.plt").string();
    OutputFile file(target);
    const std::string detail = expectBadFileName(file);
    EXPECT_NE(detail.find(target), std::string::npos) << detail;
    // The detail must carry both the full target path and the system's reason text for the missing
    // folder.
    EXPECT_NE(detail.find("No such file or directory"), std::string::npos) << detail;
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(OutputFile, FileInPlaceOfTheFolderIsBadFileName) {
    ScratchFolder folder;
    const std::string notFolder = folder.write("data.txt", "1 2 3");
    OutputFile file(notFolder + "/out.plt");
    expectBadFileName(file);
    // The regular file standing where a folder is named must come through untouched.
    EXPECT_EQ(ScratchFolder::read(notFolder), "1 2 3");
}

TEST(OutputFile, FolderAsTargetIsBadFileNameAndLeavesNoTrace) {
    ScratchFolder folder;
    fs::create_directory(folder.path() / "plots");
    OutputFile file((folder.path() / "plots").string());
    file.writeLine({"x"});
    expectBadFileName(file);
    EXPECT_TRUE(fs::is_directory(folder.path() / "plots"));
    // The folder given as target stays a folder, and no temporary file is left beside it.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"plots"});
}

// Permissions do not hold back root, so these two only run for an ordinary user.
TEST(OutputFile, ReadOnlyFolderKeepsTheOlderTarget) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ScratchFolder folder;
    const std::string older = folder.write("out.plt", "older");
    // Read and execute without write lets the older file be read but allows nothing new to be
    // created in the folder.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    OutputFile file(older);
    file.writeLine({"new"});
    const std::string detail = expectBadFileName(file);
    // Write permission is given back before the checks, which are non-fatal, so the scratch folder
    // can still be removed afterwards.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_NE(detail.find("Permission denied"), std::string::npos) << detail;
    EXPECT_EQ(ScratchFolder::read(older), "older");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.plt"});
}

TEST(OutputFile, ReadOnlyTargetIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    ScratchFolder folder;
    const std::string older = folder.write("out.plt", "older");
    // The folder stays writable, so the refusal rests on the target's own read-only mode.
    fs::permissions(older, fs::perms::owner_read);
    OutputFile file(older);
    file.writeLine({"new"});
    expectBadFileName(file);
    EXPECT_EQ(ScratchFolder::read(older), "older");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.plt"});
}

// Writes to /dev/full fail with "No space left on device". The same character device, with the
// same device number, must still be there afterwards rather than a regular file put in its place.
TEST(OutputFile, FullDeviceIsBadFileNameAndStaysADevice) {
    struct stat before {};
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full here";
    OutputFile file("/dev/full");
    file.writeLine({"x"});
    const std::string detail = expectBadFileName(file);
    EXPECT_NE(detail.find("No space left on device"), std::string::npos) << detail;
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

// A file-size limit makes a write fail part way, as a full disk does, for root too.
class FileSizeLimit {
public:
    // Ignores SIGXFSZ so that a write past the limit fails with an error instead of ending the
    // process, then lowers only the soft file-size limit.
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse order: first the old limit, then the old handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(OutputFile, FailedWriteKeepsTheOlderTargetAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    const std::string older = folder.write("out.plt", "older\r\n");
    OutputFile file(older);
    // Each line is 14 + 14 + 4 columns plus CR LF, 34 bytes, so the hundred lines come to 3400
    // bytes, far past the 64-byte limit; the write fails part way.
    for (int k = 0; k < 100; ++k)
        file.writeLine({"1.0000000", "2.0000000", "3.00"});
    std::string detail;
    {
        // The limit holds only around the commit, so the scratch folder's own writes before and
        // after it are not cut short.
        const FileSizeLimit limit(64);
        detail = expectBadFileName(file);
    }
    EXPECT_NE(detail.find(older), std::string::npos) << detail;
    EXPECT_EQ(ScratchFolder::read(older), "older\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.plt"});
}

// A temporary name that grew with the target's would refuse names the file system takes.
TEST(OutputFile, TargetWithTheLongestNameTheFileSystemTakesIsWritten) {
    ScratchFolder folder;
    // 251 letters plus ".plt" make exactly 255 bytes, NAME_MAX on Linux, so any temporary name
    // longer than the target's would be refused.
    const std::string name = std::string(255 - 4, 'n') + ".plt";
    const fs::path target = folder.path() / name;
    OutputFile file(target.string());
    file.writeLine({"long"});
    file.commit();
    EXPECT_EQ(ScratchFolder::read(target), "long\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
}

// Root replacing a user's plot file leaves it the user's; a hard link to the old file keeps
// the old contents, because the replacement is a new file.
TEST(OutputFile, ReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another owner";
    ScratchFolder folder;
    const std::string older = folder.write("out.plt", "older\r\n");
    ASSERT_EQ(::chown(older.c_str(), 4321, 4322), 0);
    const fs::path link = folder.path() / "link.plt";
    fs::create_hard_link(older, link);
    OutputFile file(older);
    file.writeLine({"new"});
    file.commit();
    struct stat status {};
    ASSERT_EQ(::stat(older.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    EXPECT_EQ(ScratchFolder::read(older), "new\r\n");
    // The hard link still reading "older" shows the target was replaced by a new file, not
    // rewritten in place.
    EXPECT_EQ(ScratchFolder::read(link), "older\r\n");
}

} // namespace
} // namespace tobu::shell
