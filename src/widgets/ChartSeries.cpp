#include "widgets/ChartSeries.h"

#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

ChartSeries::ChartSeries(ChartPanel* chart, const QString& name, const SeriesStyle& style,
                         QCPAbstractPlottable* plottable)
    : QObject(chart), chart_(chart), style_(style), plottable_(plottable) {
    setObjectName(name);
}

void ChartSeries::clear() {
    if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
        graph->data()->clear();
    else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
        bars->data()->clear();
    points_.clear();
    chart_->queueReplot();
}

void ChartSeries::addXY(double x, double y) {
    // The containers keep their data sorted by x: appending in increasing x is O(1), so a
    // loop of 10^5 points followed by one replot stays fast.
    if (auto* graph = qobject_cast<QCPGraph*>(plottable_))
        graph->addData(x, y);
    else if (auto* bars = qobject_cast<QCPBars*>(plottable_))
        bars->addData(x, y);
    points_.append(QPointF(x, y));
    chart_->queueReplot();
}

QString ChartSeries::title() const { return plottable_->name(); }

void ChartSeries::setTitle(const QString& title) {
    style_.title = title;
    plottable_->setName(title);
    chart_->queueReplot();
}

bool ChartSeries::isVisible() const { return plottable_->visible(); }

void ChartSeries::setVisible(bool visible) {
    plottable_->setVisible(visible);
    chart_->queueReplot();
}
