// The batch window: files added by the dialogs, a run on worker threads while the window
// stays alive, the table, the CSV, and the tests sent on to the envelope window.

#include "batch/batch_reduction.h"
#include "batch/results_csv.h"
#include "shell/round_trip_text.h"
#include "shell/ui/data_grid.h"
#include "support/controls_apart.h"
#include "support/fixture_path.h"
#include "support/press_run.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/resource.h>

namespace tobu::test {
namespace {

namespace fs = std::filesystem;

// Columns of the table, counted from 0.
constexpr int fileColumn = 0;
constexpr int statusColumn = 1;
constexpr int messageColumn = 2;
constexpr int sigma3Column = 3;
constexpr int sigma1Column = 4;

// Each test gets a scratch folder and the batch window opened through the fixture's open. Members
// initialise in declaration order, so the folder exists before the window opens.
class BatchWindow : public WindowTest {
protected:
    ScratchFolder folder;
    ui::ToolWindow& w = open("batch");

    // The table is looked up on each call rather than kept, since a change of tool builds it anew.
    ui::DataGrid& grid() const { return *w.findChild<ui::DataGrid*>("Grid1"); }

    // The example is copied into the scratch folder, so the plot files a run writes next to it
    // land there.
    std::string copy(const std::string& example) const {
        const fs::path to = folder.path() / example;
        fs::copy_file(fixturePath("../examples/reduce/" + example), to);
        return to.string();
    }

    // Each file needs its own queued pick, because Command1 takes one file from the dialog the
    // desktop answers.
    void add(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            desktop.queuePick(QString::fromStdString(file));
            ASSERT_TRUE(w.click("Command1"));
        }
    }
};

TEST_F(BatchWindow, ARunFillsTheTableAsTheCommandWouldInTheOrderOfTheFiles) {
    const std::vector<std::string> files = {
        copy("granite_u2.raw"), folder.write("broken.raw", "x\r\n"), copy("granite_u1.raw")};
    add(files);
    // Text2 counts the files in the list before the run.
    EXPECT_EQ(w.text("Text2"), "3 files to reduce.");
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_EQ(w.text("Text2"), "3 files: 2 ok, 1 failed.");

    // The expected rows come from calling reduceTestFile directly with the uniaxial defaults, so
    // the window's rows must match what the reduction gives outside the window.
    const batch::ToolSettings defaults = batch::convertSettings(
        batch::Tool::Uniaxial, batch::defaultSettings(batch::Tool::Uniaxial));
    ASSERT_EQ(grid().rows(), 3);
    for (int row = 0; row < 3; ++row) {
        const batch::ReducedTest expected =
            batch::reduceTestFile(defaults, files[static_cast<std::size_t>(row)], false);
        EXPECT_EQ(grid().cell(row, fileColumn), files[static_cast<std::size_t>(row)]);
        EXPECT_EQ(grid().cell(row, statusColumn), batch::statusText(expected.status));
        if (expected.status == batch::RowStatus::Ok) {
            // A figure cell shows the round-trip text of the figure.
            EXPECT_EQ(grid().cell(row, sigma1Column),
                      shell::roundTripText(*expected.figures[batch::sigma1Figure]));
            // An ok row's message names the plot file written beside the record, so it is built
            // from the file name rather than taken from the expected row.
            EXPECT_EQ(grid().cell(row, messageColumn),
                      (folder.path() / fs::path(files[static_cast<std::size_t>(row)])
                                           .replace_extension(".plt")
                                           .filename())
                              .string() +
                          " was created");
        } else {
            EXPECT_EQ(grid().cell(row, messageColumn), expected.message);
            // A failed row is marked by the background colour of its file cell.
            EXPECT_EQ(grid().item(row, fileColumn)->background().color(), QColor(255, 221, 221));
        }
    }
    // Only the file that reduced got a plot file.
    EXPECT_TRUE(fs::exists(folder.path() / "granite_u1.plt"));
    EXPECT_FALSE(fs::exists(folder.path() / "broken.plt"));

    // A double click on a failed row has no chart; on a reduced one it charts its plot file.
    emit grid().cellDoubleClicked(1, fileColumn);
    EXPECT_EQ(registry.loaded("curve"), nullptr);
    emit grid().cellDoubleClicked(2, fileColumn);
    ASSERT_NE(registry.loaded("curve"), nullptr);
    EXPECT_TRUE(registry.loaded("curve")->isVisible());
    // Text9 of the curve window names the plot file it charts.
    EXPECT_NE(registry.loaded("curve")->text("Text9").find("granite_u1.plt"), std::string::npos);
}

TEST_F(BatchWindow, SettingsComeFromTheOpenToolWindow) {
    const std::string file = copy("granite_t10.dat");
    ASSERT_TRUE(w.click("Command2")); // a cancelled folder dialog adds nothing
    EXPECT_EQ(grid().rows(), 0);
    // Text1 lists the settings of the chosen tool with their units, and the load line shows the
    // texts it accepts.
    EXPECT_NE(w.text("Text1").find("\ndiameter = 30 mm\n"), std::string::npos);
    EXPECT_NE(w.text("Text1").find("\nload = kN (kN or N)"), std::string::npos);
    // Option2 switches to the triaxial tool, whose defaults apply while no Triaxial window is
    // open.
    w.setSelected("Option2", true);
    EXPECT_NE(w.text("Text1").find("Defaults; the Triaxial window is not open"), std::string::npos);
    EXPECT_NE(w.text("Text1").find("\npiston-diameter = 50 mm"), std::string::npos);

    ui::ToolWindow& triaxial = open("triaxial");
    // Text11 of the Triaxial window holds the piston diameter, here changed from 50 to 60.
    triaxial.setText("Text11", "60");
    // With Check1 cleared no plot file is written, as the checks below confirm.
    w.setSelected("Check1", false);
    // Command2 adds a folder's record files; the scratch folder holds the one .dat copy.
    desktop.queuePick(QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(w.click("Command2"));
    ASSERT_EQ(grid().rows(), 1);
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_NE(w.text("Text1").find("From the open Triaxial window"), std::string::npos);
    EXPECT_NE(w.text("Text1").find("\npiston-diameter = 60 mm"), std::string::npos);

    // The expected row uses the defaults with piston-diameter set to 60, so matching it shows that
    // the run took the open window's value.
    batch::SettingTexts texts = batch::defaultSettings(batch::Tool::Triaxial);
    texts["piston-diameter"] = "60";
    const batch::ReducedTest expected =
        batch::reduceTestFile(batch::convertSettings(batch::Tool::Triaxial, texts), file, false);
    ASSERT_EQ(expected.status, batch::RowStatus::Ok);
    EXPECT_EQ(grid().cell(0, sigma1Column),
              shell::roundTripText(*expected.figures[batch::sigma1Figure]));
    EXPECT_EQ(grid().cell(0, messageColumn), "") << "no plot file was asked for";
    EXPECT_FALSE(fs::exists(folder.path() / "granite_t10.plt"));

    // A setting the tool window cannot convert stops the run before any file is touched.
    triaxial.setText("Text26", "one");
    // The click reports failure, and the row from the earlier run still reads ok, so the table was
    // not touched.
    EXPECT_FALSE(w.click("Command4"));
    EXPECT_EQ(grid().cell(0, statusColumn), "ok");
    ASSERT_FALSE(desktop.events().empty());
    // The last desktop event names the setting that failed.
    EXPECT_NE(desktop.events().back().find("setting epsl"), std::string::npos);
}

TEST_F(BatchWindow, SaveCsvWritesTheTableAndOpenInEnvelopeSendsTheOkRows) {
    add({copy("granite_u1.raw"), folder.write("broken.raw", "x\r\n"), copy("granite_u2.raw")});
    // Before a run there is nothing to send, and the envelope window is not loaded.
    ASSERT_TRUE(w.click("Command7"));
    EXPECT_EQ(w.text("Text2"), "No reduced test to send: Run first.");
    EXPECT_EQ(registry.loaded("envelope"), nullptr);
    ASSERT_TRUE(w.click("Command4"));

    const std::string csv = (folder.path() / "results.csv").string();
    desktop.queuePick(QString::fromStdString(csv));
    ASSERT_TRUE(w.click("Command6"));
    const std::string written = ScratchFolder::read(csv);
    // rfind at position 0 tests that the written text starts with the uniaxial header.
    EXPECT_EQ(written.rfind(batch::csvHeader(batch::Tool::Uniaxial), 0), 0u);
    EXPECT_NE(written.find("broken.raw,failed,"), std::string::npos);

    ASSERT_TRUE(w.click("Command7"));
    // Only the two ok rows are sent; the broken file is left out.
    EXPECT_EQ(w.text("Text2"), "2 tests sent to the envelope window.");
    ui::ToolWindow* envelope = registry.loaded("envelope");
    ASSERT_NE(envelope, nullptr);
    EXPECT_TRUE(envelope->isVisible());
    ui::DataGrid& tests = *envelope->findChild<ui::DataGrid*>("Grid1");
    ASSERT_EQ(tests.rows(), 2);
    // The envelope table takes the file name without its folder.
    EXPECT_EQ(tests.cell(0, 0), "granite_u1.raw");
    EXPECT_EQ(tests.cell(1, 0), "granite_u2.raw");
    // The second column holds sigma3, 0 for these tests, and the third holds the same sigma1 text
    // as the batch table.
    EXPECT_EQ(tests.cell(0, 1), "0");
    EXPECT_EQ(tests.cell(0, 2), grid().cell(0, sigma1Column));
}

TEST_F(BatchWindow, CancelStopsAfterTheFilesInHand) {
    // Files of the most samples the tool takes, so that each takes a while; the list takes a
    // file once, so links give the same samples under other names.
    std::string samples;
    for (int i = 0; i < 9999; ++i)
        samples += "-0.5 0.1 0.2 1\r\n";
    const std::string big = folder.write("big.dat", samples);
    // The triaxial tool reads .dat files, and with Check1 cleared no plot files are written.
    w.setSelected("Option2", true);
    w.setSelected("Check1", false);
    std::vector<std::string> files;
    for (int i = 0; i < 200; ++i) {
        const fs::path link = folder.path() / ("s" + std::to_string(i) + ".dat");
        fs::create_hard_link(big, link);
        files.push_back(link.string());
    }
    add(files);
    // Cancel once the first file is done, while the run goes on.
    bool cancelEnabled = false;
    QTimer watch;
    // The timer fires while the run is going. It skips until Text2 reports progress other than "0
    // of", then records whether Cancel was enabled and clicks it.
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        if (w.text("Text2").find(" of 200 done") == std::string::npos ||
            w.text("Text2").rfind("0 of", 0) == 0)
            return;
        watch.stop();
        cancelEnabled = w.isControlEnabled("Command5");
        w.click("Command5");
    });
    watch.start(1);
    // The timer can only fire if the window keeps handling events while the workers run, so the
    // click returns only after the run has ended and the cancel has been seen.
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_TRUE(cancelEnabled);
    // After the run, Cancel is disabled again and Run enabled.
    EXPECT_FALSE(w.isControlEnabled("Command5"));
    EXPECT_TRUE(w.isControlEnabled("Command4"));
    EXPECT_EQ(w.text("Text2").rfind("Cancelled: ", 0), 0u) << w.text("Text2");
    // Files already in hand finish and get a status, while the last of the 200 is never reduced
    // and keeps an empty status.
    EXPECT_NE(grid().cell(0, statusColumn), "");
    EXPECT_EQ(grid().cell(199, statusColumn), "");
}

TEST_F(BatchWindow, DroppedFilesAndFoldersNotInUtf8AreReducedAndShownByTheirBytes) {
    const std::string latin1 = (folder.path() / "caf\xE9.raw").string();
    fs::copy_file(fixturePath("../examples/reduce/granite_u1.raw"), latin1);
    const fs::path sub = folder.path() / "sub\xFF";
    fs::create_directory(sub);
    fs::copy_file(fixturePath("../examples/reduce/granite_u2.raw"), sub / "na\xEFve.raw");
    // As a file manager drags them: a URI list, each path's bytes percent-encoded.
    QByteArray uris;
    for (const std::string& path : {latin1, sub.string()})
        uris += "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uris);
    // Qt sends a drop only to a widget that accepted the drag enter, so this is checked first.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &drop);
    // The dropped folder adds its one .raw file, giving two rows.
    ASSERT_EQ(grid().rows(), 2);
    ASSERT_TRUE(w.click("Command4"));

    const std::string at = folder.path().string();
    const int plotColumn = grid().columns() - 1;
    const struct {
        std::string file, plotFile;
    } rows[] = {
        {at + "/caf\\xE9.raw", at + "/caf\\xE9.plt"},
        {at + "/sub\\xFF/na\\xEFve.raw", at + "/sub\\xFF/na\\xEFve.plt"},
    };
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(grid().cell(row, statusColumn), "ok") << grid().cell(row, messageColumn);
        EXPECT_EQ(grid().cell(row, fileColumn), rows[row].file);
        EXPECT_EQ(grid().cell(row, messageColumn), rows[row].plotFile + " was created");
        EXPECT_EQ(grid().cell(row, plotColumn), rows[row].plotFile);
    }
    // The plot files are written under the names' own bytes, not the escaped texts shown in the
    // cells.
    EXPECT_TRUE(fs::exists(folder.path() / "caf\xE9.plt"));
    EXPECT_TRUE(fs::exists(sub / "na\xEFve.plt"));
}

// A dropped folder that cannot be listed fails the drop like "Add folder…": the error box, the
// list as it was, the window alive. The listing is made to fail by leaving the process no file
// descriptor to open it with (permissions would not stop a test run as root).
TEST_F(BatchWindow, ADroppedFolderThatCannotBeListedIsToldAndAddsNothing) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizers check memory through a pipe of their own, for which the "
                        "limit on file descriptors leaves no room";
    add({copy("granite_u1.raw")});
    const fs::path sub = folder.path() / "sub";
    fs::create_directory(sub);
    fs::copy_file(fixturePath("../examples/reduce/granite_u2.raw"), sub / "granite_u2.raw");
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + QByteArray::fromStdString(sub.string()).toPercentEncoding("/") +
                     "\r\n");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // Probing with fcntl finds the lowest descriptor not in use. With the soft limit set to that
    // number, no new descriptor can be opened for the listing.
    int lowestFree = 0;
    while (::fcntl(lowestFree, F_GETFD) != -1)
        ++lowestFree;
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid().viewport(), &drop);
    // The limit is restored right after the drop, before any ASSERT could return early and leave
    // the process without descriptors.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);

    // The list keeps only the file added before the drop.
    EXPECT_EQ(grid().rows(), 1);
    ASSERT_FALSE(desktop.events().empty());
    // The event starts with the folder's path, followed by the system's reason.
    EXPECT_EQ(desktop.events().back().rfind(
                  "!error file not found: cannot read the folder " + sub.string() + ": ", 0),
              0u)
        << desktop.events().back();
}

// A larger window gives its room to the table: the settings keep to the right edge beside it,
// the controls above stay where they are laid out, and the window goes no smaller than that.
TEST_F(BatchWindow, AResizedWindowGivesItsRoomToTheTable) {
    w.show();
    // The client area's size is the size the controls were laid out for.
    const QSize laidOut = w.clientArea()->size();
    const QSize opened = w.size();       // laid out, or as much as the screen leaves
    std::map<std::string, QRect> before; // by name: a change of tool makes the table anew
    for (const QWidget* control : controlsOf(w))
        before[control->objectName().toStdString()] = control->geometry();
    const auto at = [&](const char* name) { return before.at(name); };
    const QSize extra(300, 200);
    w.resize(laidOut + extra);

    EXPECT_EQ(w.clientArea()->size(), laidOut + extra);
    // Of all the controls, only these change. The frame grows by the whole extra, Text2 only
    // widens, Label2 moves right, Text1 moves right and grows taller, and the table fills the
    // frame from the frame's own origin.
    const std::map<std::string, QRect> stretched = {
        {"Frame2", at("Frame2").adjusted(0, 0, extra.width(), extra.height())},
        {"Text2", at("Text2").adjusted(0, 0, extra.width(), 0)},
        {"Label2", at("Label2").translated(extra.width(), 0)},
        {"Text1", at("Text1").translated(extra.width(), 0).adjusted(0, 0, 0, extra.height())},
        {"Grid1", QRect(QPoint(0, 0), at("Frame2").size() + extra)}};
    for (const QWidget* control : controlsOf(w)) {
        const std::string name = control->objectName().toStdString();
        EXPECT_EQ(control->geometry(), stretched.count(name) ? stretched.at(name) : before.at(name))
            << name;
    }
    // Checks that the moved controls do not overlap any control that shows text.
    expectNoTwoShowTextInOnePlace(w, controlsOf(w));
    // The table fills its frame, also when a change of tool builds it anew.
    EXPECT_EQ(grid().size(), stretched.at("Frame2").size());
    w.setSelected("Option2", true);
    // processEvents lets the table built for the new tool be laid out before its size is checked.
    QApplication::processEvents();
    EXPECT_EQ(grid().size(), stretched.at("Frame2").size());

    w.resize(QSize(100, 100));
    // A size below the opened one is refused: the size and the minimum size both stay at opened.
    EXPECT_EQ(w.size(), opened);
    EXPECT_EQ(w.minimumSize(), opened);
    QApplication::processEvents();
    // Back at the smallest size, every control returns to its laid-out place.
    for (const QWidget* control : controlsOf(w))
        EXPECT_EQ(control->geometry(), before.at(control->objectName().toStdString()))
            << control->objectName().toStdString();
}

TEST_F(BatchWindow, ThroughTobuPress) {
    const std::string u1 = copy("granite_u1.raw");
    const std::string broken = folder.write("broken.raw", "x\r\n");
    // runPress drives the window through picks and clicks given as arguments. Each output line is
    // a control name or a 1-based grid cell, a tab, and the value.
    const PressOutcome outcome =
        runPress({"batch", "--pick=" + u1, "Command1", "--pick=" + broken, "Command1", "Command4"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorText;
    const auto has = [&](const std::string& line) {
        return std::find(outcome.lines.begin(), outcome.lines.end(), line) != outcome.lines.end();
    };
    EXPECT_TRUE(has("Text2\t2 files: 1 ok, 1 failed."));
    // Grid1(1,2) is the first row's status column, and Grid1(1,4) its sigma3.
    EXPECT_TRUE(has("Grid1(1,2)\tok"));
    EXPECT_TRUE(has("Grid1(1,4)\t0"));
    EXPECT_TRUE(has("Grid1(2,2)\tfailed"));
    const PressOutcome command = runCommand({"reduce", "uniaxial", "--no-plot", u1});
    ASSERT_EQ(command.lines.size(), 2u);
    // The command's second line is its CSV row; the cell after the sigma3 of 0 must match the
    // window's fifth column.
    const std::string ucs = command.lines[1].substr(command.lines[1].find(",0,") + 3);
    EXPECT_TRUE(has("Grid1(1,5)\t" + ucs.substr(0, ucs.find(','))));
}

} // namespace
} // namespace tobu::test
