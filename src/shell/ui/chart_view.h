#pragma once
// Every chart of the program: QCustomPlot wrapped once, with the house look (white ground,
// thin black axes, light dotted grid, the window's font, a legend in the top-left corner or
// under the axes),
// a few ways to add series, saving as PNG, SVG or PDF chosen by the file's extension and
// written whole or not at all, and the image the clipboard gets.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <string>

class QCustomPlot;
class QCPGraph;
class QCPCurve;
class QCPAbstractPlottable;
class QCPLayoutGrid;

namespace tobu::ui {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent);
    ~ChartView() override;

    // For what the helpers below do not cover.
    QCustomPlot& plot() const { return *plot_; }

    // Removes every series and item; the axes keep their style and labels.
    void clear();
    void setAxisLabels(const QString& x, const QString& y);

    // A polyline through the points, in the legend under name (none when name is empty).
    QCPGraph* addLine(const QString& name, const QVector<double>& x, const QVector<double>& y,
                      const QColor& colour, Qt::PenStyle style = Qt::SolidLine);
    // Markers without lines; hollow ones show only their outline.
    QCPGraph* addPoints(const QString& name, const QVector<double>& x, const QVector<double>& y,
                        const QColor& colour, bool hollow = false);
    // The area between two lines over the same x, filled with a light shade of colour.
    void addBand(const QString& name, const QVector<double>& x, const QVector<double>& lower,
                 const QVector<double>& upper, const QColor& colour);
    // A curve through the points in their order (it may turn back, as a circle does).
    QCPCurve* addCurve(const QString& name, const QVector<double>& x, const QVector<double>& y,
                       const QColor& colour, Qt::PenStyle style = Qt::SolidLine);

    // A shaded stripe across the whole chart: between two y values (Qt::Horizontal) or two x
    // values (Qt::Vertical). It stays under the series.
    void addStripe(Qt::Orientation orientation, double low, double high, const QColor& colour);

    // Where the legend stands inside the axes: a corner, as Qt::AlignTop | Qt::AlignLeft.
    void setLegendCorner(Qt::Alignment corner);
    // The legend in a band of its own under the axes, columns entries to a row, so that it
    // never covers a series; the axes give up the band's height.
    void setLegendBelow(int columns);

    void setRanges(double xLow, double xHigh, double yLow, double yHigh);
    // x from xLow to xHigh and y from yLow up, so that a unit is as long on both axes
    // (circles stay round), for the chart at its present size.
    void setEqualScale(double xLow, double xHigh, double yLow);

    // The ranges that hold every series, widened by margin of their size on each side.
    void fitRangesToData(double margin = 0.05);

    // Wheel zooms and dragging pans; resetView goes back to the ranges set last (by setRanges,
    // setEqualScale or fitRangesToData).
    void enableZoomAndPan();
    void resetView();

    // Called with the axes' values under the mouse as it moves over the chart.
    void onCursor(std::function<void(double x, double y)> handler);

    // Draws what was added; call after a change.
    void replot();

    // Writes the chart at its size on screen to path: ".png" (any case) as an image at
    // pngScale pixels per pixel unless the name asks for another (picture_file.h), ".svg"
    // and ".pdf" as vectors, so lines and text stay sharp. The file is written whole or not
    // at all. Another extension, or a file that cannot be written, raises bad file name
    // naming the path.
    void save(const std::string& path, double pngScale = 2.0);
    // The chart as an SVG document, the clipboard's second format.
    QByteArray svg();

    // The chart as an image at the screen's pixel density, for the clipboard.
    QImage image();

private:
    void rememberView();
    // A series under its name in the legend; one without a name stays out of it.
    void enterInLegend(QCPAbstractPlottable* series, const QString& name);
    // Puts the legend's band under the axes, or takes it out while the legend is empty.
    void placeLegendBand(bool placed);

    QCustomPlot* plot_;
    QCPLayoutGrid* legendBand_ = nullptr;   // the band of setLegendBelow; null without one
    double home_[4] = {0.0, 5.0, 0.0, 5.0}; // x low, x high, y low, y high
};

} // namespace tobu::ui
