#include "widgets/MouseZoom.h"

#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <optional>

namespace {

using Axis = ChartPanel::Axis;
using Range = std::pair<double, double>;

/** The zoom state of one chart: the axes before the zoom and those the zoom set. */
class Zoom : public QObject {
public:
    explicit Zoom(ChartPanel* chart) : QObject(chart), chart_(chart) {
        QCustomPlot* plot = chart->plot();
        plot->setSelectionRectMode(QCP::srmCustom);
        QCPSelectionRect* rect = plot->selectionRect();
        rect->setPen(QPen(Qt::black, 1, Qt::DashLine));
        rect->setBrush(Qt::NoBrush);
        connect(rect, &QCPSelectionRect::accepted, this,
                [this](const QRect& r, QMouseEvent* event) { dragged(r, event); });
    }

private:
    struct Axes {
        Range bottom;
        Range left;
        bool operator==(const Axes&) const = default;
    };

    Axes current() const {
        return {chart_->axisRange(Axis::Bottom), chart_->axisRange(Axis::Left)};
    }

    void show(const Axes& axes) {
        chart_->setAxisRange(Axis::Bottom, axes.bottom.first, axes.bottom.second);
        chart_->setAxisRange(Axis::Left, axes.left.first, axes.left.second);
        chart_->replotNow();
    }

    void dragged(const QRect& rect, QMouseEvent*) {
        // The rectangle runs from where the drag started to where it ended.
        const QPoint start = rect.topLeft();
        const QPoint end = rect.bottomRight();
        const bool backwards = end.x() < start.x() || end.y() < start.y();
        if (backwards) {
            // Only a zoom still in place is undone: axes set since belong to the program.
            if (before_ && zoomed_ && current() == *zoomed_) show(*before_);
            before_.reset();
            zoomed_.reset();
            return;
        }
        const QRect area = rect.normalized();
        if (area.width() < 3 || area.height() < 3) return;  // a click, not a rectangle
        const QCustomPlot* plot = chart_->plot();
        const Axes now = current();
        if (!zoomed_ || now != *zoomed_) before_ = now;
        Axes target;
        target.bottom = {plot->xAxis->pixelToCoord(area.left()),
                         plot->xAxis->pixelToCoord(area.right())};
        target.left = {plot->yAxis->pixelToCoord(area.bottom()),
                       plot->yAxis->pixelToCoord(area.top())};
        show(target);
        zoomed_ = current();
    }

    ChartPanel* chart_;
    std::optional<Axes> before_;
    std::optional<Axes> zoomed_;
};

}  // namespace

namespace MouseZoom {

void enable(ChartPanel* chart) { new Zoom(chart); }

}  // namespace MouseZoom
