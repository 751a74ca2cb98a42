#include "widgets/ChartSeries.h"

#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <algorithm>

namespace {

/** Appends points to a QCustomPlot container in one fill, keeping the order of equal x. */
template <class Data, class Container>
void appendAll(Container& container, const QVector<QPointF>& points) {
    QVector<Data> data;
    data.reserve(points.size());
    for (const QPointF& p : points) data.append(Data(p.x(), p.y()));
    // A stable sort keeps points of equal x in the order given (an error bar's three points),
    // as single appends do; the container then merges the run into its data stably.
    std::stable_sort(data.begin(), data.end(),
                     [](const Data& a, const Data& b) { return a.key < b.key; });
    container.add(data, true);
}

}  // namespace

ChartSeries::ChartSeries(ChartPanel* chart, const QString& name, const SeriesStyle& style,
                         QCPAbstractPlottable* plottable)
    : QObject(chart), chart_(chart), style_(style), plottable_(plottable) {
    setObjectName(name);
    applyStyle();
}

void ChartSeries::applyStyle() {
    const QColor outline = style_.outline.alpha() == 0 ? style_.color : style_.outline;
    const QPen outlinePen(QBrush(outline), style_.penWidth, style_.penStyle);
    if (auto* bars = qobject_cast<QCPBars*>(plottable_)) {
        bars->setBrush(QBrush(style_.color, style_.brush));
        bars->setPen(outlinePen);
        return;
    }
    auto* graph = qobject_cast<QCPGraph*>(plottable_);
    if (!graph) return;
    if (style_.kind == SeriesKind::Area) {
        graph->setBrush(QBrush(style_.color, style_.brush));  // filled down to zero
        graph->setPen(outlinePen);
    } else {
        graph->setPen(QPen(QBrush(style_.color), style_.penWidth, style_.penStyle));
    }
    PointShape shape = style_.shape;
    if (style_.kind == SeriesKind::Points && shape == PointShape::None) shape = PointShape::Circle;
    if (shape == PointShape::None) {
        graph->setScatterStyle(QCPScatterStyle());
        return;
    }
    static const QCPScatterStyle::ScatterShape shapes[] = {
        QCPScatterStyle::ssNone,   QCPScatterStyle::ssCircle,   QCPScatterStyle::ssDiamond,
        QCPScatterStyle::ssSquare, QCPScatterStyle::ssTriangle, QCPScatterStyle::ssCross,
        QCPScatterStyle::ssPlus,   QCPScatterStyle::ssDot};
    const bool filled =
        shape != PointShape::Cross && shape != PointShape::Plus && shape != PointShape::Dot;
    graph->setScatterStyle(
        QCPScatterStyle(shapes[static_cast<int>(shape)], QPen(filled ? outline : style_.color, 1),
                        filled ? QBrush(style_.color) : QBrush(), style_.pointSize));
}

void ChartSeries::clear() {
    if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
        graph->data()->clear();
    else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
        bars->data()->clear();
    points_.clear();
    undrawn_.clear();
    errorBars_.clear();
    ++clears_;
    chart_->queueReplot();
}

bool ChartSeries::drawable(const QPointF& point) const {
    const auto placed = [](const QCPAxis* axis, double v) {
        return !axis || axis->scaleType() != QCPAxis::stLogarithmic || v > 0;
    };
    return placed(plottable_->keyAxis(), point.x()) && placed(plottable_->valueAxis(), point.y());
}

void ChartSeries::addXY(double x, double y) {
    const QPointF point(x, y);
    if (!drawable(point)) {
        undrawn_.append({points_.size() + undrawn_.size(), point});
    } else {
        // The containers keep their data sorted by x: appending in increasing x is O(1), so
        // a loop of 10^5 points followed by one replot stays fast.
        if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
            graph->addData(x, y);
        else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
            bars->addData(x, y);
        points_.append(point);
    }
    chart_->queueReplot();
}

void ChartSeries::append(const QVector<QPointF>& points) {
    // A point a logarithmic axis cannot place (log 0) is kept apart for the export and left
    // out of the drawing: a curve ends at its last point that has a place.
    const qsizetype before = points_.size() + undrawn_.size();
    QVector<QPointF> drawn;
    const QVector<QPointF>* shown = &points;
    if (!std::all_of(points.begin(), points.end(),
                     [this](const QPointF& p) { return drawable(p); })) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (drawable(points[i]))
                drawn.append(points[i]);
            else
                undrawn_.append({before + i, points[i]});
        }
        shown = &drawn;
    }
    if (shown->isEmpty()) return;
    if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
        appendAll<QCPGraphData>(*graph->data(), *shown);
    else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
        appendAll<QCPBarsData>(*bars->data(), *shown);
    points_.append(*shown);
}

void ChartSeries::addPoints(const QVector<QPointF>& points) {
    if (points.isEmpty()) return;
    append(points);
    chart_->queueReplot();
}

QVector<QPointF> ChartSeries::allPoints() const {
    if (undrawn_.isEmpty()) return points_;
    QVector<QPointF> all;
    all.reserve(points_.size() + undrawn_.size());
    qsizetype drawn = 0;
    for (const auto& [at, point] : undrawn_) {
        while (all.size() < at && drawn < points_.size()) all.append(points_[drawn++]);
        all.append(point);
    }
    while (drawn < points_.size()) all.append(points_[drawn++]);
    return all;
}

void ChartSeries::redrawPoints() {
    if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
        graph->data()->clear();
    else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
        bars->data()->clear();
    else
        return;
    const QVector<QPointF> all = allPoints();
    points_.clear();
    undrawn_.clear();
    append(all);
    chart_->queueReplot();
}

void ChartSeries::addErrorBar(double x, double y, double delta) {
    // Remembered with its delta, so that an export can give (x, y, ±delta) rather than
    // the three points the chart draws.
    errorBars_.append({static_cast<int>(points_.size() + undrawn_.size()), delta});
    addPoints({{x, y - delta}, {x, y}, {x, y + delta}});
}

QString ChartSeries::title() const { return plottable_->name(); }

void ChartSeries::setExportColumns(const ExportColumn& x, const ExportColumn& y) {
    exportX_ = x;
    exportY_ = y;
}

void ChartSeries::setTitle(const QString& title) {
    style_.title = title;
    plottable_->setName(title);
    chart_->queueReplot();
}

void ChartSeries::setColor(const QColor& color) {
    style_.color = color;
    applyStyle();
    chart_->queueReplot();
}

void ChartSeries::setOutline(const QColor& outline) {
    style_.outline = outline;
    applyStyle();
    chart_->queueReplot();
}

void ChartSeries::setPointSize(int size) {
    style_.pointSize = size;
    applyStyle();
    chart_->queueReplot();
}

bool ChartSeries::isVisible() const { return plottable_->visible(); }

void ChartSeries::setVisible(bool visible) {
    plottable_->setVisible(visible);
    chart_->queueReplot();
}
