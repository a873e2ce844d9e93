// Names that lead to something other than a regular file, and files far larger than a tool
// needs: every reader refuses the first without waiting and reads no more of the second
// than the tool can hold.
#include "support/fixture_path.h"
#include "support/press_run.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tobu::test {
namespace {

struct Reader {
    const char* name;
    std::vector<std::string> steps; // "{input}" stands for the path to read
    // The error for a few numbers followed by 3 GiB of NUL bytes; empty for none.
    std::string hugeFileError;
};

const std::string kEndlessLine = "!error subscript out of range: line 4 of the file {input} is "
                                 "longer than 1048576 bytes, more than any line of numbers needs";

// Every window step that reads a file the user names.
const Reader kReaders[] = {
    {"contour", {"fav", "--pick={input}", "Command3"}, kEndlessLine},
    {"rma", {"rma", "--pick={input}", "Command3"}, kEndlessLine},
    // It needs the first six items only.
    {"least1", {"least1", "FileName={input}", "Command2"}, ""},
    {"tobumain", {"tobumain", "Text1={input}", "Text2={folder}/out.plt", "Command3"}, kEndlessLine},
    {"triaxial", {"triaxial", "Text1={input}", "Text2={folder}/out.plt", "Command3"}, kEndlessLine},
    {"envelope",
     {"envelope", "--pick={input}", "Command3"},
     "!error subscript out of range: the file {input} holds more than 67108864 bytes, more than "
     "the tool reads"},
};

std::string withInput(std::string text, const std::string& input) {
    if (const auto at = text.find("{input}"); at != std::string::npos)
        text.replace(at, 7, input);
    return text;
}

std::vector<std::string> stepsReading(const Reader& reader, const std::string& input,
                                      const std::string& folder) {
    std::vector<std::string> arguments;
    for (std::string step : reader.steps) {
        for (const auto& [mark, text] :
             {std::pair{std::string("{input}"), input}, std::pair{std::string("{folder}"), folder}})
            if (const auto at = step.find(mark); at != std::string::npos)
                step.replace(at, mark.size(), text);
        arguments.push_back(step);
    }
    return arguments;
}

bool hasLine(const PressOutcome& outcome, const std::string& line) {
    return std::find(outcome.lines.begin(), outcome.lines.end(), line) != outcome.lines.end();
}

// Opening a named pipe that nobody writes to once froze the window for good.
TEST(UnusualInput, ANamedPipeIsRefusedAtOnceByEveryReader) {
    ScratchFolder folder;
    const std::string pipe = (folder.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const Reader& reader : kReaders) {
        const PressOutcome outcome = runPress(stepsReading(reader, pipe, folder.path().string()));
        EXPECT_EQ(outcome.exitStatus, 1) << reader.name << ": " << outcome.errorText;
        EXPECT_TRUE(hasLine(outcome, "!error bad file name: cannot read the file " + pipe +
                                         ": it is a named pipe, not a regular file"))
            << reader.name;
    }
}

// A device never ends (/dev/zero) or is empty for good (/dev/null): neither is a data file.
TEST(UnusualInput, ACharacterDeviceIsRefusedByEveryReader) {
    ScratchFolder folder;
    for (const Reader& reader : kReaders) {
        const PressOutcome outcome =
            runPress(stepsReading(reader, "/dev/zero", folder.path().string()));
        EXPECT_EQ(outcome.exitStatus, 1) << reader.name << ": " << outcome.errorText;
        EXPECT_TRUE(hasLine(outcome, "!error bad file name: cannot read the file /dev/zero: it "
                                     "is a character device, not a regular file"))
            << reader.name;
    }
}

// A data file with a few items, then 3 GiB of NUL bytes (sparse: no disk is used), read
// under a 1 GiB limit: the least-squares tool reads the items it needs and stops; the
// table readers stop at the endless line, name it, and the program goes on.
TEST(UnusualInput, AHugeFileIsReadOnlyAsFarAsTheToolNeeds) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    ScratchFolder folder;
    const std::string huge = folder.write("huge.dat", "2 1\r\n1 2\r\n2 4\r\n");
    std::filesystem::resize_file(huge, std::uintmax_t{3} << 30);
    for (const Reader& reader : kReaders) {
        const PressOutcome outcome = runPressWithMemoryLimit(
            stepsReading(reader, huge, folder.path().string()), std::size_t{1} << 30);
        if (reader.hugeFileError.empty()) {
            EXPECT_EQ(outcome.exitStatus, 0) << reader.name << ": " << outcome.errorText;
            continue;
        }
        EXPECT_EQ(outcome.exitStatus, 1) << reader.name << ": " << outcome.errorText;
        EXPECT_TRUE(hasLine(outcome, withInput(reader.hugeFileError, huge))) << reader.name;
    }
}

// A file past a tool's capacity, then 3 GiB of NUL bytes, under a 1 GiB limit: each table
// reader refuses it at the line that passes the capacity and reads none of the rest (else it
// would meet the endless line first and name that).
TEST(UnusualInput, AFilePastAToolsCapacityIsRefusedWhereItPassesIt) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    const auto lines = [](const std::string& line, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += line;
        return text;
    };
    std::string wide;
    for (int i = 1; i <= 51; ++i)
        wide += std::to_string(i) + (i < 51 ? " " : "\r\n");
    const struct {
        const char* reader;
        std::string text;
        std::string error;
    } cases[] = {
        {"contour", wide + wide,
         "!error subscript out of range: the file {input} has 51 items per line; the tool holds "
         "50 columns"},
        // Its 16-bit item counter is what it holds.
        {"rma", lines("1 2\r\n", 16384),
         "!error overflow: the file {input} holds more than 32767 items, more than the item "
         "counter holds"},
        {"tobumain", lines("1 2 3 4 5\r\n", 100000),
         "!error subscript out of range: the file {input} has more than 99999 lines of numbers; "
         "the tool holds 99999 rows"},
        {"triaxial", lines("1 2 3 4\r\n", 10000),
         "!error subscript out of range: {input}: more than 9999 records"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string input = folder.write("past.dat", c.text);
        std::filesystem::resize_file(input, std::uintmax_t{3} << 30);
        const Reader& reader =
            *std::find_if(std::begin(kReaders), std::end(kReaders),
                          [&](const Reader& r) { return r.name == std::string(c.reader); });
        const PressOutcome outcome = runPressWithMemoryLimit(
            stepsReading(reader, input, folder.path().string()), std::size_t{1} << 30);
        EXPECT_EQ(outcome.exitStatus, 1) << c.reader << ": " << outcome.errorText;
        EXPECT_TRUE(hasLine(outcome, withInput(c.error, input)))
            << c.reader << ": " << (outcome.lines.empty() ? "" : outcome.lines.back());
    }
}

// A file name that is not UTF-8 (here Latin-1) reaches the file as it was given, through a
// pick and through a field alike. The name is made by the shell: a QString argument list
// could not carry it to the program.
TEST(UnusualInput, AFileNameThatIsNotUtf8IsOpenedAsGiven) {
    ScratchFolder folder;
    const QString script =
        QStringLiteral("name=\"$2/caf$(printf '\\351')\"\n"
                       "printf '1 2\\r\\n2 4.1\\r\\n3 5.9\\r\\n' > \"$name.txt\"\n"
                       "printf '1 1\\r\\n2 3\\r\\n' > \"$name.dat\"\n"
                       "\"$1\" press rma \"--pick=$name.txt\" Command3 || exit 1\n"
                       "\"$1\" press least1 \"FileName=$name.dat\" Command2\n");
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"),
                                              QStringLiteral(TOBU_EXECUTABLE),
                                              QString::fromStdString(folder.path().string())});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString()
                                     << process.readAllStandardError().toStdString();
}

} // namespace
} // namespace tobu::test
