// A plot file that cannot be written, through the real program: a read-only folder or
// target, a full device, a file-size limit, a file system that fills up while the file is
// written. Each run gives the error line and exit status 1 after showing the results, and
// the older plot file comes through byte for byte, with no temporary file left beside it.
// Root writes wherever it likes, so the permission cases run the program as the
// unprivileged user nobody; the full file system is a small tmpfs mounted in a mount
// namespace of the run's own.
#include "support/fixture_path.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace tobu::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitStatus = -1;
    std::vector<std::string> lines;
    std::string errorText;
};

ProgramRun runProgram(const QString& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const auto& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, list);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const auto& line :
         QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        run.lines.push_back(line.toStdString());
    run.errorText = QString::fromUtf8(process.readAllStandardError()).toStdString();
    // Under the sanitizers a finding in the program is told on its standard error.
    EXPECT_EQ(run.errorText.find("Sanitizer"), std::string::npos) << run.errorText;
    return run;
}

// Samples whose load rises by a tenth to its peak two thirds of the way, then falls; the
// stroke and the radial displacement grow steadily. Thirty of them evaluate to the results
// below, with the peak at sample 21.
std::string records(int samples = 30) {
    const int peak = samples * 2 / 3;
    const auto decimal = [](int value, int places) {
        std::string digits = std::to_string(value);
        digits.insert(0,
                      static_cast<std::size_t>(places + 1) -
                          std::min(digits.size(), static_cast<std::size_t>(places + 1)),
                      '0');
        return digits.substr(0, digits.size() - static_cast<std::size_t>(places)) + "." +
               digits.substr(digits.size() - static_cast<std::size_t>(places));
    };
    std::string text;
    for (int k = 0; k < samples; ++k) {
        const int load = k <= peak ? k : 2 * peak - k;
        text +=
            "-" + decimal(load, 1) + " -" + decimal(5 * k, 2) + " " + decimal(25 * k, 3) + " 0\r\n";
    }
    return text;
}

const std::vector<std::string> kResults{"Text5\t84.88", "Text6\t7.70", "Text7\t-0.05",
                                        "Text8\t1.10220", "Text9\t0.05707"};
const std::string kOlderPlot = "Triaxial plt file created by tobu.\r\nan older run\r\n";

std::vector<std::string> pressTriaxial(const std::string& input, const std::string& output) {
    return {"press", "triaxial", "Text1=" + input, "Text2=" + output, "Command3"};
}

// The error line first, then the results the click wrote before the plot file, and the
// message field telling the same failure.
std::vector<std::string> failedAfterResults(const std::string& detail) {
    std::vector<std::string> lines{"!error bad file name: " + detail};
    lines.insert(lines.end(), kResults.begin(), kResults.end());
    lines.push_back("Text10\tBad file name: " + detail);
    return lines;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool canRunAsNobody() {
    return ::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0 &&
           runProgram("/usr/bin/setpriv",
                      {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"})
                   .exitStatus == 0;
}

ProgramRun pressAsNobody(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                 TOBU_EXECUTABLE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runProgram("/usr/bin/setpriv", all);
}

// A scratch folder that the unprivileged user can enter and read, holding the records.
struct Workplace {
    ScratchFolder scratch;
    std::string data;
    fs::path out;

    Workplace() : data(scratch.write("data.dat", records())), out(scratch.path() / "out") {
        fs::create_directory(out);
        fs::permissions(scratch.path(), fs::perms(0755));
        fs::permissions(data, fs::perms(0644));
    }
};

TEST(OutputFailure, TheRecordsGiveResultsWhenThePlotFileCanBeWritten) {
    const Workplace place;
    const std::string plot = (place.out / "new.plt").string();
    const ProgramRun run = runProgram(TOBU_EXECUTABLE, pressTriaxial(place.data, plot));
    EXPECT_EQ(run.exitStatus, 0) << run.errorText;
    std::vector<std::string> expected = kResults;
    expected.push_back("Text10\tPlot file was created");
    EXPECT_EQ(run.lines, expected);
    EXPECT_EQ(namesIn(place.out), std::vector<std::string>{"new.plt"});
}

TEST(OutputFailure, ReadOnlyFolderKeepsTheOlderPlotFile) {
    if (!canRunAsNobody())
        GTEST_SKIP() << "needs root and setpriv to run the program as nobody";
    const Workplace place;
    const std::string plot = (place.out / "old.plt").string();
    place.scratch.write("out/old.plt", kOlderPlot);
    // The file itself could be written; its folder takes no new file.
    fs::permissions(plot, fs::perms(0666));
    fs::permissions(place.out, fs::perms(0555));

    const ProgramRun run = pressAsNobody(pressTriaxial(place.data, plot));
    EXPECT_EQ(run.exitStatus, 1) << run.errorText;
    EXPECT_EQ(run.lines,
              failedAfterResults("cannot write the file " + plot + ": Permission denied"));
    EXPECT_EQ(ScratchFolder::read(plot), kOlderPlot);
    EXPECT_EQ(namesIn(place.out), std::vector<std::string>{"old.plt"});
}

TEST(OutputFailure, ReadOnlyPlotFileIsNotReplaced) {
    if (!canRunAsNobody())
        GTEST_SKIP() << "needs root and setpriv to run the program as nobody";
    const Workplace place;
    const std::string plot = (place.out / "old.plt").string();
    place.scratch.write("out/old.plt", kOlderPlot);
    fs::permissions(plot, fs::perms(0444));
    fs::permissions(place.out, fs::perms(0777));

    const ProgramRun run = pressAsNobody(pressTriaxial(place.data, plot));
    EXPECT_EQ(run.exitStatus, 1) << run.errorText;
    EXPECT_EQ(run.lines,
              failedAfterResults("cannot write the file " + plot + ": Permission denied"));
    EXPECT_EQ(ScratchFolder::read(plot), kOlderPlot);
    EXPECT_EQ(namesIn(place.out), std::vector<std::string>{"old.plt"});
}

TEST(OutputFailure, FullDeviceIsAnErrorAndStaysADevice) {
    struct stat before {};
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
        GTEST_SKIP() << "no /dev/full here";
    const Workplace place;
    const ProgramRun run = runProgram(TOBU_EXECUTABLE, pressTriaxial(place.data, "/dev/full"));
    EXPECT_EQ(run.exitStatus, 1) << run.errorText;
    EXPECT_EQ(run.lines,
              failedAfterResults("cannot write the file /dev/full: No space left on device"));
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

// A plot file larger than the user's file-size limit: the write fails instead of the
// program being killed, and the older file stays with no temporary file beside it.
TEST(OutputFailure, FileSizeLimitIsAnErrorAndKeepsTheOlderPlotFile) {
    const Workplace place;
    const std::string plot = (place.out / "old.plt").string();
    place.scratch.write("out/old.plt", kOlderPlot);
    // One block of 512 bytes: the header lines fit, the rows do not.
    const ProgramRun run =
        runProgram("/bin/sh", {"-c", "ulimit -f 1 && exec \"$@\"", "sh", TOBU_EXECUTABLE, "press",
                               "triaxial", "Text1=" + place.data, "Text2=" + plot, "Command3"});
    EXPECT_EQ(run.exitStatus, 1) << run.errorText;
    EXPECT_EQ(run.lines, failedAfterResults("cannot write the file " + plot + ": File too large"));
    EXPECT_EQ(ScratchFolder::read(plot), kOlderPlot);
    EXPECT_EQ(namesIn(place.out), std::vector<std::string>{"old.plt"});
}

// A saved picture is written whole or not at all, like a plot file: past the file-size limit
// the older picture stays as it was and no temporary file is left beside it.
TEST(OutputFailure, SavedPictureOverTheFileSizeLimitKeepsTheOlderPicture) {
    ScratchFolder scratch;
    const std::string older = scratch.write("map.png", "an older picture");
    const ProgramRun run =
        runProgram("/bin/sh", {"-c", "ulimit -f 1 && exec \"$@\"", "sh", TOBU_EXECUTABLE, "press",
                               "fav", "--save-picture=" + older});
    EXPECT_EQ(run.exitStatus, 1) << run.errorText;
    EXPECT_NE(run.errorText.find("File too large"), std::string::npos) << run.errorText;
    EXPECT_EQ(ScratchFolder::read(older), "an older picture");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"map.png"});
}

// A plot file sent to a pipe whose reader goes away part way: the write fails with a broken
// pipe, reported like any failed write, instead of the signal ending the program. The shell
// holds the pipe open (the program gets no copy of it), takes one byte once the program has
// filled the pipe, and closes it.
TEST(OutputFailure, PipeWhoseReaderQuitsIsAnErrorNotTheEndOfTheProgram) {
    ScratchFolder scratch;
    // Rows enough to fill the pipe's buffer many times over.
    const std::string data = scratch.write("long.dat", records(3000));
    const std::string pipe = (scratch.path() / "plot.plt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string script = "exec 3<>\"$1\"\n"
                               "\"$2\" press triaxial Text1=\"$3\" Text2=\"$1\" Command3 3<&- &\n"
                               "head -c 1 <&3 >/dev/null\n"
                               "exec 3<&-\n"
                               "wait $!\n"
                               "echo \"exit $?\"\n";
    const ProgramRun run = runProgram("/bin/sh", {"-c", script, "sh", pipe, TOBU_EXECUTABLE, data});
    ASSERT_EQ(run.exitStatus, 0) << run.errorText;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.front(),
              "!error bad file name: cannot write the file " + pipe + ": Broken pipe");
    EXPECT_EQ(run.lines.back(), "exit 1");
}

// A file system that fills up while the plot file is written: a tmpfs of a few pages in a
// mount namespace that lives as long as the run. Inside it the older plot file is laid
// down, the rest of the space is filled, the program runs, and the folder is listed with a
// checksum of each file before the namespace (and the tmpfs) goes.
TEST(OutputFailure, FullFileSystemKeepsTheOlderPlotFileAndLeavesNoTemporaryFile) {
    if (::geteuid() != 0 || ::access("/usr/bin/unshare", X_OK) != 0)
        GTEST_SKIP() << "needs root and unshare to mount a small file system";
    const Workplace place;
    const std::string older = place.scratch.write("older.plt", kOlderPlot);
    const std::string script =
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 90\n"
        "cp \"$2\" \"$1/old.plt\"\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=4096 2>/dev/null\n"
        "\"$3\" press triaxial Text1=\"$4\" Text2=\"$1/old.plt\" Command3\n"
        "echo \"exit $?\"\n"
        "cd \"$1\" && for f in *; do echo \"file $f $(cksum < \"$f\")\"; done\n";
    const std::string mountPoint = place.out.string();
    const ProgramRun run =
        runProgram("/usr/bin/unshare", {"-m", "--propagation", "private", "sh", "-c", script, "sh",
                                        mountPoint, older, TOBU_EXECUTABLE, place.data});
    if (run.exitStatus == 90)
        GTEST_SKIP() << "no tmpfs could be mounted here: " << run.errorText;
    ASSERT_EQ(run.exitStatus, 0) << run.errorText;

    const ProgramRun checksum = runProgram("/bin/sh", {"-c", "cksum < \"$1\"", "sh", older});
    ASSERT_EQ(checksum.lines.size(), 1u);
    ASSERT_GE(run.lines.size(), 2u);
    std::vector<std::string> expected = failedAfterResults("cannot write the file " + mountPoint +
                                                           "/old.plt: No space left on device");
    expected.push_back("exit 1");
    const std::vector<std::string> head(run.lines.begin(), run.lines.end() - 2);
    EXPECT_EQ(head, expected);
    // filler, then old.plt: nothing else, and the older file as it was.
    EXPECT_EQ(run.lines[run.lines.size() - 2].rfind("file filler ", 0), 0u) << run.lines.back();
    EXPECT_EQ(run.lines.back(), "file old.plt " + checksum.lines.front());
}

} // namespace
} // namespace tobu::test
