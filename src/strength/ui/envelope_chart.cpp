/*
 * Draws the two views of the envelope window's chart from a ChartData. Each drawing clears the
 * chart, sets the axis labels and sizes the axes from the largest test stress. It adds fitted
 * lines only when a fit exists, then the tests, and finally sets the ranges and replots. Fitted
 * and left-out tests are added as separate series in their own colours, solid or hollow, solid or
 * dashed, so they can be told apart.
 */
#include "strength/ui/envelope_chart.h"

#include "shell/ui/chart_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobu::strength::ui {

namespace {

const QColor testColour(0x20, 0x20, 0x20);
const QColor leftOutColour(0x90, 0x90, 0x90);
const QColor mohrCoulombColour(0x1f, 0x5f, 0xbf);
const QColor hoekBrownColour(0xc0, 0x30, 0x20);
constexpr int curvePoints = 200;
constexpr int circlePoints = 120;

// The largest of what of every test, fitted or left out; 0 without tests.
template <class Of> double largest(const ChartData& data, Of of) {
    // Starting at 0 keeps the result from going below zero, and each caller's max with 1 keeps a
    // chart without tests at a unit range.
    double most = 0.0;
    for (const auto* tests : {&data.fitted, &data.leftOut})
        for (const StrengthTest& t : *tests)
            most = std::max(most, of(t));
    return most;
}

void addTests(tobu::ui::ChartView& chart, const std::vector<StrengthTest>& tests,
              const QString& name, const QColor& colour, bool hollow) {
    // An empty group adds no series, so it gets no legend entry.
    if (tests.empty())
        return;
    QVector<double> x;
    QVector<double> y;
    for (const StrengthTest& t : tests) {
        x.push_back(t.sigma3);
        y.push_back(t.sigma1);
    }
    chart.addPoints(name, x, y, colour, hollow);
}

void addCircles(tobu::ui::ChartView& chart, const std::vector<StrengthTest>& tests,
                const QString& name, const QColor& colour, Qt::PenStyle style) {
    // Only the first circle of a group carries the name, so the legend shows one entry per group,
    // not one per test.
    bool named = false;
    for (const StrengthTest& t : tests) {
        const double centre = (t.sigma1 + t.sigma3) / 2.0;
        const double radius = (t.sigma1 - t.sigma3) / 2.0;
        QVector<double> x;
        QVector<double> y;
        for (int i = 0; i <= circlePoints; ++i) {
            // The angle runs from 0 to π over circlePoints + 1 points, so only the upper half is
            // drawn. For example, σ3 = 10 and σ1 = 50 give centre 30 and radius 20, and the arc
            // runs from (50, 0) to (10, 0).
            const double angle = std::numbers::pi * i / circlePoints;
            x.push_back(centre + radius * std::cos(angle));
            y.push_back(radius * std::sin(angle));
        }
        chart.addCurve(named ? QString() : name, x, y, colour, style);
        named = true;
    }
}

} // namespace

void drawPrincipalStresses(tobu::ui::ChartView& chart, const ChartData& data) {
    chart.clear();
    chart.setAxisLabels(QStringLiteral("σ3 (MPa)"), QStringLiteral("σ1 (MPa)"));
    const double xHigh =
        std::max(1.0, 1.1 * largest(data, [](const StrengthTest& t) { return t.sigma3; }));
    double yHigh =
        std::max(1.0, 1.1 * largest(data, [](const StrengthTest& t) { return t.sigma1; }));
    if (data.fit) {
        const EnvelopeFit& fit = *data.fit;
        QVector<double> x;
        QVector<double> line;
        QVector<double> lower;
        QVector<double> upper;
        QVector<double> curve;
        for (int i = 0; i <= curvePoints; ++i) {
            // The line, the band and the curve are sampled at the same curvePoints + 1 evenly
            // spaced σ3 values, from 0 to xHigh.
            const double s3 = xHigh * i / curvePoints;
            const BandPoint point = lineAt(fit.mohrCoulomb.line, s3);
            x.push_back(s3);
            line.push_back(point.value);
            // Band bounds exist only when the line supplies them, and lower and upper are always
            // filled together.
            if (point.lower) {
                lower.push_back(*point.lower);
                upper.push_back(*point.upper);
            }
            if (fit.hoekBrown)
                curve.push_back(
                    hoekBrownSigma1(fit.hoekBrown->sigmaCi.value, fit.hoekBrown->mi.value, s3));
        }
        if (!lower.isEmpty())
            chart.addBand(QStringLiteral("95 % band of the line"), x, lower, upper,
                          mohrCoulombColour);
        chart.addLine(QStringLiteral("Mohr–Coulomb"), x, line, mohrCoulombColour);
        if (!curve.isEmpty())
            chart.addLine(QStringLiteral("Hoek–Brown, least squares"), x, curve, hoekBrownColour);
        // The top of the y range is raised to the value at xHigh of the line, the band's top and
        // the curve, so each fitted series still ends inside the plot at its right edge.
        for (const QVector<double>* series : {&line, &upper, &curve})
            if (!series->isEmpty())
                yHigh = std::max(yHigh, series->back());
    }
    addTests(chart, data.fitted, QStringLiteral("tests"), testColour, false);
    addTests(chart, data.leftOut, QStringLiteral("left out"), leftOutColour, true);
    // A little room left of σ3 = 0, so that the uniaxial tests' markers show whole.
    chart.setRanges(-0.02 * xHigh, xHigh, 0.0, yHigh);
    chart.replot();
}

void drawMohrCircles(tobu::ui::ChartView& chart, const ChartData& data) {
    chart.clear();
    chart.setAxisLabels(QStringLiteral("σn (MPa)"), QStringLiteral("τ (MPa)"));
    const double xHigh =
        std::max(1.0, 1.05 * largest(data, [](const StrengthTest& t) { return t.sigma1; }));
    addCircles(chart, data.fitted, QStringLiteral("tests"), testColour, Qt::SolidLine);
    addCircles(chart, data.leftOut, QStringLiteral("left out"), leftOutColour, Qt::DashLine);
    // The envelope is drawn only when cohesion exists, that is for k > 1, the only case
    // mohrCoulombShear accepts.
    if (data.fit && data.fit->mohrCoulomb.cohesion) {
        QVector<double> x{0.0, xHigh};
        QVector<double> y{mohrCoulombShear(data.fit->mohrCoulomb, 0.0),
                          mohrCoulombShear(data.fit->mohrCoulomb, xHigh)};
        chart.addLine(QStringLiteral("Mohr–Coulomb"), x, y, mohrCoulombColour);
    }
    chart.setEqualScale(0.0, xHigh, 0.0);
    chart.replot();
}

} // namespace tobu::strength::ui
