#include "widgets/ChartLegend.h"

#include "widgets/ChartPanel.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <qcustomplot.h>

namespace ChartLegend {

namespace {

/**
 * A cell of the chart's layout that holds a widget: as large as the widget's size hint, and
 * the widget kept over the cell after every layout of the chart.
 */
class WidgetCell : public QCPLayoutElement {
public:
    WidgetCell(QCustomPlot* plot, QWidget* widget) : QCPLayoutElement(plot), widget_(widget) {
        widget->setParent(plot);
        widget->show();
    }

    QSize minimumOuterSizeHint() const override {
        if (!widget_ || widget_->isHidden()) return {0, 0};
        return widget_->sizeHint() +
               QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
    }
    void update(UpdatePhase phase) override {
        QCPLayoutElement::update(phase);
        if (phase != upLayout || !widget_) return;
        const QSize size = widget_->sizeHint().boundedTo(mRect.size());
        widget_->setGeometry(QRect(mRect.topLeft(), size));
    }

private:
    QPointer<QWidget> widget_;
};

/**
 * Lays the chart out again when the widget beside the plot changes its size or shows. It
 * hears the plot's events until the very end, while the chart is being destroyed too: the
 * chart is then looked up by a checked cast, never reached through a pointer of its type.
 */
class Relayout : public QObject {
public:
    Relayout(ChartPanel* chart, QWidget* widget)
        : QObject(widget), chart_(chart), plot_(chart->plot()) {
        widget->installEventFilter(this);
        chart->plot()->installEventFilter(this);
        QObject::connect(chart->plot(), &QCustomPlot::afterLayout, this,
                         [this] { keepColumnHeight(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool fromPlot = watched == plot_.data();
        // The widget's own layout asks its parent, the plot, for room when a row shows or hides.
        if ((fromPlot && type == QEvent::LayoutRequest) ||
            (!fromPlot && (type == QEvent::Show || type == QEvent::Hide)))
            if (ChartPanel* chart = panel()) chart->queueReplot();
        return QObject::eventFilter(watched, event);
    }

private:
    /** The chart, or null once it is gone or being destroyed. */
    ChartPanel* panel() const { return qobject_cast<ChartPanel*>(chart_.data()); }

    /** The chart never gets lower than what its title, axes and column need. */
    void keepColumnHeight() {
        ChartPanel* chart = panel();
        if (!chart) return;
        const int needed = chart->plot()->plotLayout()->minimumOuterSizeHint().height();
        if (chart->minimumHeight() < needed) chart->setMinimumHeight(needed);
    }

    QPointer<QObject> chart_;
    QPointer<QObject> plot_;
};

}  // namespace

void placeBesidePlot(ChartPanel* chart, int rowsPerColumn, QWidget* below) {
    QCustomPlot* plot = chart->plot();
    QCPLegend* legend = plot->legend;
    QCPAxisRect* axes = plot->axisRect();
    QCPLayoutGrid* grid = plot->plotLayout();
    int axisRow = -1;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->element(row, 0) == axes) axisRow = row;
    if (axisRow < 0 || !axes->insetLayout()->take(legend) || !grid->take(axes)) return;
    if (rowsPerColumn > 0) {
        legend->setWrap(rowsPerColumn);
        legend->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
    }

    // The axes and the legend side by side in the axes' cell, so that a title above still
    // spans the whole chart; the legend at the top of its column, which is as wide as it.
    auto* row = new QCPLayoutGrid;
    grid->addElement(axisRow, 0, row);
    row->addElement(0, 0, axes);
    auto* column = new QCPLayoutGrid;
    row->addElement(0, 1, column);
    column->addElement(0, 0, legend);
    column->setRowStretchFactor(0, 0.001);
    if (below) {
        column->addElement(1, 0, new WidgetCell(plot, below));
        column->setRowStretchFactor(1, 0.001);
        column->setRowSpacing(6);
        new Relayout(chart, below);
    }
    column->addElement(column->rowCount(), 0, new QCPLayoutElement(plot));
    // The legend's frame is drawn on the edge of its rectangle: a margin keeps its right
    // side inside the chart.
    column->setMargins(QMargins(0, 0, 2, 2));
    row->setColumnStretchFactor(1, 0.001);
    row->setColumnSpacing(6);
    chart->queueReplot();
}

}  // namespace ChartLegend
