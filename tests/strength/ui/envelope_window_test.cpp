/*
 * Drives the envelope tool window through a WindowTest fixture. Cells are typed into the Grid1
 * table and buttons clicked by name, then the field texts, the chart's plottables and legend, and
 * the desktop's recorded events are checked. The layout test gives the captions: Command1 to
 * Command6 are add row, remove row, load, fit, save picture and copy, and Option1 and Option2
 * choose the σ1–σ3 or the Mohr-circle chart. File dialogs are answered by picks queued on the
 * desktop, and a click that fails returns false and leaves its error as the last desktop event.
 */
#include "shell/ui/chart_view.h"
#include "shell/ui/data_grid.h"
#include "strength/ui/envelope_window.h"
#include "support/fixture_path.h"
#include "support/layout_check.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QXmlStreamReader>
#include <qcustomplot.h>

namespace tobu::test {
namespace {

// Hoek's five tests (the core's tests give their figures to 40 digits).
const std::vector<std::vector<std::string>> hoekRows = {{"H1", "0", "38.3"},
                                                        {"H2", "5", "72.4"},
                                                        {"H3", "7.5", "80.5"},
                                                        {"H4", "15", "115.6"},
                                                        {"H5", "20", "134.3"}};

// Members are set up for each test in declaration order. w comes first, because the grid and chart
// are found among its children by object name.
class EnvelopeWindow : public WindowTest {
protected:
    ui::ToolWindow& w = open("envelope");
    ui::DataGrid& grid = *w.findChild<ui::DataGrid*>("Grid1");
    ui::ChartView& chart = *w.findChild<ui::ChartView*>("Chart1");

    void type(const std::vector<std::vector<std::string>>& rows) {
        // The row count is set first so that every cell exists. A row given fewer than four texts
        // leaves its later cells untouched.
        grid.setRows(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                grid.setCell(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    }

    // The plottables named in the chart's legend.
    std::vector<std::string> legend() const {
        // Only plottables with a name are collected, in plot order, which is the order the legend
        // test compares.
        std::vector<std::string> names;
        for (int i = 0; i < chart.plot().plottableCount(); ++i)
            if (!chart.plot().plottable(i)->name().isEmpty())
                names.push_back(chart.plot().plottable(i)->name().toStdString());
        return names;
    }
};

TEST_F(EnvelopeWindow, LayoutInTwips) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strength envelope"));
    // Positions and sizes are in twips, inside a window of 12480 by 8220. Only a selection of the
    // controls is listed.
    expectLayout(w, 12480, 8220,
                 {{"Frame1", nullptr, 120, 120, 5400, 2880},
                  {"Command1", "Add row", 120, 3120, 1080, 372},
                  {"Command2", "Remove row", 1320, 3120, 1200, 372},
                  {"Command3", "Load…", 2640, 3120, 1080, 372},
                  {"Command4", "Fit", 4440, 3120, 1080, 372},
                  {"Text1", "", 1680, 3960, 1140, 330},
                  {"Text15", "", 1680, 6200, 1140, 330},
                  {"Text24", "", 3960, 7680, 1560, 330},
                  {"Frame2", nullptr, 5640, 120, 6720, 5880},
                  {"Option1", "σ1–σ3", 5640, 6120, 1200, 300},
                  {"Option2", "Mohr circles", 6960, 6120, 1620, 300},
                  {"Command5", "Save picture…", 9600, 6060, 1440, 372},
                  {"Command6", "Copy", 11160, 6060, 1200, 372},
                  {"Text25", "", 5640, 6900, 6720, 1200}});
    // The table and the chart fill their frames.
    EXPECT_EQ(grid.parentWidget()->objectName(), QStringLiteral("Frame1"));
    // The grid's geometry equals its parent's rect, so it fills Frame1 from the frame's origin.
    EXPECT_EQ(grid.geometry(), grid.parentWidget()->rect());
    EXPECT_EQ(chart.parentWidget()->objectName(), QStringLiteral("Frame2"));
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.title(3), QStringLiteral("Leave out"));
    EXPECT_TRUE(grid.isCheckColumn(3));
    EXPECT_EQ(grid.rows(), 0);
    EXPECT_TRUE(w.findChild<QLineEdit*>("Text1")->isReadOnly());
}

TEST_F(EnvelopeWindow, FitShowsEveryFigureWithItsErrorAndInterval) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    const std::map<std::string, std::string> expected = {
        {"Text1", "10.09"},
        {"Text2", "1.12"},
        {"Text3", "6.51 to 13.67"}, // 10.0896 ± 3.1824 × 1.1236
        {"Text4", "40.42"},
        {"Text5", "1.43"},
        {"Text6", "35.87 to 44.96"},
        {"Text7", "43.69"},
        {"Text8", "3.65"},
        {"Text9", "32.09 to 55.29"},
        {"Text10", "4.687"},
        {"Text11", "0.307"},
        {"Text12", "3.711 to 5.664"},
        {"Text13", "0.98731"},
        {"Text14", "5"},
        {"Text15", "38.15"},
        {"Text16", "1.78"},
        {"Text17", "32.49 to 43.81"},
        {"Text18", "15.029"},
        {"Text19", "1.059"},
        {"Text20", "11.657 to 18.401"},
        {"Text21", "1.51"},
        {"Text22", "37.39"},
        {"Text23", "15.500"},
        {"Text24", "0.99715"},
        {"Text25", "1 test has σ3 above 0.5·σci = 19.08 MPa (up to 20.00 MPa): the Hoek–Brown "
                   "criterion is fitted for 0 ≤ σ3 ≤ 0.5·σci"}};
    for (const auto& [field, text] : expected)
        EXPECT_EQ(w.text(field), text) << field;
    // The legend has four entries: the band, the line, the least-squares Hoek–Brown curve and the
    // tests. There is no entry for the regression.
    EXPECT_EQ(legend(), (std::vector<std::string>{"95 % band of the line", "Mohr–Coulomb",
                                                  "Hoek–Brown, least squares", "tests"}));
}

TEST_F(EnvelopeWindow, LeftOutAndEmptyRowsAreNotFitted) {
    auto rows = hoekRows;
    // An empty row is inserted as the third row, and a row with leave-out "1" is appended. Neither
    // counts in Text14.
    rows.insert(rows.begin() + 2, {"", "", ""});
    rows.push_back({"outlier", "10", "300", "1"});
    type(rows);
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_EQ(w.text("Text14"), "5");
    EXPECT_EQ(w.text("Text1"), "10.09"); // as without the outlier
    const auto names = legend();
    EXPECT_EQ(names.back(), "left out");
}

TEST_F(EnvelopeWindow, NoFrictionAndNoHoekBrownLeaveTheirFieldsEmpty) {
    // The series from the report test, with k = 0.5: cohesion, friction, least-squares σci and rms
    // stay empty while k is shown.
    type({{"", "0", "100"}, {"", "10", "105"}, {"", "20", "110"}});
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_EQ(w.text("Text1"), "");
    EXPECT_EQ(w.text("Text4"), "");
    EXPECT_EQ(w.text("Text10"), "0.500");
    EXPECT_EQ(w.text("Text15"), "");
    EXPECT_EQ(w.text("Text21"), "");
    EXPECT_NE(w.text("Text25").find("k = 0.500 is not above 1"), std::string::npos);
    EXPECT_EQ(legend(),
              (std::vector<std::string>{"95 % band of the line", "Mohr–Coulomb", "tests"}));
}

TEST_F(EnvelopeWindow, AFailedFitKeepsTheResultsAndSelectsTheCell) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    const auto before = fieldTexts(w);
    // "11S.6" has a letter among its digits, so σ1 of row 4 cannot be read.
    grid.setCell(3, 2, "11S.6");
    EXPECT_FALSE(w.click("Command4"));
    EXPECT_EQ(desktop.events().back(), "!error type mismatch: the cell σ1 (MPa) of row 4: "
                                       "\"11S.6\" is not a number");
    // The fields must match those taken before the failed fit, so a failure leaves the last
    // results on screen.
    EXPECT_EQ(fieldTexts(w), before);
    // The current cell is 0-based, so row 3, column 2 is the σ1 cell of "row 4" in the message.
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 2);

    grid.setCell(3, 2, "10");
    // With the label cleared, the error names the row as "row 4". Its σ1 = 10 is below σ3 = 15.
    grid.setCell(3, 0, "");
    EXPECT_FALSE(w.click("Command4"));
    EXPECT_EQ(desktop.events().back(), "!error invalid procedure call or argument: row 4 (σ3 = "
                                       "15 MPa, σ1 = 10 MPa): σ1 must be greater than σ3");
    EXPECT_EQ(fieldTexts(w), before);
}

TEST_F(EnvelopeWindow, RowsAreAddedAndTheCurrentOneRemoved) {
    // Removing a row when there are none still succeeds.
    ASSERT_TRUE(w.click("Command2")); // nothing to remove
    ASSERT_TRUE(w.click("Command1"));
    ASSERT_TRUE(w.click("Command1"));
    EXPECT_EQ(grid.rows(), 2);
    // A new row becomes current, and its leave-out cell starts at "0".
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.cell(1, 3), "0");
    grid.setCell(0, 0, "first");
    grid.setCell(1, 0, "second");
    // Makes row 0 current, so Remove row takes "first" and leaves "second".
    grid.setCurrentCell(0, 1);
    ASSERT_TRUE(w.click("Command2"));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cell(0, 0), "second");
}

TEST_F(EnvelopeWindow, LoadFillsTheTableAndClearsTheResults) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    const std::string runs = fixturePath("strength/fixtures/sandstone_runs.csv");
    desktop.queuePick(QString::fromStdString(runs));
    ASSERT_TRUE(w.click("Command3"));
    // The load dialog offers .txt, .csv and .dat series, then all files.
    EXPECT_EQ(desktop.lastFilters(),
              QStringLiteral("Test series (*.txt *.csv *.dat);;All files (*)"));
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cell(1, 0), "s2, repeat.raw");
    EXPECT_EQ(grid.cell(1, 1), "4");
    EXPECT_EQ(grid.cell(1, 2), "88.25");
    EXPECT_EQ(grid.cell(1, 3), "0");
    EXPECT_EQ(w.text("Text1"), "");
    // A load clears the previous fit's fields and legend. Text25 shows the skipped-row note for
    // the failed run.
    EXPECT_EQ(w.text("Text25"), runs + " line 4: skipped, status failed");
    EXPECT_TRUE(legend() == std::vector<std::string>{});
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_EQ(w.text("Text14"), "3");
}

// The axes take the chart's width before any test is fitted, after a fit with its legend under
// them, and again once a load has cleared the fit away.
TEST_F(EnvelopeWindow, TheAxesSpanTheChartWithOrWithoutALegend) {
    QCustomPlot& plot = chart.plot();
    // An immediate replot redoes the layout at once, so the width read is that of the current
    // axes.
    const auto axesWidth = [&] {
        plot.replot(QCustomPlot::rpImmediateRefresh);
        return plot.axisRect()->width();
    };
    // The axes must take more than three quarters of the plot's width, with or without a legend.
    EXPECT_GT(axesWidth(), plot.width() * 3 / 4);
    EXPECT_FALSE(plot.legend->visible());
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    EXPECT_GT(axesWidth(), plot.width() * 3 / 4);
    ASSERT_TRUE(plot.legend->visible());
    // The legend stands in its band under the axes, as wide as they are.
    EXPECT_GT(plot.legend->outerRect().top(), plot.axisRect()->outerRect().bottom());
    EXPECT_GT(plot.legend->outerRect().width(), plot.width() * 3 / 4);
    desktop.queuePick(QString::fromStdString(fixturePath("strength/fixtures/sandstone_runs.csv")));
    ASSERT_TRUE(w.click("Command3"));
    EXPECT_TRUE(legend().empty());
    EXPECT_GT(axesWidth(), plot.width() * 3 / 4);
}

TEST_F(EnvelopeWindow, CancelledOrFailedLoadChangesNothing) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    const auto before = fieldTexts(w);
    // A nullopt pick is a cancelled dialog: the click succeeds and nothing loads. A path that does
    // not exist makes the click fail.
    desktop.queuePick(std::nullopt);
    ASSERT_TRUE(w.click("Command3"));
    desktop.queuePick(QStringLiteral("/nonexistent/series.txt"));
    EXPECT_FALSE(w.click("Command3"));
    EXPECT_EQ(fieldTexts(w), before);
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.cell(4, 2), "134.3");
}

TEST_F(EnvelopeWindow, TestsSentFromAnotherWindowReplaceTheRows) {
    type(hoekRows);
    // The two tests given replace the five typed rows, labels included.
    strength::ui::setEnvelopeTests(w, {{0, 101.5, "a.raw"}, {10, 150.25, "b.raw"}});
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cell(1, 0), "b.raw");
    EXPECT_EQ(grid.cell(1, 2), "150.25");
}

TEST_F(EnvelopeWindow, MohrCirclesViewDrawsACirclePerTest) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    w.setSelected("Option2", true);
    EXPECT_EQ(chart.plot().xAxis->label(), QStringLiteral("σn (MPa)"));
    int curves = 0;
    for (int i = 0; i < chart.plot().plottableCount(); ++i)
        curves += qobject_cast<QCPCurve*>(chart.plot().plottable(i)) != nullptr;
    EXPECT_EQ(curves, 5);
    // Equal scales: a unit is as long across as up.
    const QCPAxisRect* rect = chart.plot().axisRect();
    // The units per pixel must be the same on both axes.
    EXPECT_NEAR(chart.plot().xAxis->range().size() / rect->width(),
                chart.plot().yAxis->range().size() / rect->height(), 1e-9);
    w.setSelected("Option1", true);
    EXPECT_EQ(chart.plot().xAxis->label(), QStringLiteral("σ3 (MPa)"));
}

TEST_F(EnvelopeWindow, TheLegendStandsUnderTheAxesClearOfEveryCircleAndPoint) {
    // In a corner of the axes the legend covered a test left out low at the right, and a
    // steep envelope crossing the top right.
    const std::vector<std::vector<std::vector<std::string>>> series = {
        {{"H1", "0", "38.3"},
         {"H2", "5", "72.4"},
         {"H3", "7.5", "80.5"},
         {"H4", "15", "115.6"},
         {"H5", "20", "134.3"},
         {"H6", "20", "40", "1"}},
        {{"A", "0", "100"}, {"B", "2", "110"}, {"C", "1", "105"}},
    };
    for (const auto& rows : series) {
        type(rows);
        ASSERT_TRUE(w.click("Command4"));
        QCustomPlot& plot = chart.plot();
        // The Mohr view is chosen again after σ1–σ3, so the legend is also checked after switching
        // back.
        for (const char* view : {"Option2", "Option1", "Option2"}) {
            w.setSelected(view, true);
            plot.replot(QCustomPlot::rpImmediateRefresh);
            ASSERT_TRUE(plot.legend->visible()) << view;
            const QRect axes = plot.axisRect()->outerRect();
            const QRect legend = plot.legend->outerRect();
            EXPECT_FALSE(legend.intersects(axes)) << view;
            EXPECT_GE(legend.top(), axes.bottom()) << view;
            EXPECT_TRUE(plot.rect().contains(legend)) << view;
            // Every entry lies inside it (an odd count leaves the last cell of the grid empty).
            for (int i = 0; i < plot.legend->itemCount(); ++i)
                if (const QCPAbstractLegendItem* item = plot.legend->item(i)) {
                    EXPECT_TRUE(legend.contains(item->outerRect())) << view << " " << i;
                }
            // No drawn point of a circle, line or test lies under the legend: the points, and
            // for circles and lines the way between them.
            int under = 0;
            // Counts pixels that lie inside both the axis rect and the legend. For joined points,
            // 50 steps between neighbours are sampled, so a segment that crosses the legend
            // between two points is also caught.
            const auto count = [&](const std::vector<QPointF>& points, bool joined) {
                constexpr int steps = 50;
                for (std::size_t i = 0; i < points.size(); ++i)
                    for (int k = 0; k < (joined && i + 1 < points.size() ? steps : 1); ++k) {
                        const QPoint at =
                            (k == 0 ? points[i]
                                    : points[i] + (points[i + 1] - points[i]) * k / steps)
                                .toPoint();
                        under += plot.axisRect()->rect().contains(at) && legend.contains(at);
                    }
            };
            // Maps plot coordinates to pixels through the axes' current ranges.
            const auto pixel = [&](double x, double y) {
                return QPointF(plot.xAxis->coordToPixel(x), plot.yAxis->coordToPixel(y));
            };
            for (int p = 0; p < plot.plottableCount(); ++p) {
                std::vector<QPointF> points;
                if (auto* curve = qobject_cast<QCPCurve*>(plot.plottable(p))) {
                    for (const QCPCurveData& d : *curve->data())
                        points.push_back(pixel(d.key, d.value));
                    count(points, true);
                } else if (auto* graph = qobject_cast<QCPGraph*>(plot.plottable(p))) {
                    for (const QCPGraphData& d : *graph->data())
                        points.push_back(pixel(d.key, d.value));
                    // A graph with no line style shows only its points, so only they are sampled.
                    count(points, graph->lineStyle() != QCPGraph::lsNone);
                }
            }
            EXPECT_EQ(under, 0) << view;
        }
    }
}

TEST_F(EnvelopeWindow, SavePictureWritesTheFormatOfTheExtension) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    const ScratchFolder folder;
    const std::string base = (folder.path() / "chart").string();
    // ".SVG" in capitals checks that the extension is matched regardless of case.
    for (const char* extension : {".png", ".SVG", ".pdf"}) {
        desktop.queuePick(QString::fromStdString(base + extension));
        ASSERT_TRUE(w.click("Command5")) << extension;
    }
    const QImage png(QString::fromStdString(base + ".png"));
    // The PNG is written at twice the chart's size.
    EXPECT_EQ(png.size(), 2 * chart.size());
    const std::string svg = ScratchFolder::read(base + ".SVG");
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // Reads the SVG through to the end so that any XML error in it is reported.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(ScratchFolder::read(base + ".pdf").substr(0, 5), "%PDF-");

    desktop.queuePick(QString::fromStdString(base + ".jpg"));
    // An unknown extension makes the click fail, and the error lists the allowed endings. No file
    // may be written.
    EXPECT_FALSE(w.click("Command5"));
    EXPECT_EQ(desktop.events().back(), "!error bad file name: " + base +
                                           ".jpg: a picture's name ends in .png, .svg or .pdf");
    EXPECT_FALSE(std::filesystem::exists(base + ".jpg"));
}

TEST_F(EnvelopeWindow, CopyPutsTheChartOnTheClipboard) {
    type(hoekRows);
    ASSERT_TRUE(w.click("Command4"));
    ASSERT_TRUE(w.click("Command6"));
    EXPECT_EQ(desktop.events().back(), "!clipboard");
    // The clipboard image is in device pixels: the chart's size times its device pixel ratio.
    EXPECT_EQ(desktop.clipboardImage().size(), chart.size() * chart.devicePixelRatioF());
}

} // namespace
} // namespace tobu::test
