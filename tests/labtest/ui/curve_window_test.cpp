// The chart window `curve`: reached from a run of either lab tool through "Chart", from a plot
// file through "Open plot file…"; the moduli it shows, the range fields that recompute and
// redraw, the view, the cursor read-out, the pictures and the clipboard.

#include "labtest/moduli.h"
#include "labtest/plot_file_reader.h"
#include "shell/number_text.h"
#include "shell/ui/chart_view.h"
#include "support/fixture_path.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <qcustomplot.h>

#include <string>

namespace tobu::test {
namespace {

std::string syntheticRaw() {
    return fixturePath("../examples/synthetic_granite.raw");
}

class CurveWindow : public WindowTest {
protected:
    // Runs the Instron tool on the synthetic granite and presses "Chart".
    ui::ToolWindow& chartInstronRun() {
        // Text1 takes the raw file, Text2 the plot file to write, Command3 runs the reduction and
        // Command5 opens the chart. The checks use EXPECT, not ASSERT, because googletest's fatal
        // assertions compile only in void functions.
        ui::ToolWindow& w = open("tobumain");
        w.setText("Text1", syntheticRaw());
        w.setText("Text2", plotPath());
        EXPECT_TRUE(w.click("Command3"));
        EXPECT_TRUE(w.click("Command5"));
        return *registry.loaded("curve");
    }
    // Each test writes its own plot file in the scratch folder and can read it back.
    std::string plotPath() const { return (scratch.path() / "granite.plt").string(); }
    // findChild returns null for an unknown object name, so the label named must exist.
    static QString caption(const ui::ToolWindow& w, const char* label) {
        return w.findChild<QLabel*>(QString::fromUtf8(label))->text();
    }
    static ui::ChartView& chartOf(const ui::ToolWindow& w) {
        return *w.findChild<ui::ChartView*>();
    }

    ScratchFolder scratch;
};

// Command5, the Chart button, is disabled until a run has results, and clicking it anyway must
// load no curve window.
TEST_F(CurveWindow, ChartIsOffUntilARunGivesResultsInBothTools) {
    for (const char* tool : {"tobumain", "triaxial"}) {
        ui::ToolWindow& w = open(tool);
        EXPECT_FALSE(w.isControlEnabled("Command5")) << tool;
        w.click("Command5");
        EXPECT_EQ(registry.loaded("curve"), nullptr) << tool;
    }
}

TEST_F(CurveWindow, InstronRunChartsWithTheWindowsModulusAsTheAverage) {
    ui::ToolWindow& curve = chartInstronRun();
    const ui::ToolWindow& tool = *registry.loaded("tobumain");
    EXPECT_NE(curve.text("Text9").find("synthetic_granite.raw"), std::string::npos);
    // The five results stay; the default average is the tool's own Young's modulus.
    EXPECT_EQ(curve.text("Text5"), tool.text("Text6"));
    // The curve window's Text5 matches the tool's Text6 (Young's modulus), its Text6 the tool's
    // Text7 (Poisson's ratio), and its Text10 the tool's Text5 (UCS).
    EXPECT_EQ(curve.text("Text6"), tool.text("Text7"));
    EXPECT_EQ(curve.text("Text10"), tool.text("Text5"));
    EXPECT_EQ(caption(curve, "Label7"), QStringLiteral("average 40–60 %"));

    // The figures are the moduli of the run's curve (the file's, to its rounding).
    const labtest::Moduli moduli = labtest::computeModuli(labtest::readPlotFile(plotPath()).curve);
    const auto shown = [&](const char* field) { return std::stod(curve.text(field)); };
    // Text1 and Text2 hold the tangent modulus and ratio, and Text3 and Text4 the secant ones. All
    // four optionals must be set, and the tolerances cover the file's rounding.
    EXPECT_NEAR(shown("Text1"), *moduli.tangent.youngsModulus, 0.02);
    EXPECT_NEAR(shown("Text3"), *moduli.secant.youngsModulus, 0.02);
    EXPECT_NEAR(shown("Text2"), *moduli.tangent.poissonsRatio, 0.002);
    EXPECT_NEAR(shown("Text4"), *moduli.secant.poissonsRatio, 0.002);
    // The synthetic granite is softer at 50 % than from the origin.
    EXPECT_LT(shown("Text1"), shown("Text3"));
}

TEST_F(CurveWindow, RangeFieldsRecomputeAndRedrawOrTellWhyNot) {
    ui::ToolWindow& curve = chartInstronRun();
    const std::string average = curve.text("Text5");
    QCustomPlot& plot = chartOf(curve).plot();
    // There is one item only, the shaded range, so item(0) below is that rectangle.
    const int items = plot.itemCount();
    ASSERT_EQ(items, 1); // the shaded range

    // Text7 is the lower bound in percent. Moving it from 40 to 10 rewrites the caption,
    // recomputes the average and leaves the error field Text12 empty.
    curve.setText("Text7", "10");
    EXPECT_EQ(caption(curve, "Label7"), QStringLiteral("average 10–60 %"));
    EXPECT_NE(curve.text("Text5"), average); // the curve is steeper low down
    EXPECT_EQ(curve.text("Text12"), "");
    // The rectangle's lower edge is that share of the UCS in Text10: for a UCS of 200 MPa, 10 %
    // puts it at 20 MPa.
    const double low = dynamic_cast<QCPItemRect*>(plot.item(0))->bottomRight->coords().y();
    EXPECT_NEAR(low, 0.1 * std::stod(curve.text("Text10")), 0.01);

    // Each of these texts must be refused: text that is no number, a lower bound of 60 equal to
    // the upper bound, an upper bound (Text8) of 120 %, and an empty field.
    const struct {
        const char* field;
        const char* text;
    } wrong[] = {{"Text7", "abc"}, {"Text7", "60"}, {"Text8", "120"}, {"Text7", ""}};
    // Each refusal fills Text12 and keeps the last good average and caption. Putting the old text
    // back clears Text12 again.
    for (const auto& c : wrong) {
        const std::string before = curve.text(c.field);
        const std::string shown = curve.text("Text5");
        curve.setText(c.field, c.text);
        EXPECT_FALSE(curve.text("Text12").empty()) << c.text;
        EXPECT_EQ(curve.text("Text5"), shown) << c.text;
        EXPECT_EQ(caption(curve, "Label7"), QStringLiteral("average 10–60 %")) << c.text;
        curve.setText(c.field, before);
        EXPECT_EQ(curve.text("Text12"), "") << c.text;
    }
    // Back at 40 % the first average returns exactly, so it follows from the bounds alone.
    curve.setText("Text7", "40");
    EXPECT_EQ(curve.text("Text5"), average);
}

TEST_F(CurveWindow, TriaxialRunChartsWithStretchAndBridge) {
    ui::ToolWindow& w = open("triaxial");
    w.setText("Text1", fixturePath("labtest/fixtures/triaxial_loading.dat"));
    w.setText("Text2", (scratch.path() / "t.plt").string());
    ASSERT_TRUE(w.click("Command3"));
    ASSERT_TRUE(w.isControlEnabled("Command5"));
    ASSERT_TRUE(w.click("Command5"));
    ui::ToolWindow& curve = *registry.loaded("curve");
    EXPECT_EQ(curve.text("Text5"), w.text("Text6"));
    // The tool shows ν with two decimals, the chart window with three.
    EXPECT_NEAR(std::stod(curve.text("Text6")), std::stod(w.text("Text7")), 0.005);
    // Curves are found by plottable name: radial and hydrostatic are drawn, and "stroke from here"
    // is not.
    QCustomPlot& plot = chartOf(curve).plot();
    QStringList names;
    for (int i = 0; i < plot.plottableCount(); ++i)
        names << plot.plottable(i)->name();
    EXPECT_TRUE(names.contains(QStringLiteral("radial")));
    EXPECT_TRUE(names.contains(QStringLiteral("hydrostatic")));
    EXPECT_FALSE(names.contains(QStringLiteral("stroke from here")));
}

// Command1 loads a plot file from the queued pick. A file replaces the chart and its average, and
// a cancel (nullopt) keeps them. A single line of five numbers is refused: the click returns
// false, the average stays, and Text12 gives a reason containing "neither".
TEST_F(CurveWindow, OpensAPlotFileAndKeepsItsChartOnACancelOrAFailure) {
    chartInstronRun();
    ui::ToolWindow& curve = *registry.loaded("curve");
    const std::string instronAverage = curve.text("Text5");
    desktop.queuePick(QString::fromStdString(fixturePath("labtest/fixtures/granite_kn.plt")));
    ASSERT_TRUE(curve.click("Command1"));
    EXPECT_EQ(curve.text("Text9"), fixturePath("labtest/fixtures/granite_kn.plt"));
    EXPECT_NE(curve.text("Text5"), instronAverage);
    const std::string granite = curve.text("Text5");

    desktop.queuePick(std::nullopt);
    ASSERT_TRUE(curve.click("Command1"));
    EXPECT_EQ(curve.text("Text5"), granite);

    desktop.queuePick(QString::fromStdString(scratch.write("no.plt", "1 2 3 4 5\r\n")));
    EXPECT_FALSE(curve.click("Command1"));
    EXPECT_EQ(curve.text("Text5"), granite);
    EXPECT_NE(curve.text("Text12").find("neither"), std::string::npos);
}

// Zoom and drag are enabled. After the x range is halved and y is moved by 10 MPa, Command2 must
// restore the exact ranges the chart was drawn with.
TEST_F(CurveWindow, ResetViewUndoesZoomAndTheCursorIsRead) {
    ui::ToolWindow& curve = chartInstronRun();
    QCustomPlot& plot = chartOf(curve).plot();
    EXPECT_TRUE(plot.interactions().testFlag(QCP::iRangeZoom));
    EXPECT_TRUE(plot.interactions().testFlag(QCP::iRangeDrag));
    const QCPRange x = plot.xAxis->range();
    const QCPRange y = plot.yAxis->range();
    plot.xAxis->scaleRange(0.5);
    plot.yAxis->moveRange(10.0);
    ASSERT_TRUE(curve.click("Command2"));
    EXPECT_EQ(plot.xAxis->range(), x);
    EXPECT_EQ(plot.yAxis->range(), y);

    curve.resize(curve.sizeHint());
    const double strain = 0.25;
    const double stress = 100.0;
    // A mouse move over the pixel of 0.25 % strain and 100 MPa must read back in Text11, with four
    // decimals for strain and two for stress.
    const QPointF at(plot.xAxis->coordToPixel(strain), plot.yAxis->coordToPixel(stress));
    QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&plot, &move);
    EXPECT_EQ(curve.text("Text11"), "0.2500 %, 100.00 MPa");
}

// Command3 saves the kind of picture its picked name asks for. Each file is checked by its opening
// bytes: the PNG signature, an XML declaration, or the PDF header.
TEST_F(CurveWindow, SavesThreeKindsOfPictureAndCopies) {
    ui::ToolWindow& curve = chartInstronRun();
    const struct {
        const char* name;
        std::string start;
    } pictures[] = {{"c.png", "\x89PNG"}, {"c.svg", "<?xml"}, {"c.pdf", "%PDF"}};
    for (const auto& p : pictures) {
        const auto path = scratch.path() / p.name;
        desktop.queuePick(QString::fromStdString(path.string()));
        ASSERT_TRUE(curve.click("Command3")) << p.name;
        EXPECT_EQ(ScratchFolder::read(path).substr(0, p.start.size()), p.start) << p.name;
    }
    desktop.queuePick(std::nullopt);
    EXPECT_TRUE(curve.click("Command3")); // a cancel writes nothing and is no failure
    // Command4 copies the chart to the clipboard as an image.
    ASSERT_TRUE(curve.click("Command4"));
    EXPECT_FALSE(desktop.clipboardImage().isNull());
}

} // namespace
} // namespace tobu::test
