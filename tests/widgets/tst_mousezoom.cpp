// Zooming a chart with the mouse: a drag from top-left to bottom-right shows the rectangle
// dragged; a drag back the other way undoes the zoom, only while it is still in place; a
// click or a drag too thin to be a rectangle changes nothing.
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/MouseZoom.h"

#include <qcustomplot.h>

#include <QtTest>

namespace {

using Range = std::pair<double, double>;

/** A drag on the plot from `from` to `to` with the left button, as a user makes it. */
void drag(QWidget* plot, QPoint from, QPoint to) {
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    QTest::mouseMove(plot, (from + to) / 2);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
}

}  // namespace

class TestMouseZoom : public QObject {
    Q_OBJECT

private slots:
    void init() {
        chart_ = std::make_unique<ChartPanel>();
        chart_->resize(600, 400);
        chart_->addSeries("Series1", {})->addPoints({{0, 0}, {100, 50}});
        chart_->setAxisRange(ChartPanel::Axis::Bottom, 0, 100);
        chart_->setAxisRange(ChartPanel::Axis::Left, 0, 50);
        MouseZoom::enable(chart_.get());
        chart_->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart_.get()));
        chart_->replotNow();
    }
    void cleanup() { chart_.reset(); }

    // The axes then run over the rectangle dragged: its left and right edges, its bottom and top.
    void aDragShowsTheRectangleDragged() {
        QCustomPlot* plot = chart_->plot();
        const QRect area = plot->axisRect()->rect();
        const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 4);
        const QPoint to = area.topLeft() + QPoint(area.width() / 2, area.height() * 3 / 4);
        const Range x{plot->xAxis->pixelToCoord(from.x()), plot->xAxis->pixelToCoord(to.x())};
        const Range y{plot->yAxis->pixelToCoord(to.y()), plot->yAxis->pixelToCoord(from.y())};
        drag(plot, from, to);
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Bottom), x);
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Left), y);

        // Dragged back: the axes before the zoom.
        drag(plot, to, from);
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Bottom), Range(0, 100));
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Left), Range(0, 50));
    }

    // Axes the program set after a zoom are its own: a drag back leaves them.
    void aDragBackLeavesAxesSetSinceTheZoom() {
        QCustomPlot* plot = chart_->plot();
        const QPoint centre = plot->axisRect()->rect().center();
        drag(plot, centre - QPoint(60, 40), centre + QPoint(60, 40));
        chart_->setAxisRange(ChartPanel::Axis::Bottom, 10, 20);
        chart_->replotNow();
        const Range left = chart_->axisRange(ChartPanel::Axis::Left);
        drag(plot, centre + QPoint(60, 40), centre - QPoint(60, 40));
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Bottom), Range(10, 20));
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Left), left);
    }

    // Less than 3 pixels wide or high, its edges included: a click with a shaking hand, not a
    // rectangle.
    void aThinDragChangesNothing_data() {
        QTest::addColumn<QPoint>("extent");
        QTest::addRow("click") << QPoint(0, 0);
        QTest::addRow("wide and flat") << QPoint(120, 1);
        QTest::addRow("tall and narrow") << QPoint(1, 90);
    }
    void aThinDragChangesNothing() {
        QFETCH(QPoint, extent);
        QCustomPlot* plot = chart_->plot();
        const QPoint from = plot->axisRect()->rect().center() - QPoint(60, 45);
        drag(plot, from, from + extent);
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Bottom), Range(0, 100));
        QCOMPARE(chart_->axisRange(ChartPanel::Axis::Left), Range(0, 50));
    }

private:
    std::unique_ptr<ChartPanel> chart_;
};

QTEST_MAIN(TestMouseZoom)
#include "tst_mousezoom.moc"
