/*
 * Builds the `mohr2` and `mohr3` chart windows and draws Mohr circles into them. buildMohr fills
 * Frame1 with a ChartView named "Chart1", and chartOf later finds it by that name. Each draw
 * function clears the chart, adds curves, points and lines, and lets frameCircles set the axes
 * last. Because frameCircles sets the axes last, each redraw from a following source replaces the
 * whole picture. "Save picture…", "Copy" and the window's picture saver all act on whatever the
 * chart currently shows.
 */
#include "stress/ui/mohr_window.h"

#include "shell/ui/chart_view.h"
#include "shell/ui/desktop.h"
#include "shell/ui/file_dialog.h"
#include "shell/ui/picture_file.h"
#include "shell/ui/tool_window.h"
#include "stress/mohr_circle.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <qcustomplot.h>

namespace tobu::stress::ui {

using namespace tobu::ui;

namespace {

WindowLayout mohrLayout(std::string name, QString caption) {
    WindowLayout layout{std::move(name), std::move(caption), 7200, 6720};
    layout.controls.push_back(frame("Frame1", {}, 120, 120, 6960, 5880).noBorder());
    layout.controls.push_back(
        button("Command1", QStringLiteral("Save picture…"), 4320, 6180, 1440, 372));
    layout.controls.push_back(button("Command2", QStringLiteral("Copy"), 5880, 6180, 1200, 372));
    return layout;
}

// The window must be one that buildMohr made, because only those hold a child named "Chart1".
ChartView& chartOf(ToolWindow& window) {
    return *window.findChild<ChartView*>(QStringLiteral("Chart1"));
}

std::unique_ptr<ToolWindow> buildMohr(WindowRegistry& registry, std::string name, QString caption) {
    auto window = std::make_unique<ToolWindow>(registry, mohrLayout(std::move(name), caption));
    ToolWindow& w = *window;
    auto* host = w.findChild<QWidget*>(QStringLiteral("Frame1"));
    // The layout has zero margins, so the chart fills the whole borderless frame and the frame's
    // size sets the chart's size.
    auto* fill = new QVBoxLayout(host);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* chart = new ChartView(host);
    chart->setObjectName(QStringLiteral("Chart1"));
    chart->setAxisLabels(QStringLiteral("normal stress σn (compression positive)"),
                         QStringLiteral("shear stress τ"));
    chart->setLegendBelow(2);
    fill->addWidget(chart);
    // The saver and Command1 both write the chart through ChartView::save, so either route saves
    // the same picture.
    w.setPictureSaver([chart](const std::string& path) { chart->save(path); });
    w.onClick("Command1", [&w, chart] {
        // Nothing is saved when pickFile gives no path.
        if (const auto path = pickFile(w, "picture", kPictureFilter, false, true))
            chart->save(*path);
    });
    w.onClick("Command2", [&w, chart] { w.desktop().copyImage(chart->image(), chart->svg()); });
    return window;
}

// Traces 181 points for t from 0 to 2π, so the last point repeats the first and the curve closes.
// For example, with centre 5 and radius 3 the curve starts at (8, 0), passes (5, 3) at i = 45 and
// reaches (2, 0) at i = 90.
void addCircle(ChartView& chart, const QString& name, const MohrCircle& circle,
               const QColor& colour) {
    constexpr int steps = 180;
    QVector<double> x, y;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * std::numbers::pi * i / steps;
        x.push_back(circle.centre + circle.radius * std::cos(t));
        y.push_back(circle.radius * std::sin(t));
    }
    chart.addCurve(name, x, y, colour);
}

void addPoint(ChartView& chart, const QString& name, const MohrPoint& point, const QColor& colour,
              bool hollow = false) {
    chart.addPoints(name, {point.normal}, {point.shear}, colour, hollow);
}

// Equal scales around the circles from low to high normal stress, τ = 0 in the middle, wide
// and high enough for the largest circle whatever the shape of the axes.
void frameCircles(ChartView& chart, double low, double high) {
    // The 20% terms and the 1e-9 floor give a circle of zero radius some width. For example, low =
    // high = 10 gives span max(0, 2, 2, 1e-9) = 2, a margin of 0.3, and an x range of 9.7 to 10.3
    // before any widening.
    const double span = std::max({high - low, std::abs(high) * 0.2, std::abs(low) * 0.2, 1e-9});
    const double margin = span * 0.15;
    double left = low - margin;
    double right = high + margin;
    // The third argument asks for τ down to half the span plus the margin below zero, which is
    // enough to hold the largest circle's lower half.
    chart.setEqualScale(left, right, -(span / 2 + margin));
    // Axes wider than high leave too little height for the circle: widen both alike.
    const double shown = chart.plot().yAxis->range().size();
    // With equal scales, height grows in proportion to width. For example, a width of 1.3 showing
    // a height of 1.0 against a need of 1.3 gives widen = 1.3·0.3/2 = 0.195 on each side, for a
    // width of 1.69 and a height of 1.3.
    if (const double needed = span + 2 * margin; shown < needed) {
        const double widen = (right - left) * (needed / shown - 1.0) / 2.0;
        left -= widen;
        right += widen;
        chart.setEqualScale(left, right, -needed / 2);
    }
    // The equal scale fixes the height; τ = 0 goes in the middle, so whole circles show.
    const double height = chart.plot().yAxis->range().size();
    // Keeps the height the equal scale chose but centres it on τ = 0.
    chart.plot().yAxis->setRange(-height / 2, height / 2);
    chart.replot();
}

// Six significant digits, so 12.3456789 appears in the legend as 12.3457.
QString number(double value) {
    return QString::number(value, 'g', 6);
}

} // namespace

std::unique_ptr<ToolWindow> buildMohr2(WindowRegistry& registry) {
    return buildMohr(registry, "mohr2", QStringLiteral("Mohr circle"));
}

std::unique_ptr<ToolWindow> buildMohr3(WindowRegistry& registry) {
    return buildMohr(registry, "mohr3", QStringLiteral("Mohr circles"));
}

void drawPlaneMohr(ToolWindow& mohr2, const PlaneStress& stress,
                   const std::optional<PlaneStress>& rotated) {
    ChartView& chart = chartOf(mohr2);
    // Clearing first stops repeated redraws from piling curves on top of each other.
    chart.clear();
    const PlaneMohr mohr = planeMohr(stress);
    addCircle(chart, {}, mohr.circle, Qt::black);
    // The dashed line joins the x-face and y-face points; the y face's shear is plotted with its
    // sign reversed.
    chart.addLine({}, {mohr.xFace.normal, mohr.yFace.normal}, {mohr.xFace.shear, mohr.yFace.shear},
                  Qt::gray, Qt::DashLine);
    addPoint(chart, QStringLiteral("x face (σx, τxy)"), mohr.xFace, QColor(0, 90, 200));
    addPoint(chart, QStringLiteral("y face (σy, −τxy)"), mohr.yFace, QColor(0, 150, 60));
    addPoint(chart, QStringLiteral("pole"), mohr.pole, Qt::black, true);
    // Both principal values sit on τ = 0, and the legend entry shows them.
    chart.addPoints(
        QStringLiteral("sig1 = %1, sig2 = %2").arg(number(mohr.sig1), number(mohr.sig2)),
        {mohr.sig1, mohr.sig2}, {0.0, 0.0}, QColor(200, 30, 30));
    if (rotated) {
        const MohrPoint x{rotated->sigx, rotated->tauxy};
        // Rotated faces follow the same sign rule as the unrotated ones: the y' face takes −τx'y'.
        const MohrPoint y{rotated->sigy, -rotated->tauxy};
        chart.addLine({}, {x.normal, y.normal}, {x.shear, y.shear}, QColor(230, 140, 0),
                      Qt::DashLine);
        addPoint(chart, QStringLiteral("rotated x' face"), x, QColor(230, 140, 0));
        addPoint(chart, QStringLiteral("rotated y' face"), y, QColor(230, 140, 0), true);
    }
    // frameCircles takes the low end first, so sig2 comes before sig1.
    frameCircles(chart, mohr.sig2, mohr.sig1);
}

void drawPrincipalMohr(ToolWindow& mohr3, double s1, double s2, double s3,
                       const std::optional<StressTensorXYZ>& frame) {
    ChartView& chart = chartOf(mohr3);
    chart.clear();
    const auto circles = principalMohrCircles(s1, s2, s3);
    for (const MohrCircle& circle : circles)
        addCircle(chart, {}, circle, Qt::black);
    // The labels are read from the circles rather than from the arguments. If circles[0] has
    // centre 5.5 and radius 4.5 and circles[1] has centre 7 and radius 3, the labels read s1 = 10,
    // s2 = 4 and s3 = 1.
    const double high = circles[0].centre + circles[0].radius;
    const double low = circles[0].centre - circles[0].radius;
    const double middle = circles[1].centre - circles[1].radius;
    chart.addPoints(
        QStringLiteral("s1 = %1, s2 = %2, s3 = %3").arg(number(high), number(middle), number(low)),
        {high, middle, low}, {0.0, 0.0, 0.0}, QColor(200, 30, 30));
    if (frame) {
        const auto faces = facePoints(*frame);
        // Colours and names are matched to faces by index: x, then y, then z.
        const QColor colours[] = {QColor(0, 90, 200), QColor(0, 150, 60), QColor(230, 140, 0)};
        const char* names[] = {"x face (σx, τ)", "y face (σy, τ)", "z face (σz, τ)"};
        for (std::size_t i = 0; i < 3; ++i)
            addPoint(chart, QString::fromUtf8(names[i]), faces[i], colours[i]);
    }
    frameCircles(chart, low, high);
}

} // namespace tobu::stress::ui
