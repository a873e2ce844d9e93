/*
 * A Qt window that lists record files, reduces them as a batch with one tool's settings, and shows
 * each result in a table whose columns match the CSV. Files come from the file and folder dialogs
 * or from drops on the table, and duplicates are skipped. Run converts the settings on show and
 * reduces the files through reduceFiles on a worker thread, while a local event loop keeps the
 * window responsive; the results then replace the rows. Workers report progress through
 * postProgress under a mutex. Cancel and closing request a stop through stop_, which is set only
 * during a run.
 */
#include "batch/ui/batch_window.h"

#include "batch/batch_reduction.h"
#include "batch/record_folder.h"
#include "batch/results_csv.h"
#include "labtest/ui/curve_window.h"
#include "shell/atomic_file.h"
#include "shell/round_trip_text.h"
#include "shell/ui/byte_text.h"
#include "shell/ui/data_grid.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/ui/frame_host.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "shell/visible_text.h"
#include "strength/ui/envelope_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QProgressBar>
#include <QResizeEvent>
#include <QUrl>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace tobu::batch::ui {

using namespace tobu::ui;

namespace {

// Description and pattern pairs separated by "|", turned into dialog filters by toNameFilters.
constexpr const char* csvFilter = "CSV files|*.csv|All files|*.*|";
const QColor failedRow(255, 221, 221);

// The window each tool's settings are read from while it is open.
const char* toolWindow(Tool tool) {
    // The registry name of the window whose fields currentSettings reads.
    return tool == Tool::Uniaxial ? "tobumain" : "triaxial";
}
const char* toolCaption(Tool tool) {
    return tool == Tool::Uniaxial ? "Instron" : "Triaxial";
}

// Frame1 receives the progress bar and Frame2 the table, both added in the constructor. Option1
// starts selected, so the tool starts as uniaxial, and Cancel starts disabled until a run.
WindowLayout batchLayout() {
    WindowLayout layout{"batch", QStringLiteral("Batch"), 12600, 8400};
    auto& c = layout.controls;
    c.push_back(label("Label1", QStringLiteral("Tool"), 120, 150, 600, 300));
    c.push_back(option("Option1", QStringLiteral("Uniaxial (Instron)"), 720, 120, 2100, 300).on());
    c.push_back(option("Option2", QStringLiteral("Triaxial"), 2880, 120, 1400, 300));
    c.push_back(checkBox("Check1", QStringLiteral("Write plot files"), 4440, 120, 2200, 300).on());
    c.push_back(button("Command1", QStringLiteral("Add files…"), 120, 540, 1300, 372));
    c.push_back(button("Command2", QStringLiteral("Add folder…"), 1540, 540, 1300, 372));
    c.push_back(button("Command3", QStringLiteral("Clear"), 2960, 540, 1000, 372));
    c.push_back(button("Command4", QStringLiteral("Run"), 4080, 540, 1000, 372));
    c.push_back(button("Command5", QStringLiteral("Cancel"), 5200, 540, 1000, 372).disabled());
    c.push_back(button("Command6", QStringLiteral("Save CSV…"), 6320, 540, 1300, 372));
    c.push_back(button("Command7", QStringLiteral("Open in envelope"), 7740, 540, 1900, 372));
    c.push_back(frame("Frame1", {}, 120, 1020, 4000, 300).noBorder());
    c.push_back(
        textField("Text2", QStringLiteral("Add record files, then Run."), 4200, 1020, 5440, 300));
    c.push_back(frame("Frame2", {}, 120, 1440, 9520, 6840).noBorder());
    c.push_back(label("Label2", QStringLiteral("Settings"), 9780, 150, 2700, 300, "Text1"));
    c.push_back(textField("Text1", {}, 9780, 420, 2700, 7860).lines());
    return layout;
}

// A file of the list before it is reduced.
ReducedTest notRun(const std::string& file) {
    ReducedTest row;
    row.file = file;
    return row;
}

// "0 files", "1 file", "2 files".
std::string filesText(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " file" : " files");
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

class BatchWindow : public ToolWindow {
public:
    explicit BatchWindow(WindowRegistry& registry) : ToolWindow(registry, batchLayout()) {
        progress_ = new QProgressBar(host("Frame1"));
        progress_->setObjectName(QStringLiteral("Progress1"));
        // Range 0..1 at 0 keeps the bar empty until run sets the range to the file count.
        progress_->setRange(0, 1);
        progress_->setValue(0);
        host("Frame1")->layout()->addWidget(progress_);
        // Both fields only display text: the settings shown and the message line.
        for (const char* field : {"Text1", "Text2"})
            findChild<QWidget*>(QString::fromUtf8(field))->setProperty("readOnly", true);
        // The grid is built before the layout's geometry is recorded, so growWithTheWindow sees
        // Frame2 as laid out.
        rebuildGrid();
        showSettings();
        growWithTheWindow();

        onClick("Command1", [this] { addFiles(); });
        onClick("Command2", [this] { addFolder(); });
        onClick("Command3", [this] {
            rows_.clear();
            rebuildGrid();
            setText("Text2", "Add record files, then Run.");
        });
        onClick("Command4", [this] { run(); });
        onClick("Command5", [this] { cancel(); });
        onClick("Command6", [this] { saveCsv(); });
        onClick("Command7", [this] { openInEnvelope(); });
        reportFailuresIn("Text2");
        // Only Option2 is connected. Because the two options exclude each other, toggled fires on
        // every change of tool, so switchTool runs once per switch.
        connect(findChild<QAbstractButton*>(QStringLiteral("Option2")), &QAbstractButton::toggled,
                this, [this] { switchTool(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        ToolWindow::resizeEvent(event);
        stretch();
    }

    // The laid-out size (or what the screen leaves of it) is the least the user can make the
    // window: smaller, the table would only scroll inside a scrolling window.
    void showEvent(QShowEvent* event) override {
        ToolWindow::showEvent(event);
        // When the screen left the window smaller than its layout, the shown size becomes the
        // minimum.
        setMinimumSize(laidOut_.boundedTo(size()));
    }

    // Closing while a run goes on stops it after the files in hand; the window goes then.
    void closeEvent(QCloseEvent* event) override {
        if (!running_) {
            ToolWindow::closeEvent(event);
            return;
        }
        // Ignoring keeps the window open. Once the loop in run returns, closeWhenDone_ makes it
        // call close.
        event->ignore();
        closeWhenDone_ = true;
        cancel();
    }

    // The settings shown follow the tool's window while the user works there.
    void changeEvent(QEvent* event) override {
        ToolWindow::changeEvent(event);
        // Skipped during a run, so the settings shown stay the ones the run converted.
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && !running_)
            showSettings();
    }

    // Files and folders dropped on the table join the list.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the current grid's viewport is handled here, and drops are passed on while a run
        // goes on.
        if (grid_ == nullptr || watched != grid_->viewport() || running_)
            return ToolWindow::eventFilter(watched, event);
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            // Accepting drags that carry URLs lets the drop cursor show over the table.
            if (drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            // A folder that cannot be listed fails the drop as "Add folder…" fails.
            runStep("drop", [&] {
                std::vector<std::string> files;
                for (const QUrl& url : drop->mimeData()->urls()) {
                    // The path's own bytes: toLocalFile() would lose those of a name that is
                    // not UTF-8.
                    if (!url.isLocalFile())
                        continue;
                    const std::string path =
                        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                            .toStdString();
                    // A folder is expanded with the selected tool's record-file listing; any other
                    // local path is added as it is.
                    if (isFolder(path)) {
                        const auto inFolder = recordFilesIn(tool(), path);
                        files.insert(files.end(), inFolder.begin(), inFolder.end());
                    } else {
                        files.push_back(path);
                    }
                }
                // add skips paths already listed, so dropping the same files twice adds nothing.
                add(files);
            });
            return true;
        }
        return ToolWindow::eventFilter(watched, event);
    }

private:
    Tool tool() const { return isSelected("Option2") ? Tool::Triaxial : Tool::Uniaxial; }

    QWidget* host(const char* frameName) { return frameHost(*this, frameName); }

    // Unlike the tool windows, whose layouts are fixed, this window grows: the table (and the
    // message line above it) takes the room the user gives it, and the settings keep to the
    // right edge beside it; the controls above stay where they are laid out.
    void growWithTheWindow() {
        // The base from which stretch measures the extra room.
        laidOut_ = clientArea()->size();
        struct Rule {
            const char* name;
            bool moves, widens, deepens;
        };
        // For example, a window 500 pixels wider than laid out shifts Label2 and Text1 500 to the
        // right and widens Frame2 and Text2 by 500; only Frame2 and Text1 take extra height.
        for (const Rule& rule :
             {Rule{"Frame2", false, true, true}, Rule{"Text2", false, true, false},
              Rule{"Label2", true, false, false}, Rule{"Text1", true, false, true}}) {
            QWidget* control = findChild<QWidget*>(QString::fromUtf8(rule.name));
            stretched_.push_back(
                {control, control->geometry(), rule.moves, rule.widens, rule.deepens});
        }
        // Lifts any maximum size so the user can enlarge the window.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void stretch() {
        // Resize events that arrive before growWithTheWindow has recorded the layout change
        // nothing.
        if (stretched_.empty())
            return;
        // Clamped at zero each way: a window 100 wider and 50 shorter than laid out gives (100,
        // 0), so the controls never shrink below their layout.
        const QSize extra = (size() - laidOut_).expandedTo(QSize(0, 0));
        clientArea()->setFixedSize(laidOut_ + extra);
        for (const Stretched& s : stretched_)
            s.control->setGeometry(
                s.at.translated(s.moves ? extra.width() : 0, 0)
                    .adjusted(0, 0, s.widens ? extra.width() : 0, s.deepens ? extra.height() : 0));
    }

    // A table with the tool's CSV columns, one row per file.
    void rebuildGrid() {
        // File, status and message come first, then the figures and plot_file, in the same order
        // as csvHeader, so the table reads like the saved CSV.
        std::vector<DataGrid::Column> columns = {{QStringLiteral("file"), 2400, false},
                                                 {QStringLiteral("status"), 700, false},
                                                 {QStringLiteral("message"), 2400, false}};
        for (const std::string_view name : figureColumns(tool()))
            columns.push_back(
                {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), 1300, false});
        columns.push_back({QStringLiteral("plot_file"), 2400, false});
        // The old table's viewport stops reporting to this window before the table goes, so
        // no event of its destruction reaches the filter through a half-destroyed table.
        if (grid_ != nullptr) {
            grid_->viewport()->removeEventFilter(this);
            // grid_ is cleared before the delete runs, so nothing reaches the table through grid_
            // while it is being destroyed.
            delete std::exchange(grid_, nullptr);
        }
        grid_ = new DataGrid(host("Frame2"), std::move(columns));
        grid_->setObjectName(QStringLiteral("Grid1"));
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_->setAcceptDrops(true);
        grid_->viewport()->setAcceptDrops(true);
        grid_->viewport()->installEventFilter(this);
        connect(grid_, &QTableWidget::cellDoubleClicked, this,
                [this](int row, int) { chartRow(static_cast<std::size_t>(row)); });
        host("Frame2")->layout()->addWidget(grid_);
        // The new table is filled from rows_, so switching tools keeps the list of files.
        grid_->setRows(static_cast<int>(rows_.size()));
        for (std::size_t i = 0; i < rows_.size(); ++i)
            showRow(i);
    }

    // One row of the table as the CSV writes it; a failed row is marked.
    void showRow(std::size_t i) {
        const ReducedTest& r = rows_[i];
        const int row = static_cast<int>(i);
        // Figures start at column 3, after file, status and message; plot_file follows at figures
        // + 3.
        const std::size_t figures = figureColumns(tool()).size();
        grid_->setCell(row, 0, shell::visibleText(r.file));
        // A row not yet run shows an empty status cell rather than "not run".
        grid_->setCell(row, 1,
                       r.status == RowStatus::NotRun ? "" : std::string(statusText(r.status)));
        grid_->setCell(row, 2, shell::visibleText(r.message));
        for (std::size_t f = 0; f < figures; ++f)
            grid_->setCell(row, static_cast<int>(f + 3),
                           f < r.figures.size() && r.figures[f]
                               ? shell::roundTripText(*r.figures[f])
                               : std::string());
        grid_->setCell(row, static_cast<int>(figures + 3), shell::visibleText(r.plotFile));
        // Non-failed rows get the default brush, so a rerun clears an earlier failure's marking.
        const QBrush background = r.status == RowStatus::Failed ? QBrush(failedRow) : QBrush();
        for (int c = 0; c < grid_->columns(); ++c)
            grid_->item(row, c)->setBackground(background);
    }

    void switchTool() {
        // Figures of one tool do not fit the other's columns, so every row returns to not run.
        for (ReducedTest& row : rows_)
            row = notRun(row.file);
        rebuildGrid();
        showSettings();
    }

    // The tool window's texts while it is open, else the defaults.
    SettingTexts currentSettings() const {
        // The defaults stand when the tool's window is closed; otherwise each setting is
        // overwritten from that window.
        SettingTexts texts = defaultSettings(tool());
        const ToolWindow* window = registry().loaded(toolWindow(tool()));
        if (!window)
            return texts;
        for (const Setting& s : settingsOf(tool())) {
            const std::string field(s.field);
            // A setting without a text field is read as the Instron window's option pair: the
            // selected option gives kN, and the other gives N.
            if (window->hasTextField(field))
                texts[std::string(s.key)] = window->text(field);
            else // the load option pair of the Instron window
                texts[std::string(s.key)] = window->isSelected(field) ? kiloNewtonText : newtonText;
        }
        return texts;
    }

    // Returns the texts it shows, so run converts exactly what the user sees.
    SettingTexts showSettings() {
        const SettingTexts texts = currentSettings();
        const bool open = registry().loaded(toolWindow(tool())) != nullptr;
        std::string shown = std::string(open ? "From the open " : "Defaults; the ") +
                            toolCaption(tool()) + (open ? " window:" : " window is not open:");
        // "diameter = 30 mm"; a unit that lists the choices goes in brackets, so that it
        // does not read as the value's: "load = kN (kN or N)".
        for (const Setting& s : settingsOf(tool())) {
            const std::string unit(s.unit);
            shown += "\n" + std::string(s.key) + " = " + texts.at(std::string(s.key)) +
                     (unit.find(" or ") == std::string::npos ? " " + unit : " (" + unit + ")");
        }
        setText("Text1", shown);
        return texts;
    }

    void add(const std::vector<std::string>& files) {
        std::size_t added = 0;
        for (const std::string& file : files) {
            // Checks rows_, which already holds this call's earlier additions, so a path repeated
            // within one call is added once.
            const bool listed = std::any_of(rows_.begin(), rows_.end(),
                                            [&](const ReducedTest& r) { return r.file == file; });
            if (!listed) {
                rows_.push_back(notRun(file));
                ++added;
            }
        }
        grid_->setRows(static_cast<int>(rows_.size()));
        // Only the new rows are drawn; rows_.size() - added is the index of the first new row.
        for (std::size_t i = rows_.size() - added; i < rows_.size(); ++i)
            showRow(i);
        setText("Text2", filesText(rows_.size()) + " to reduce.");
    }

    void addFiles() {
        std::vector<std::string> files;
        // The uniaxial dialog offers kFilterAllFiles and the triaxial dialog offers kFilterDat;
        // each chosen name is turned back into path bytes.
        for (const QString& chosen : desktop().chooseFiles(
                 this, toNameFilters(QString::fromUtf8(tool() == Tool::Uniaxial ? kFilterAllFiles
                                                                                : kFilterDat))))
            files.push_back(bytesFromText(chosen));
        if (!files.empty())
            add(files);
    }

    void addFolder() {
        // A cancelled dialog adds nothing.
        if (const auto folder = desktop().chooseFolder(this))
            add(recordFilesIn(tool(), bytesFromText(*folder)));
    }

    void setRunning(bool on) {
        // During a run every control that could change the list, the tool or the options is
        // disabled, along with the exports, and only Cancel is enabled.
        running_ = on;
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command6",
                                 "Command7", "Option1", "Option2", "Check1"})
            setControlEnabled(name, !on);
        setControlEnabled("Command5", on);
    }

    // From the worker threads: the latest progress, with at most one update waiting in the
    // window's queue, so that thousands of small files cannot flood it and keep "Cancel" from
    // being seen.
    void postProgress(const BatchProgress& p) {
        std::lock_guard lock(progressMutex_);
        latest_ = p;
        // An update already queued reads latest_ when it runs, so storing the new value is enough.
        if (progressPending_)
            return;
        progressPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Copied and cleared under the lock, then shown outside it, so a worker posting
                // meanwhile queues a fresh update.
                BatchProgress shown;
                {
                    std::lock_guard lock(progressMutex_);
                    shown = latest_;
                    progressPending_ = false;
                }
                showProgress(shown);
            },
            Qt::QueuedConnection);
    }

    void showProgress(const BatchProgress& p) {
        progress_->setValue(static_cast<int>(p.done));
        setText("Text2", std::to_string(p.done) + " of " + std::to_string(p.total) +
                             " done; reducing " + fileName(p.current));
    }

    void run() {
        if (rows_.empty()) {
            setText("Text2", "No files: add record files first.");
            return;
        }
        // A conversion error throws here, before any row is reset or any control is disabled.
        const ToolSettings settings = convertSettings(tool(), showSettings());
        std::vector<std::string> files;
        for (ReducedTest& row : rows_) {
            files.push_back(row.file);
            // Earlier results are cleared, so no stale figures show while the run goes on.
            row = notRun(row.file);
        }
        for (std::size_t i = 0; i < rows_.size(); ++i)
            showRow(i);
        BatchOptions options;
        options.writePlots = isSelected("Check1");
        progress_->setRange(0, static_cast<int>(files.size()));
        progress_->setValue(0);
        setRunning(true);

        // The files are reduced on worker threads while this loop keeps the window alive:
        // progress shows, and "Cancel" can be clicked.
        std::stop_source stop;
        // Points at the local stop_source and is cleared before that source goes out of scope, so
        // cancel does nothing outside a run.
        stop_ = &stop;
        std::vector<ReducedTest> results;
        std::exception_ptr failure;
        {
            QEventLoop loop;
            // results and failure are written only by the worker. The jthread is joined when this
            // block ends, after the loop returns and before either value is read.
            std::jthread worker([&] {
                try {
                    results = reduceFiles(
                        settings, files, options,
                        [this](const BatchProgress& p) { postProgress(p); }, stop.get_token());
                } catch (...) {
                    failure = std::current_exception();
                }
                // Quitting is queued to the loop, so it takes effect even when the worker finishes
                // before exec starts.
                QMetaObject::invokeMethod(
                    &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            });
            loop.exec();
            stop.request_stop(); // the loop ends early only when the program does
        }
        stop_ = nullptr;
        setRunning(false);
        // The failure is rethrown only after the controls are enabled again, so the window is not
        // left locked.
        if (failure)
            std::rethrow_exception(failure);
        rows_ = std::move(results);
        for (std::size_t i = 0; i < rows_.size(); ++i)
            showRow(i);
        // Fills the bar even when the last progress update was dropped or never shown.
        progress_->setValue(static_cast<int>(files.size()));
        tellOutcome();
        if (closeWhenDone_)
            close();
    }

    void tellOutcome() {
        std::size_t ok = 0;
        std::size_t failed = 0;
        for (const ReducedTest& row : rows_) {
            ok += row.status == RowStatus::Ok;
            failed += row.status == RowStatus::Failed;
        }
        // Rows left not run mean the run stopped early. For example, 10 rows with 6 ok and 1
        // failed give "Cancelled: 7 of 10 files reduced (6 ok, 1 failed)."
        const bool cancelled = ok + failed < rows_.size();
        const std::string counts =
            std::to_string(ok) + " ok, " + std::to_string(failed) + " failed";
        if (cancelled)
            setText("Text2", "Cancelled: " + std::to_string(ok + failed) + " of " +
                                 std::to_string(rows_.size()) + " files reduced (" + counts + ").");
        else
            setText("Text2", std::to_string(rows_.size()) + " files: " + counts + ".");
    }

    void cancel() {
        if (!stop_)
            return;
        stop_->request_stop();
        setText("Text2", "Cancelling: the files in hand finish first.");
    }

    void saveCsv() {
        // A reference to the remembered name; it changes only once the user has chosen a file.
        QString& remembered = rememberedFile("csv");
        const auto chosen = desktop().chooseFile(this, toNameFilters(QString::fromUtf8(csvFilter)),
                                                 remembered, true);
        if (!chosen)
            return;
        remembered = *chosen;
        // Writes the rows as they stand, including rows not run, with empty figure cells.
        shell::writeFileAtomically(bytesFromText(*chosen), resultsCsv(tool(), rows_));
        setText("Text2", bytesFromText(*chosen) + " was written.");
    }

    // A reduced row's chart, read back from the plot file it wrote.
    void chartRow(std::size_t row) {
        // Nothing is charted during a run, for a row index past the list, or for a row that wrote
        // no plot file.
        if (running_ || row >= rows_.size() || rows_[row].plotFile.empty())
            return;
        try {
            labtest::ui::showPlotFileCurve(registry(), rows_[row].plotFile);
        } catch (const shell::RunTimeError& error) {
            setText("Text2", error.what());
            desktop().showError(this, error);
        }
    }

    void openInEnvelope() {
        std::vector<strength::StrengthTest> tests;
        // Only Ok rows are sent, each as σ3, σ1 and the file name as the test's label.
        for (const ReducedTest& row : rows_)
            if (row.status == RowStatus::Ok)
                tests.push_back(
                    {*row.figures[sigma3Figure], *row.figures[sigma1Figure], fileName(row.file)});
        if (tests.empty()) {
            setText("Text2", "No reduced test to send: Run first.");
            return;
        }
        // Showing the envelope window first makes sure it is loaded before its tests are set.
        registry().show("envelope");
        strength::ui::setEnvelopeTests(*registry().loaded("envelope"), tests);
        setText("Text2", std::to_string(tests.size()) + " tests sent to the envelope window.");
    }

    struct Stretched {
        QWidget* control;
        QRect at;     // as laid out
        bool moves;   // keeps its distance from the right edge
        bool widens;  // takes the extra width
        bool deepens; // takes the extra height
    };
    QSize laidOut_;
    std::vector<Stretched> stretched_; // the table, message line, settings label and text
    DataGrid* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::vector<ReducedTest> rows_; // one per file, in the table's order
    // Set only while run is in progress.
    std::stop_source* stop_ = nullptr;
    // Guards latest_ and progressPending_, which worker threads and the window thread share.
    std::mutex progressMutex_;
    BatchProgress latest_;
    bool progressPending_ = false;
    bool running_ = false;
    bool closeWhenDone_ = false;
};

} // namespace

// Builds the batch window for the registry that owns it.
std::unique_ptr<ToolWindow> buildBatch(WindowRegistry& registry) {
    return std::make_unique<BatchWindow>(registry);
}

} // namespace tobu::batch::ui
