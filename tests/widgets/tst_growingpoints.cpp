// The growing point series: a redraw adds only the points appended since the last one to
// its kept drawing, and the chart looks exactly as if every point had been drawn anew,
// also after a clear, a change of style, a change of axes or a resize.

#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/GrowingPointsPlot.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Chart {
    explicit Chart(int size = 300) {
        panel.resize(size, size);
        panel.setLegendVisible(false);
        panel.setAxisRange(ChartPanel::Axis::Bottom, 0, 21);
        panel.setAxisRange(ChartPanel::Axis::Left, 0, 21);
        red = panel.addSeries(
            "red",
            {.kind = SeriesKind::GrowingPoints, .title = "red", .color = Qt::red, .pointSize = 7});
        green = panel.addSeries("green", {.kind = SeriesKind::GrowingPoints,
                                          .title = "green",
                                          .color = QColor(0, 255, 128),
                                          .pointSize = 7});
        panel.show();
    }
    QImage picture() {
        panel.replotNow();
        return panel.plot()->grab().toImage();
    }
    const GrowingPointsPlot* plotOf(ChartSeries* s) const {
        return static_cast<const GrowingPointsPlot*>(s->plottable());
    }
    ChartPanel panel;
    ChartSeries* red = nullptr;
    ChartSeries* green = nullptr;
};

QVector<QPointF> cells(int from, int to, int n = 20) {
    QVector<QPointF> out;
    for (int i = from; i < to; ++i) out.append(QPointF(1 + i / n, 1 + i % n));
    return out;
}

}  // namespace

class TestGrowingPoints : public QObject {
    Q_OBJECT

private slots:
    // Points appended in steps, each step redrawn, look like all of them drawn at once; only
    // the new points of each step are drawn.
    void stepsLookLikeOneDrawing() {
        Chart stepwise;
        stepwise.red->addPoints(cells(0, 400));
        stepwise.picture();
        for (int step = 0; step < 8; ++step) {
            stepwise.green->addPoints(cells(step * 37, step * 37 + 23));
            stepwise.green->addXY(20, 20 - step);
            stepwise.picture();
            QCOMPARE(stepwise.plotOf(stepwise.green)->cachedCount(), stepwise.green->count());
        }
        QCOMPARE(stepwise.plotOf(stepwise.green)->fullRedraws(), 1);
        QCOMPARE(stepwise.plotOf(stepwise.red)->fullRedraws(), 1);

        Chart atOnce;
        atOnce.red->addPoints(cells(0, 400));
        atOnce.green->addPoints(stepwise.green->points());
        QCOMPARE(stepwise.picture(), atOnce.picture());
    }

    // What makes the kept drawing out of date: afterwards the chart looks as a fresh chart
    // drawn with the same points does.
    void keptDrawingRenewed_data() {
        QTest::addColumn<std::function<void(Chart&)>>("change");
        QTest::addRow("cleared, then as many other points")
            << std::function<void(Chart&)>([](Chart& c) {
                   c.green->clear();
                   c.green->addPoints(cells(200, 250));
               });
        QTest::addRow("point size")
            << std::function<void(Chart&)>([](Chart& c) { c.green->setPointSize(3); });
        QTest::addRow("colour") << std::function<void(Chart&)>(
            [](Chart& c) { c.green->setColor(Qt::blue); });
        QTest::addRow("axis range") << std::function<void(Chart&)>(
            [](Chart& c) { c.panel.setAxisRange(ChartPanel::Axis::Bottom, 0, 11); });
        QTest::addRow("resized") << std::function<void(Chart&)>(
            [](Chart& c) { c.panel.resize(240, 260); });
    }
    void keptDrawingRenewed() {
        QFETCH(std::function<void(Chart&)>, change);
        Chart changed;
        changed.green->addPoints(cells(0, 50));
        changed.picture();
        change(changed);
        QCoreApplication::processEvents();

        Chart fresh;
        fresh.panel.resize(changed.panel.size());
        fresh.panel.setAxisRange(ChartPanel::Axis::Bottom,
                                 changed.panel.axisRange(ChartPanel::Axis::Bottom).first,
                                 changed.panel.axisRange(ChartPanel::Axis::Bottom).second);
        fresh.green->setColor(changed.green->style().color);
        fresh.green->setPointSize(changed.green->style().pointSize);
        fresh.green->addPoints(changed.green->points());
        QCoreApplication::processEvents();
        QCOMPARE(changed.picture(), fresh.picture());
        QCOMPARE(changed.plotOf(changed.green)->fullRedraws(), 2);
    }

    // Prints and exports draw every point themselves and leave the screen's kept drawing.
    void exportDrawsEveryPoint() {
        Chart chart;
        chart.green->addPoints(cells(0, 120));
        chart.picture();
        QImage page(300, 300, QImage::Format_ARGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        chart.panel.render(&painter, page.rect());
        painter.end();
        int green = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                green += page.pixelColor(x, y) == QColor(0, 255, 128);
        QVERIFY(green > 120);
        QCOMPARE(chart.plotOf(chart.green)->fullRedraws(), 1);
        QCOMPARE(chart.plotOf(chart.green)->cachedCount(), 120);
    }

    // The kept drawing copies one drawn marker to each point: it must look like the markers
    // drawn one by one, as an export draws them, in place, size and colour.
    void keptMarkersAreTheDrawnOnes_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addRow("large") << 7;
        QTest::addRow("small") << 3;
    }
    void keptMarkersAreTheDrawnOnes() {
        QFETCH(int, pointSize);
        Chart chart;
        chart.green->setPointSize(pointSize);
        chart.green->addPoints(cells(0, 200));
        const QImage screen = chart.picture();
        const QImage exported =
            chart.panel.plot()->toPixmap(screen.width(), screen.height()).toImage();
        const auto isGreen = [](const QColor& c) {
            return c.green() > 200 && c.red() < 60 && c.blue() > 80;
        };
        for (const QPointF& point : chart.green->points()) {
            const QPointF at = chart.plotOf(chart.green)->coordsToPixels(point.x(), point.y());
            QVERIFY(isGreen(screen.pixelColor(at.toPoint())));
            QVERIFY(isGreen(exported.pixelColor(at.toPoint())));
        }
        // The same amount of green: on white, the red channel tells a pixel's coverage.
        double onScreen = 0, inExport = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixelColor(x, y).green() > 200)
                    onScreen += 255 - screen.pixelColor(x, y).red();
                if (exported.pixelColor(x, y).green() > 200)
                    inExport += 255 - exported.pixelColor(x, y).red();
            }
        }
        QVERIFY2(std::abs(onScreen - inExport) < inExport / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(onScreen).arg(inExport)));
    }
};

QTEST_MAIN(TestGrowingPoints)
#include "tst_growingpoints.moc"
