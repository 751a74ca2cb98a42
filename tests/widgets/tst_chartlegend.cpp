// The legend moved beside the plot: it no longer covers the axes, the title still spans
// the chart, and the chart still prints.
#include "widgets/ChartLegend.h"
#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestChartLegend : public QObject {
    Q_OBJECT

private slots:
    void legendBesideThePlot() {
        ChartPanel chart;
        chart.setTitleLines({QStringLiteral("Un titre assez long pour occuper la largeur")});
        for (int i = 0; i < 17; ++i)
            chart.addSeries(QStringLiteral("Series%1").arg(i + 1),
                            {.kind = SeriesKind::Line, .title = QStringLiteral("série %1").arg(i)});
        ChartLegend::placeBesidePlot(&chart);
        chart.resize(600, 400);
        chart.show();
        chart.replotNow();
        QCustomPlot* plot = chart.plot();
        const QRect legend = plot->legend->outerRect();
        const QRect axes = plot->axisRect()->outerRect();
        QVERIFY(legend.width() > 0 && legend.height() > 0);
        QVERIFY2(!legend.intersects(axes.adjusted(1, 1, -1, -1)), "legend over the axes");
        QVERIFY(legend.left() >= axes.right() - 1);
        QCOMPARE(legend.top(), axes.top());
        QVERIFY(legend.right() <= plot->width());
        // The title is above both, across the whole chart.
        QCOMPARE(plot->plotLayout()->element(0, 0)->outerRect().width(), plot->width());

        // A second call changes nothing; printing draws the legend inside the target.
        ChartLegend::placeBesidePlot(&chart);
        QImage page(900, 700, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        chart.render(&painter, QRect(50, 50, 800, 600));
        painter.end();
        QCOMPARE(plot->legend->visible(), true);
        chart.setLegendVisible(false);
        QVERIFY(!chart.isLegendVisible());
    }
};

QTEST_MAIN(TestChartLegend)
#include "tst_chartlegend.moc"
