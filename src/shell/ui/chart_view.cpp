/*
 * ChartView puts one QCustomPlot filling the widget and gives its axes and legend the house look
 * in the constructor. The add methods create series and pass each name through enterInLegend,
 * which shows the legend and, once setLegendBelow has made a band, places that band under the
 * axes. setRanges, setEqualScale and fitRangesToData record the ranges in home_ through
 * rememberView for resetView to return to. save, svg and image draw the same plot either as
 * vectors or as a pixmap at the widget's present size.
 */
#include "shell/ui/chart_view.h"

#include "shell/ui/picture_file.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace tobu::ui {

namespace {

// The axis line, ticks and sub-ticks share one thin black pen. The grid is light grey and dotted,
// while the zero line is solid and darker so the origin stands out.
void styleAxis(QCPAxis* axis, const QFont& font) {
    const QPen black(Qt::black, 1.0);
    axis->setBasePen(black);
    axis->setTickPen(black);
    axis->setSubTickPen(black);
    axis->setTickLabelFont(font);
    axis->setLabelFont(font);
    axis->grid()->setPen(QPen(QColor(200, 200, 200), 1.0, Qt::DotLine));
    axis->grid()->setZeroLinePen(QPen(QColor(150, 150, 150), 1.0));
}

// Draws the chart as vectors, so that lines and text stay sharp at any size.
void paintVectors(QCustomPlot& plot, QPaintDevice& device, int width, int height) {
    // Vectorized mode with no caching makes the plot draw its primitives straight onto the device
    // rather than copying cached layer pixmaps, which would come out as bitmaps in an SVG or PDF.
    QCPPainter painter;
    painter.begin(&device);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    plot.toPainter(&painter, width, height);
    painter.end();
}

} // namespace

// Zero margins let the plot fill the widget. The widget's font is read once here, so axes and
// legend keep the font the view had when it was built.
ChartView::ChartView(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_);
    plot_->setBackground(Qt::white);
    const QFont font = this->font();
    styleAxis(plot_->xAxis, font);
    styleAxis(plot_->yAxis, font);
    plot_->legend->setFont(font);
    plot_->legend->setBrush(QColor(255, 255, 255, 220));
    plot_->legend->setBorderPen(QPen(QColor(160, 160, 160)));
    // Inset 0 of the axis rectangle is the legend, and it starts in the top-left corner.
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
}

// Without a band, placeLegendBand returns at once.
ChartView::~ChartView() {
    // The plot deletes the band, and the legend in it, with its layout.
    placeLegendBand(true);
}

// Stripes are items, so they go too. The band is taken out because an empty legend in it would
// squeeze the axes.
void ChartView::clear() {
    plot_->clearPlottables();
    plot_->clearItems();
    plot_->legend->setVisible(false);
    placeLegendBand(false);
}

// QCustomPlot enters each new plottable in the legend, so a nameless one has to be taken out
// again.
void ChartView::enterInLegend(QCPAbstractPlottable* series, const QString& name) {
    series->setName(name);
    if (name.isEmpty()) {
        series->removeFromLegend();
        return;
    }
    plot_->legend->setVisible(true);
    placeLegendBand(true);
}

// QCustomPlot lets no element of a layout column grow wider than the legend can, which it
// takes from the legend's entries: an empty legend in the band would squeeze the axes above
// it to their least width.
void ChartView::placeLegendBand(bool placed) {
    QCPLayoutGrid* layout = plot_->plotLayout();
    // Returns when setLegendBelow was never called, or when row 1 already matches what is asked,
    // so repeated calls change nothing.
    if (legendBand_ == nullptr || layout->hasElement(1, 0) == placed)
        return;
    if (placed) {
        layout->addElement(1, 0, legendBand_);
        // As high as the legend needs; the axes take the rest.
        layout->setRowStretchFactor(1, 0.001);
    } else {
        // take removes the band without deleting it; legendBand_ still holds it for a later
        // placement. simplify then drops the empty row so the axes get its height back.
        layout->take(legendBand_);
        layout->simplify();
    }
}

void ChartView::setAxisLabels(const QString& x, const QString& y) {
    plot_->xAxis->setLabel(x);
    plot_->yAxis->setLabel(y);
}

QCPGraph* ChartView::addLine(const QString& name, const QVector<double>& x,
                             const QVector<double>& y, const QColor& colour, Qt::PenStyle style) {
    // The third argument tells QCustomPlot the x values are already ascending, so they are not
    // sorted.
    QCPGraph* graph = plot_->addGraph();
    graph->setData(x, y, true);
    graph->setPen(QPen(colour, 1.5, style));
    enterInLegend(graph, name);
    return graph;
}

QCPGraph* ChartView::addPoints(const QString& name, const QVector<double>& x,
                               const QVector<double>& y, const QColor& colour, bool hollow) {
    // Built on addLine so the legend handling is the same, then the line is dropped and 7-pixel
    // circles are drawn. A hollow circle is filled white.
    QCPGraph* graph = addLine(name, x, y, colour);
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, 1.5),
                                           hollow ? QBrush(Qt::white) : QBrush(colour), 7.0));
    return graph;
}

void ChartView::addBand(const QString& name, const QVector<double>& x, const QVector<double>& lower,
                        const QVector<double>& upper, const QColor& colour) {
    QColor edge = colour;
    edge.setAlpha(90);
    QColor shade = colour;
    shade.setAlpha(40);
    // Only the upper line carries the name, so the band has one legend entry. Both pens are set
    // back to 1.0, narrower than addLine's 1.5, and the fill runs from the upper line down to the
    // lower.
    QCPGraph* low = addLine(QString(), x, lower, edge);
    QCPGraph* high = addLine(name, x, upper, edge);
    high->setPen(QPen(edge, 1.0));
    low->setPen(QPen(edge, 1.0));
    high->setBrush(shade);
    high->setChannelFillGraph(low);
}

QCPCurve* ChartView::addCurve(const QString& name, const QVector<double>& x,
                              const QVector<double>& y, const QColor& colour, Qt::PenStyle style) {
    auto* curve = new QCPCurve(plot_->xAxis, plot_->yAxis);
    curve->setData(x, y);
    curve->setPen(QPen(colour, 1.5, style));
    enterInLegend(curve, name);
    return curve;
}

void ChartView::addStripe(Qt::Orientation orientation, double low, double high,
                          const QColor& colour) {
    auto* stripe = new QCPItemRect(plot_);
    // The grid layer lies under the series' layer, so the stripe never hides a line.
    stripe->setLayer(QStringLiteral("grid"));
    const bool across = orientation == Qt::Horizontal;
    for (QCPItemPosition* corner : {stripe->topLeft, stripe->bottomRight}) {
        // A horizontal stripe spans the axis rectangle from ratio 0 to 1 in x and uses plot values
        // in y; a vertical one does the reverse.
        corner->setTypeX(across ? QCPItemPosition::ptAxisRectRatio : QCPItemPosition::ptPlotCoords);
        corner->setTypeY(across ? QCPItemPosition::ptPlotCoords : QCPItemPosition::ptAxisRectRatio);
    }
    if (across) {
        // y grows upward, so the top corner takes high. For example, low 2 and high 5 give corners
        // (0, 5) and (1, 2).
        stripe->topLeft->setCoords(0.0, high);
        stripe->bottomRight->setCoords(1.0, low);
    } else {
        stripe->topLeft->setCoords(low, 0.0);
        stripe->bottomRight->setCoords(high, 1.0);
    }
    QColor shade = colour;
    shade.setAlpha(45);
    stripe->setBrush(shade);
    stripe->setPen(Qt::NoPen);
}

void ChartView::setLegendCorner(Qt::Alignment corner) {
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, corner);
}

void ChartView::setLegendBelow(int columns) {
    QCPLegend* legend = plot_->legend;
    // The legend leaves the inset layout for a new grid with margins on the sides and below. It
    // fills across first, wrapping after columns entries.
    plot_->axisRect()->insetLayout()->take(legend);
    // A band with a little room round the legend.
    legendBand_ = new QCPLayoutGrid;
    legendBand_->setMargins(QMargins(6, 0, 6, 6));
    legendBand_->addElement(0, 0, legend);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setWrap(columns);
    // An empty legend keeps the band out until enterInLegend places it.
    placeLegendBand(legend->itemCount() > 0);
}

void ChartView::setRanges(double xLow, double xHigh, double yLow, double yHigh) {
    plot_->xAxis->setRange(xLow, xHigh);
    plot_->yAxis->setRange(yLow, yHigh);
    rememberView();
}

void ChartView::fitRangesToData(double margin) {
    // rescaleAxes fits the ranges to the data, and each side is then widened. For example, 0..10
    // with margin 0.05 becomes -0.5..10.5, while a range of no size, such as 3..3, is widened by 1
    // to 2..4.
    plot_->rescaleAxes();
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        const QCPRange range = axis->range();
        const double widen = range.size() > 0.0 ? margin * range.size() : 1.0;
        axis->setRange(range.lower - widen, range.upper + widen);
    }
    rememberView();
}

void ChartView::rememberView() {
    home_[0] = plot_->xAxis->range().lower;
    home_[1] = plot_->xAxis->range().upper;
    home_[2] = plot_->yAxis->range().lower;
    home_[3] = plot_->yAxis->range().upper;
}

void ChartView::enableZoomAndPan() {
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
}

// Unlike the range setters, this replots at once.
void ChartView::resetView() {
    plot_->xAxis->setRange(home_[0], home_[1]);
    plot_->yAxis->setRange(home_[2], home_[3]);
    plot_->replot();
}

void ChartView::onCursor(std::function<void(double x, double y)> handler) {
    // Tracking makes the plot report moves even with no button held. Each call connects one more
    // handler, and earlier ones stay connected.
    plot_->setMouseTracking(true);
    connect(plot_, &QCustomPlot::mouseMove, this, [this, handler](QMouseEvent* event) {
        const QPointF at = event->position();
        handler(plot_->xAxis->pixelToCoord(at.x()), plot_->yAxis->pixelToCoord(at.y()));
    });
}

void ChartView::setEqualScale(double xLow, double xHigh, double yLow) {
    plot_->xAxis->setRange(xLow, xHigh);
    // The first guess makes y as long as x. The passes then let setScaleRatio resize y to the axis
    // rectangle's true proportions and move it back to start at yLow. For example, x 0..10 across
    // 400 pixels with a 200-pixel-high rectangle gives y from yLow to yLow + 5.
    plot_->yAxis->setRange(yLow, yLow + (xHigh - xLow));
    // The axis rectangle's size is known once the chart is laid out; a second layout follows
    // the tick labels the new range brings.
    for (int pass = 0; pass < 2; ++pass) {
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        plot_->yAxis->setScaleRatio(plot_->xAxis, 1.0);
        const QCPRange y = plot_->yAxis->range();
        plot_->yAxis->setRange(yLow, yLow + y.size());
    }
    rememberView();
}

void ChartView::replot() {
    plot_->replot();
}

void ChartView::save(const std::string& path, double pngScale) {
    // writePicture gets a vector painter for SVG and PDF and a pixmap maker for PNG at a given
    // scale, both sized to the widget.
    writePicture(
        path, size(),
        [this](QPaintDevice& device) { paintVectors(*plot_, device, width(), height()); },
        [this](double scale) { return plot_->toPixmap(width(), height(), scale).toImage(); },
        pngScale);
}

QByteArray ChartView::svg() {
    return svgOf(
        size(), [this](QPaintDevice& device) { paintVectors(*plot_, device, width(), height()); },
        QStringLiteral("tobu chart"));
}

QImage ChartView::image() {
    // The pixmap is scaled by the device pixel ratio, so a 2x screen gives twice the pixels each
    // way.
    return plot_->toPixmap(width(), height(), devicePixelRatioF()).toImage();
}

} // namespace tobu::ui
