/*
 * Builds the strength-envelope tool window: a grid of tests, buttons to edit, load and fit them,
 * read-only fields for the Mohr–Coulomb, Hoek–Brown and regression figures, and a chart with two
 * views. envelopeLayout places every control by position, and the constructor puts a DataGrid and
 * a ChartView into the two borderless frames and wires the buttons. Fit reads the grid into a
 * ChartData, calls fitEnvelope, writes every result field and keeps the data for draw. draw then
 * renders whichever view the option buttons select. Loading a file goes through setTests, which
 * replaces the grid rows and clears the results and the chart.
 */
#include "strength/ui/envelope_window.h"

#include "shell/number_text.h"
#include "shell/round_trip_text.h"
#include "shell/ui/chart_view.h"
#include "shell/ui/data_grid.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/frame_host.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/twips.h"
#include "shell/ui/window_registry.h"
#include "strength/envelope.h"
#include "strength/test_file.h"
#include "strength/ui/envelope_chart.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tobu::strength::ui {

using namespace tobu::ui;

namespace {

// Description and pattern pairs; the dialog shows each pattern after its description.
constexpr const char* testFilter = "Test series|*.txt *.csv *.dat|All files|*.*|";
constexpr const char* pictureFilter = "PNG picture|*.png|SVG picture|*.svg|PDF document|*.pdf|";

// Grid columns.
constexpr int labelColumn = 0;
// These indexes follow the order of the four columns given to the DataGrid in the constructor.
// leaveOutColumn is the one created with true.
constexpr int sigma3Column = 1;
constexpr int sigma1Column = 2;
constexpr int leaveOutColumn = 3;

// The result rows: a label, then the value, its standard error and its 95 % interval.
struct ResultRow {
    // This is the top edge in the layout's units. The caption label is placed 30 lower so that it
    // lines up with the field's text.
    int top;
    const char* caption;
    const char* value;
    const char* error;    // nullptr: no standard error on this row
    const char* interval; // nullptr: no interval on this row
};

constexpr int fieldHeight = 330;
// resultTexts picks these rows by position, so reordering them changes which figure lands in which
// field. Text14, the tests count, sits beside r², which is why Hoek–Brown starts at Text15.
constexpr ResultRow mohrCoulombRows[] = {
    {3960, "c (MPa)", "Text1", "Text2", "Text3"},  {4340, "φ (°)", "Text4", "Text5", "Text6"},
    {4720, "σc (MPa)", "Text7", "Text8", "Text9"}, {5100, "k", "Text10", "Text11", "Text12"},
    {5480, "r²", "Text13", nullptr, nullptr},
};
constexpr ResultRow hoekBrownRows[] = {
    {6200, "σci (MPa)", "Text15", "Text16", "Text17"},
    {6580, "mi", "Text18", "Text19", "Text20"},
    {6960, "RMS (MPa)", "Text21", nullptr, nullptr},
};

// Each row gets one caption label, named from labelNumber and tied to the value field. It gets
// error and interval fields only where the row names them, at left edges 2880 and 3960, which
// match the heading columns.
void addRow(std::vector<ControlEntry>& c, const ResultRow& row, int labelNumber) {
    c.push_back(label("Label" + std::to_string(labelNumber), QString::fromUtf8(row.caption), 120,
                      row.top + 30, 1500, fieldHeight, row.value));
    c.push_back(textField(row.value, {}, 1680, row.top, 1140, fieldHeight));
    if (row.error)
        c.push_back(textField(row.error, {}, 2880, row.top, 1020, fieldHeight));
    if (row.interval)
        c.push_back(textField(row.interval, {}, 3960, row.top, 1560, fieldHeight));
}

// A heading line over the four columns.
void addHeading(std::vector<ControlEntry>& c, int top, int firstLabel, const char* title,
                const char* value, const char* error, const char* interval) {
    // A heading takes four consecutive label numbers from firstLabel: the Mohr–Coulomb heading
    // gets Label1 to Label4, so its rows start at Label5.
    c.push_back(
        label("Label" + std::to_string(firstLabel), QString::fromUtf8(title), 120, top, 1500, 300));
    c.push_back(label("Label" + std::to_string(firstLabel + 1), QString::fromUtf8(value), 1680, top,
                      1140, 300));
    c.push_back(label("Label" + std::to_string(firstLabel + 2), QString::fromUtf8(error), 2880, top,
                      1020, 300));
    c.push_back(label("Label" + std::to_string(firstLabel + 3), QString::fromUtf8(interval), 3960,
                      top, 1560, 300));
}

WindowLayout envelopeLayout() {
    // The chart frame's left edge at 5640 is the grid frame's 120 plus its width of 5400, plus a
    // gap of 120.
    WindowLayout layout{"envelope", QStringLiteral("Strength envelope"), 12480, 8220};
    auto& c = layout.controls;
    c.push_back(frame("Frame1", {}, 120, 120, 5400, 2880).noBorder());
    c.push_back(button("Command1", QStringLiteral("Add row"), 120, 3120, 1080, 372));
    c.push_back(button("Command2", QStringLiteral("Remove row"), 1320, 3120, 1200, 372));
    c.push_back(button("Command3", QStringLiteral("Load…"), 2640, 3120, 1080, 372));
    c.push_back(button("Command4", QStringLiteral("Fit"), 4440, 3120, 1080, 372));
    addHeading(c, 3660, 1, "Mohr–Coulomb", "value", "± s.e.", "95 % interval");
    // Labels 5 to 9 go to the five Mohr–Coulomb rows and Label10 to the tests caption. Labels 11
    // to 14 go to the Hoek–Brown heading, 15 to 17 to its rows, 18 to 21 to the regression
    // heading, and Label22 to its caption.
    int labelNumber = 5;
    for (const ResultRow& row : mohrCoulombRows)
        addRow(c, row, labelNumber++);
    c.push_back(label("Label10", QStringLiteral("tests"), 2880, 5510, 1020, fieldHeight, "Text14"));
    c.push_back(textField("Text14", {}, 3960, 5480, 1560, fieldHeight));
    addHeading(c, 5900, 11, "Hoek–Brown", "least squares", "± s.e.", "95 % interval");
    labelNumber = 15;
    for (const ResultRow& row : hoekBrownRows)
        addRow(c, row, labelNumber++);
    addHeading(c, 7380, 18, "Regression", "σci (MPa)", "mi", "r²");
    c.push_back(label("Label22", QStringLiteral("(σ1 − σ3)² on σ3"), 120, 7710, 1500, fieldHeight));
    c.push_back(textField("Text22", {}, 1680, 7680, 1140, fieldHeight));
    c.push_back(textField("Text23", {}, 2880, 7680, 1020, fieldHeight));
    c.push_back(textField("Text24", {}, 3960, 7680, 1560, fieldHeight));
    c.push_back(frame("Frame2", {}, 5640, 120, 6720, 5880).noBorder());
    // Option1 starts selected, so the first view is σ1 against σ3. draw only asks whether Option2
    // is selected.
    c.push_back(option("Option1", QStringLiteral("σ1–σ3"), 5640, 6120, 1200, 300).on());
    c.push_back(option("Option2", QStringLiteral("Mohr circles"), 6960, 6120, 1620, 300));
    c.push_back(button("Command5", QStringLiteral("Save picture…"), 9600, 6060, 1440, 372));
    c.push_back(button("Command6", QStringLiteral("Copy"), 11160, 6060, 1200, 372));
    c.push_back(label("Label23", QStringLiteral("Warnings"), 5640, 6600, 6720, 300, "Text25"));
    c.push_back(textField("Text25", {}, 5640, 6900, 6720, 1200).lines());
    return layout;
}

// The text fields that show results, in the order of the rows.
std::vector<std::string> resultFields() {
    std::vector<std::string> fields;
    // Text1 to Text25 cover every field that shows a figure, the tests count or the warnings. They
    // are made read-only together in the constructor and cleared together in setTests.
    for (int i = 1; i <= 25; ++i)
        fields.push_back("Text" + std::to_string(i));
    return fields;
}

std::string numberIn(double value, const char* pattern) {
    return shell::formatNumber(value, pattern);
}

class EnvelopeWindow : public ToolWindow {
public:
    explicit EnvelopeWindow(WindowRegistry& registry) : ToolWindow(registry, envelopeLayout()) {
        // The column order here must match labelColumn through leaveOutColumn.
        grid_ = new DataGrid(host("Frame1"), {{QStringLiteral("Label"), 1800, false},
                                              {QStringLiteral("σ3 (MPa)"), 1140, false},
                                              {QStringLiteral("σ1 (MPa)"), 1140, false},
                                              {QStringLiteral("Leave out"), 900, true}});
        grid_->setObjectName(QStringLiteral("Grid1"));
        host("Frame1")->layout()->addWidget(grid_);
        chart_ = new ChartView(host("Frame2"));
        chart_->setObjectName(QStringLiteral("Chart1"));
        // Under the axes, where it covers neither a test left out nor the envelope.
        chart_->setLegendBelow(2);
        host("Frame2")->layout()->addWidget(chart_);
        // The result of findChild is used without a check, so every name from resultFields must
        // exist in envelopeLayout.
        for (const std::string& field : resultFields())
            findChild<QWidget*>(QString::fromStdString(field))->setProperty("readOnly", true);

        onClick("Command1", [this] { grid_->addRow(); });
        onClick("Command2", [this] { grid_->removeCurrentRow(); });
        onClick("Command3", [this] { load(); });
        onClick("Command4", [this] { fit(); });
        onClick("Command5", [this] { savePicture(); });
        onClick("Command6", [this] { this->desktop().copyImage(chart_->image(), chart_->svg()); });
        // Only Option2's toggled signal is connected, and draw reads which option is on each time
        // it runs.
        connect(findChild<QAbstractButton*>(QStringLiteral("Option2")), &QAbstractButton::toggled,
                this, [this] { draw(); });
        // Drawing at once, with data_ still empty, shows the axes before any fit.
        draw();
    }

    void setTests(const std::vector<StrengthTest>& tests) {
        // The row count goes to 0 before it is set to the new count, so the grid is emptied before
        // it is sized for the new tests.
        grid_->setRows(0);
        grid_->setRows(static_cast<int>(tests.size()));
        for (std::size_t i = 0; i < tests.size(); ++i) {
            const int row = static_cast<int>(i);
            grid_->setCell(row, labelColumn, tests[i].label);
            grid_->setCell(row, sigma3Column, shell::roundTripText(tests[i].sigma3));
            grid_->setCell(row, sigma1Column, shell::roundTripText(tests[i].sigma1));
        }
        for (const std::string& field : resultFields())
            setText(field, {});
        // The old fit no longer matches the grid, so it is dropped and the chart is redrawn
        // without tests or lines.
        data_ = ChartData{};
        draw();
    }

private:
    QWidget* host(const char* frameName) { return frameHost(*this, frameName); }

    // The file the user picks in the dialog named dialog, which remembers it; nullopt for a
    // cancel, which changes nothing.
    std::optional<std::string> choose(const std::string& dialog, const char* filter,
                                      bool forSaving) {
        return pickFile(*this, dialog, filter, false, forSaving);
    }

    void load() {
        const auto path = choose("load", testFilter, false);
        if (!path)
            return;
        // A file error propagates from here before setTests runs, so the grid keeps its rows.
        const TestFile file = readTestFile(*path);
        setTests(file.tests);
        std::string notes;
        for (const std::string& note : file.skipped)
            notes += (notes.empty() ? "" : "\n") + note;
        // The skipped rows are shown one per line in the warnings field, after setTests has
        // cleared it.
        setText("Text25", notes);
    }

    // The number in a cell, or the failure told as the cell's, with the cell selected.
    double readCell(int row, int column) {
        try {
            return shell::textToDouble(grid_->cell(row, column));
        } catch (const shell::RunTimeError& error) {
            // The failing cell is selected before the error is rethrown, so the user is taken to
            // it. The row in the message counts from 1.
            grid_->selectCell(row, column);
            throw shell::RunTimeError(
                error.kind(), "the cell " + grid_->title(column).toStdString() + " of row " +
                                  std::to_string(row + 1) + ": " + error.detail());
        }
    }

    void fit() {
        ChartData data;
        for (int row = 0; row < grid_->rows(); ++row) {
            const std::string label = grid_->cell(row, labelColumn);
            const std::string s3 = grid_->cell(row, sigma3Column);
            const std::string s1 = grid_->cell(row, sigma1Column);
            // A row with stresses but no label is still a test, named "row N". The Leave out cell
            // is not part of this check, so a row whose only content is a Leave out mark is
            // skipped.
            if (label.empty() && s3.empty() && s1.empty())
                continue; // an empty row is no test
            // A test counts as left out only when its Leave out cell reads exactly "1". Left-out
            // tests are drawn but are not passed to fitEnvelope.
            StrengthTest test;
            test.sigma3 = readCell(row, sigma3Column);
            test.sigma1 = readCell(row, sigma1Column);
            test.label = label.empty() ? "row " + std::to_string(row + 1) : label;
            (grid_->cell(row, leaveOutColumn) == "1" ? data.leftOut : data.fitted)
                .push_back(std::move(test));
        }
        // If fitEnvelope or the formatting in resultTexts throws, nothing below runs, so the
        // fields, data_ and the chart keep the earlier fit.
        data.fit = fitEnvelope(data.fitted);
        const std::vector<std::pair<std::string, std::string>> texts = resultTexts(*data.fit);
        for (const auto& [field, text] : texts)
            setText(field, text);
        data_ = std::move(data);
        draw();
    }

    // Every result field's new text, made before any is written: a figure that cannot be
    // shown leaves the earlier results whole.
    static std::vector<std::pair<std::string, std::string>> resultTexts(const EnvelopeFit& fit) {
        std::vector<std::pair<std::string, std::string>> texts;
        const auto estimate = [&](const ResultRow& row, const std::optional<Estimate>& e,
                                  const char* pattern) {
            // A value without uncertainty gets empty error and interval fields, and a missing
            // estimate empties all three, so no figure from an earlier fit remains.
            const bool spread = e && e->uncertainty;
            texts.emplace_back(row.value, e ? numberIn(e->value, pattern) : std::string());
            // estimate is used only with rows that have error and interval fields. r², RMS and the
            // regression figures are written one by one below.
            texts.emplace_back(row.error, spread ? numberIn(e->uncertainty->standardError, pattern)
                                                 : std::string());
            texts.emplace_back(row.interval, spread ? numberIn(e->uncertainty->lower, pattern) +
                                                          " to " +
                                                          numberIn(e->uncertainty->upper, pattern)
                                                    : std::string());
        };
        const MohrCoulombFit& mc = fit.mohrCoulomb;
        const std::optional<HoekBrownFit>& hb = fit.hoekBrown;
        estimate(mohrCoulombRows[0], mc.cohesion, "####0.00");
        estimate(mohrCoulombRows[1], mc.frictionDegrees, "####0.00");
        estimate(mohrCoulombRows[2], mc.sigmaC, "####0.00");
        estimate(mohrCoulombRows[3], mc.k, "####0.000");
        texts.emplace_back("Text13", mc.r2 ? numberIn(*mc.r2, "#0.00000") : std::string());
        texts.emplace_back("Text14", std::to_string(fit.n));
        // When there is no Hoek–Brown fit, the optional is made empty, so its rows are cleared
        // like any other missing estimate.
        estimate(hoekBrownRows[0], hb ? std::optional(hb->sigmaCi) : std::nullopt, "####0.00");
        estimate(hoekBrownRows[1], hb ? std::optional(hb->mi) : std::nullopt, "####0.000");
        texts.emplace_back("Text21", hb ? numberIn(hb->rms, "####0.00") : std::string());
        const auto& regression = fit.regression;
        texts.emplace_back("Text22",
                           regression ? numberIn(regression->sigmaCi, "####0.00") : std::string());
        texts.emplace_back("Text23",
                           regression ? numberIn(regression->mi, "####0.000") : std::string());
        texts.emplace_back("Text24", regression && regression->r2
                                         ? numberIn(*regression->r2, "#0.00000")
                                         : std::string());
        // The warnings are joined with newlines into the multi-line field. With no warnings the
        // text is empty, which clears those from an earlier fit.
        std::string warnings;
        for (const std::string& warning : fit.warnings)
            warnings += (warnings.empty() ? "" : "\n") + warning;
        texts.emplace_back("Text25", warnings);
        return texts;
    }

    void draw() {
        // With Option2 selected the Mohr circles are shown; otherwise, including at start, the
        // σ1–σ3 view is shown.
        if (isSelected("Option2"))
            drawMohrCircles(*chart_, data_);
        else
            drawPrincipalStresses(*chart_, data_);
    }

    void savePicture() {
        // A cancelled dialog saves nothing.
        if (const auto path = choose("picture", pictureFilter, true))
            chart_->save(*path);
    }

    DataGrid* grid_ = nullptr;
    ChartView* chart_ = nullptr;
    ChartData data_;
};

} // namespace

std::unique_ptr<ToolWindow> buildEnvelope(WindowRegistry& registry) {
    return std::make_unique<EnvelopeWindow>(registry);
}

void setEnvelopeTests(ToolWindow& window, const std::vector<StrengthTest>& tests) {
    // The window must have been made by buildEnvelope. With any other ToolWindow, the dynamic_cast
    // to a reference throws std::bad_cast.
    dynamic_cast<EnvelopeWindow&>(window).setTests(tests);
}

} // namespace tobu::strength::ui
