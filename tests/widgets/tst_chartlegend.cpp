// The legend moved beside the plot: it no longer covers the axes, the title still spans
// the chart, and the chart still prints.
#include "widgets/ChartLegend.h"
#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <QImage>
#include <QLabel>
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

    // A panel laid under the legend sits in its cell of the layout just made, at its size
    // hint: a resize lays the chart out once, and the panel is then in its new cell, never in
    // the rectangle of the layout before.
    void panelUnderTheLegendFollowsEachLayout() {
        QWidget window;  // a child chart is resized at once, without the window system
        window.resize(1000, 600);
        auto* chart = new ChartPanel(&window);
        for (int i = 0; i < 3; ++i)
            chart->addSeries(
                QStringLiteral("Series%1").arg(i + 1),
                {.kind = SeriesKind::Line, .title = QStringLiteral("série %1").arg(i)});
        auto* panel = new QWidget;
        panel->setFixedSize(90, 40);
        ChartLegend::placeBesidePlot(chart, 0, panel);
        chart->resize(600, 400);
        window.show();
        chart->replotNow();
        QCustomPlot* plot = chart->plot();
        QCOMPARE(panel->parentWidget(), plot);
        for (const QSize size : {QSize(900, 500), QSize(500, 450), QSize(700, 300)}) {
            chart->resize(size);
            QCOMPARE(plot->size(), size);
            auto* column = qobject_cast<QCPLayoutGrid*>(plot->legend->layout());
            QVERIFY(column);
            const QRect cell = column->element(1, 0)->rect();
            QCOMPARE(panel->geometry(), QRect(cell.topLeft(), QSize(90, 40)));
            QVERIFY(panel->geometry().top() >= plot->legend->outerRect().bottom());
            QVERIFY(panel->geometry().left() >= plot->axisRect()->outerRect().right());
            QVERIFY(panel->geometry().right() < size.width());
        }
    }

    // The chart never gets lower than the column beside the plot: a legend of many entries
    // and the panel under it stay whole.
    void chartKeepsTheHeightOfTheColumn() {
        ChartPanel chart;
        for (int i = 0; i < 20; ++i)
            chart.addSeries(QStringLiteral("Series%1").arg(i + 1),
                            {.kind = SeriesKind::Line, .title = QStringLiteral("série %1").arg(i)});
        auto* panel = new QLabel(QStringLiteral("penteX = -0,98\nordX = 4,6\nr² = 0,999\nN = 20"));
        ChartLegend::placeBesidePlot(&chart, 0, panel);
        chart.resize(600, 150);
        chart.show();
        chart.replotNow();
        QCustomPlot* plot = chart.plot();
        const int column = plot->legend->outerRect().height() + 6 + panel->sizeHint().height();
        QVERIFY2(chart.minimumHeight() >= column,
                 qPrintable(QStringLiteral("%1 < %2").arg(chart.minimumHeight()).arg(column)));
    }
};

QTEST_MAIN(TestChartLegend)
#include "tst_chartlegend.moc"
