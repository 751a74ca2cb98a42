// Points drawn as single pixels: the marker of point clouds too dense for shapes.

#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QTest>

class TestPointDots : public QObject {
    Q_OBJECT

private slots:
    // A dot series draws each point as one pixel of its colour and nothing else: a grid of
    // points far apart gives as many red pixels as points, each lone.
    void eachPointIsOnePixelOfTheSeriesColour() {
        ChartPanel chart;
        chart.resize(400, 300);
        chart.setLegendVisible(false);
        chart.setAxisRange(ChartPanel::Axis::Bottom, 0, 11);
        chart.setAxisRange(ChartPanel::Axis::Left, 0, 11);
        ChartSeries* dots =
            chart.addSeries(QStringLiteral("Series4"), {.kind = SeriesKind::Points,
                                                        .title = QStringLiteral("Intervalles"),
                                                        .color = Qt::red,
                                                        .shape = PointShape::Dot,
                                                        .pointSize = 1});
        QCOMPARE(qobject_cast<QCPGraph*>(dots->plottable())->scatterStyle().shape(),
                 QCPScatterStyle::ssDot);
        QVector<QPointF> grid;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) grid.append(QPointF(x, y));
        dots->addPoints(grid);

        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter, image.rect());
        painter.end();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120) {
                    ++red;
                    for (const QPoint d : {QPoint(1, 0), QPoint(0, 1)}) {
                        const QColor n = image.pixelColor(QPoint(x, y) + d);
                        QVERIFY2(!(n.red() > 200 && n.green() < 120),
                                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    }
                }
            }
        QCOMPARE(red, 100);
    }
};

QTEST_MAIN(TestPointDots)
#include "tst_pointdots.moc"
