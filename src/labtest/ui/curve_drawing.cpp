/*
 * Renders a CurveChart onto a ChartView. It clears the view and labels the axes by tool, adds the
 * modulus range stripe when both bounds are present, then adds the data curves, the fitted lines
 * and the markers, and finally fits the ranges and replots. Empty lines and absent points are
 * skipped, so they add nothing to the view.
 */
#include "labtest/ui/curve_drawing.h"

#include "labtest/ui/modulus_basis.h"
#include "shell/ui/chart_view.h"

#include <qcustomplot.h>

namespace tobu::labtest::ui {

namespace {

const QColor axialColour(20, 60, 160);
const QColor lateralColour(190, 40, 40);
const QColor volumetricColour(30, 130, 60);
const QColor stretchColour(150, 170, 210);
const QColor rangeColour(40, 110, 220);
const QColor tangentColour(140, 40, 140);
const QColor secantColour(90, 90, 90);
const QColor peakColour(0, 0, 0);
const QColor strokeColour(230, 120, 0);

// Copies a std::vector into the QVector that the chart view takes.
QVector<double> values(const std::vector<double>& v) {
    return QVector<double>(v.begin(), v.end());
}

void curve(tobu::ui::ChartView& view, const QString& name, const ChartLine& line,
           const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    if (line.strain.empty())
        return;
    QCPCurve* c = view.addCurve(name, values(line.strain), values(line.stress), colour, style);
    // The width is set on the pen afterwards, because addCurve is given a colour and a style but
    // no width.
    c->setPen(QPen(colour, width, style));
}

void marker(tobu::ui::ChartView& view, const QString& name, const std::optional<ChartPoint>& at,
            const QColor& colour, bool hollow) {
    // Drawn only when the chart holds that point, as a single strain–stress pair.
    if (at)
        view.addPoints(name, {at->strain}, {at->stress}, colour, hollow);
}

} // namespace

void drawCurveChart(tobu::ui::ChartView& view, TestTool tool, const CurveChart& chart,
                    ModulusRange range) {
    view.clear();
    const bool triaxial = tool == TestTool::Triaxial;
    // The triaxial chart plots differential stress, so its axis label and the lateral curve's name
    // differ from those of the other tools.
    view.setAxisLabels(QStringLiteral("Strain (%)"),
                       triaxial ? QStringLiteral("Differential stress σ1 − p (MPa)")
                                : QStringLiteral("Axial stress (MPa)"));
    // The stripe needs both bounds; if either is missing, no stripe is drawn.
    if (chart.rangeLow && chart.rangeHigh)
        view.addStripe(Qt::Horizontal, *chart.rangeLow, *chart.rangeHigh, rangeColour);
    curve(view, QStringLiteral("axial"), chart.axial, axialColour, 1.5);
    curve(view, triaxial ? QStringLiteral("radial") : QStringLiteral("circumferential"),
          chart.lateral, lateralColour, 1.5);
    curve(view, QStringLiteral("volumetric"), chart.volumetric, volumetricColour, 1.5);
    // The hydrostatic and bridge parts share a pale colour and a thick pen, with the bridge
    // dashed, so they read as stretches apart from the main curves.
    curve(view, QStringLiteral("hydrostatic"), chart.hydrostatic, stretchColour, 3.0);
    curve(view, QStringLiteral("bridge"), chart.bridge, stretchColour, 3.0, Qt::DashLine);
    curve(view, QString::fromStdString(averageBasis(range)), chart.averageLine, rangeColour, 2.0);
    curve(view, QString::fromUtf8(tangentBasis), chart.tangentLine, tangentColour, 0.8);
    curve(view, QString::fromUtf8(secantBasis), chart.secantLine, secantColour, 0.8, Qt::DashLine);
    marker(view, QStringLiteral("peak"), chart.peak, peakColour, false);
    marker(view, QStringLiteral("stroke from here"), chart.strokeFrom, strokeColour, true);
    // Below the rising curve and right of the lateral one the chart is empty.
    view.setLegendCorner(Qt::AlignBottom | Qt::AlignRight);
    // Fits the axes to everything added above before the single replot.
    view.fitRangesToData();
    view.replot();
}

} // namespace tobu::labtest::ui
