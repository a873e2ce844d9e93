/*
 * Builds and drives the stress–strain chart window. A test arrives through showCurve or the Open
 * button and goes to setTest, which fills the test and peak fields and calls rangeChanged.
 * rangeChanged reads the average range from Text7 and Text8, recomputes the three moduli and
 * redraws the chart. It also runs on every edit of those fields, and a range that fails to read
 * leaves the last figures and chart in place while the message field says why.
 */
#include "labtest/ui/curve_window.h"

#include "labtest/curve_chart.h"
#include "labtest/moduli.h"
#include "labtest/plot_file_reader.h"
#include "labtest/ui/curve_drawing.h"
#include "labtest/ui/modulus_basis.h"
#include "shell/number_text.h"
#include "shell/ui/chart_view.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

namespace tobu::labtest::ui {

using namespace tobu::ui;

namespace {

// Pairs of description and pattern, each followed by a bar.
constexpr const char* pictureFilter = "PNG picture|*.png|SVG picture|*.svg|PDF document|*.pdf|";
// Converts between the percentages typed in the range fields and the fractions that ModulusRange
// holds.
constexpr double percent = 100.0;
constexpr const char* emptyMessage = "Open a plot file, or press \"Chart\" after a run of the "
                                     "Instron or triaxial tool.";

// Label, modulus field, Poisson's ratio field and top of each moduli row.
struct ModulusRow {
    const char* label;
    const char* modulus;
    const char* ratio;
    int top;
};
// The order matters: rangeChanged fills row i from the tangent, secant and average moduli in that
// order, matching Label5 to Label7. Each field's top sits 30 units above its label's top, as with
// the test and peak rows.
constexpr ModulusRow rows[] = {
    {"Label5", "Text1", "Text2", 930},
    {"Label6", "Text3", "Text4", 1290},
    {"Label7", "Text5", "Text6", 1650},
};

WindowLayout curveLayout() {
    WindowLayout layout{"curve", QStringLiteral("Stress–strain curve"), 12480, 6840};
    auto& c = layout.controls;
    // The constructor later fills Frame1 with the chart view.
    c.push_back(frame("Frame1", {}, 120, 120, 8160, 6600).noBorder());
    c.push_back(label("Label1", QStringLiteral("Test"), 8400, 150, 600, 300, "Text9"));
    c.push_back(textField("Text9", {}, 9000, 120, 3360, 330));
    c.push_back(label("Label2", QStringLiteral("Modulus"), 8400, 600, 1800, 300));
    c.push_back(label("Label3", QStringLiteral("E (GPa)"), 10020, 600, 1020, 300));
    c.push_back(label("Label4", QStringLiteral("Poisson's ratio"), 11100, 600, 1260, 300));
    c.push_back(label("Label5", QString::fromUtf8(tangentBasis), 8400, 960, 1560, 300, "Text1"));
    c.push_back(label("Label6", QString::fromUtf8(secantBasis), 8400, 1320, 1560, 300, "Text3"));
    c.push_back(
        label("Label7", QString::fromStdString(averageBasis({})), 8400, 1680, 1560, 300, "Text5"));
    for (const ModulusRow& row : rows) {
        c.push_back(textField(row.modulus, {}, 10020, row.top, 1020, 330));
        c.push_back(textField(row.ratio, {}, 11100, row.top, 1260, 330));
    }
    c.push_back(label("Label8", QStringLiteral("Average range (% of peak)"), 8400, 2160, 3960, 300,
                      "Text7"));
    // The range fields start at 40 and 60, so the average range begins as 40–60 % of the peak.
    c.push_back(textField("Text7", QStringLiteral("40"), 8400, 2520, 900, 330));
    c.push_back(label("Label9", QStringLiteral("to"), 9420, 2550, 360, 300, "Text8"));
    c.push_back(textField("Text8", QStringLiteral("60"), 9840, 2520, 900, 330));
    c.push_back(label("Label10", QStringLiteral("Peak (MPa)"), 8400, 3030, 1800, 300, "Text10"));
    c.push_back(textField("Text10", {}, 10020, 3000, 1020, 330));
    c.push_back(label("Label11", QStringLiteral("Cursor"), 8400, 3420, 900, 300, "Text11"));
    c.push_back(textField("Text11", {}, 9360, 3390, 3000, 330));
    c.push_back(button("Command1", QStringLiteral("Open plot file…"), 8400, 3960, 1920, 372));
    c.push_back(button("Command2", QStringLiteral("Reset view"), 10440, 3960, 1920, 372));
    c.push_back(button("Command3", QStringLiteral("Save picture…"), 8400, 4440, 1920, 372));
    c.push_back(button("Command4", QStringLiteral("Copy"), 10440, 4440, 1920, 372));
    c.push_back(label("Label12", QStringLiteral("Message:"), 8400, 4980, 1800, 300, "Text12"));
    c.push_back(
        textField("Text12", QString::fromUtf8(emptyMessage), 8400, 5280, 3960, 1440).lines());
    return layout;
}

// An absent figure gives an empty string, which clears the field instead of leaving the previous
// test's value.
std::string figure(const std::optional<double>& value, const char* pattern) {
    return value ? shell::formatNumber(*value, pattern) : std::string();
}

class CurveWindow : public ToolWindow {
public:
    explicit CurveWindow(WindowRegistry& registry) : ToolWindow(registry, curveLayout()) {
        auto* frame = findChild<QWidget*>(QStringLiteral("Frame1"));
        // A layout without margins makes the chart fill the frame and follow its size.
        auto* fill = new QVBoxLayout(frame);
        fill->setContentsMargins(0, 0, 0, 0);
        chart_ = new ChartView(frame);
        chart_->setObjectName(QStringLiteral("Chart1"));
        fill->addWidget(chart_);
        chart_->enableZoomAndPan();
        chart_->onCursor([this](double strain, double stress) {
            setText("Text11", shell::formatNumber(strain, "####0.0000") + " %, " +
                                  shell::formatNumber(stress, "####0.00") + " MPa");
        });
        // Among the text fields, only the range fields Text7 and Text8 and the message field stay
        // editable.
        for (const char* field :
             {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9", "Text10", "Text11"})
            findChild<QWidget*>(QString::fromUtf8(field))->setProperty("readOnly", true);

        onClick("Command1", [this] { openPlotFile(); });
        onClick("Command2", [this] { chart_->resetView(); });
        onClick("Command3", [this] { savePicture(); });
        onClick("Command4", [this] { this->desktop().copyImage(chart_->image(), chart_->svg()); });
        reportFailuresIn("Text12");
        // Each edit of either range field re-runs rangeChanged, which recomputes only when both
        // fields form a valid range.
        for (const char* field : {"Text7", "Text8"})
            connect(findChild<QLineEdit*>(QString::fromUtf8(field)), &QLineEdit::textChanged, this,
                    [this] { rangeChanged(); });
        chart_->replot();
    }

    void setTest(const ChartedTest& test, const std::string& source) {
        test_ = test;
        setText("Text9", source);
        // curve.peak is an index into stress, and 0 means no peak. The stress is scaled by
        // mpaPerStress into MPa, so a stored 12.5e6 with a factor of 1e-6 shows 12.50.
        const double peak =
            test.curve.peak > 0
                ? test.curve.stress[static_cast<std::size_t>(test.curve.peak)] * test.mpaPerStress
                : 0.0;
        setText("Text10", test.curve.peak > 0 ? shell::formatNumber(peak, "####0.00") : "");
        // The old message is cleared before rangeChanged, which may replace it with a range
        // problem.
        setText("Text12", {});
        rangeChanged();
    }

private:
    void openPlotFile() {
        // When pickFile yields no path, nothing changes. A read failure throws out of readPlotFile
        // before setTest is called, so the previous test stays.
        if (const auto path = pickFile(*this, "CommonDialog1", kFilterPlt, /*clearFirst=*/false))
            setTest(readPlotFile(*path), *path);
    }

    // The range in the two fields, as fractions; the failure is told in the message field.
    std::optional<ModulusRange> readRange() {
        try {
            // For example, 40 and 60 in the fields give 0.4 and 0.6.
            const ModulusRange range{readDouble("Text7") / percent, readDouble("Text8") / percent};
            // The check is negated so that NaN fails too. Equal bounds are refused, because the
            // lower bound must be strictly below the upper.
            if (!(range.lower >= 0.0 && range.lower < range.upper && range.upper <= 1.0)) {
                tellRangeProblem("The average range runs from a lower to a higher percentage of "
                                 "the peak, within 0 to 100.");
                return std::nullopt;
            }
            // Clears the message only when it holds a range problem, so any other message is kept.
            if (rangeProblemShown_)
                setText("Text12", {});
            rangeProblemShown_ = false;
            return range;
        } catch (const shell::RunTimeError& error) {
            tellRangeProblem(error.what());
            return std::nullopt;
        }
    }

    void tellRangeProblem(const std::string& message) {
        setText("Text12", message);
        rangeProblemShown_ = true;
    }

    // Recomputes the moduli and redraws for the range in the fields; a range that cannot be
    // read leaves the chart and the figures as they were.
    void rangeChanged() {
        const auto range = readRange();
        if (!range)
            return;
        // The label follows the range even before any test is loaded.
        findChild<QLabel*>(QStringLiteral("Label7"))
            ->setText(QString::fromStdString(averageBasis(*range)));
        if (!test_)
            return;
        // The moduli are recomputed from the stored curve on each call, and test_ itself never
        // changes here.
        const Moduli moduli = computeModuli(test_->curve, *range);
        const Modulus* const each[] = {&moduli.tangent, &moduli.secant, &moduli.average};
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            setText(rows[i].modulus, figure(each[i]->youngsModulus, "####0.00"));
            setText(rows[i].ratio, figure(each[i]->poissonsRatio, "####0.000"));
        }
        drawCurveChart(*chart_, test_->tool, buildCurveChart(*test_, moduli, *range), *range);
    }

    void savePicture() {
        if (const auto path = pickFile(*this, "picture", pictureFilter, false, /*forSaving=*/true))
            chart_->save(*path);
    }

    ChartView* chart_ = nullptr;
    std::optional<ChartedTest> test_;
    bool rangeProblemShown_ = false; // the message field tells why the range was not taken
};

} // namespace

std::unique_ptr<ToolWindow> buildCurve(WindowRegistry& registry) {
    return std::make_unique<CurveWindow>(registry);
}

void showCurve(WindowRegistry& registry, const ChartedTest& test, const std::string& source) {
    registry.show("curve");
    // Shows the window first, then hands the test to the window registered as curve. The
    // dynamic_cast to a reference throws std::bad_cast if that window is not a CurveWindow.
    dynamic_cast<CurveWindow&>(*registry.loaded("curve")).setTest(test, source);
}

void showPlotFileCurve(WindowRegistry& registry, const std::string& path) {
    // The file is read before the window is shown, so a read failure leaves the window as it was.
    showCurve(registry, readPlotFile(path), path);
}

} // namespace tobu::labtest::ui
