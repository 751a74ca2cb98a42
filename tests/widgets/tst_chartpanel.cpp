#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

/** The chart facade as the windows use it: named series, titles, axes, rendering. */
class TestChartPanel : public QObject {
    Q_OBJECT

private slots:
    void seriesKeepTheirPointsAndAreFoundByName();
    void seriesLookFollowsTheirStyle();
    void titleLinesNameTheChart();
    void automaticAxesFollowTheDataAtEachReplot();
    void fixedAxisStaysPut();
    void axesNeverDegenerate_data();
    void axesNeverDegenerate();
    void renderDrawsIntoTheTargetRectangle();
};

namespace {

SeriesStyle style(SeriesKind kind, const QString& title, QColor color = Qt::red,
                  PointShape shape = PointShape::None) {
    SeriesStyle s;
    s.kind = kind;
    s.title = title;
    s.color = color;
    s.shape = shape;
    return s;
}

int dataSize(QCPAbstractPlottable* p) {
    if (auto* g = qobject_cast<QCPGraph*>(p)) return g->dataCount();
    if (auto* b = qobject_cast<QCPBars*>(p)) return b->dataCount();
    return -1;
}

}  // namespace

void TestChartPanel::seriesKeepTheirPointsAndAreFoundByName() {
    QWidget window;
    auto* chart = new ChartPanel(&window);
    ChartSeries* bars = chart->addSeries("Series1", style(SeriesKind::Bars, "Mesures"));
    ChartSeries* poisson = chart->addSeries("Series2", style(SeriesKind::Points, "Poisson"));

    QCOMPARE(window.findChild<ChartSeries*>("Series1"), bars);
    QCOMPARE(window.findChild<ChartSeries*>("Series2"), poisson);
    QCOMPARE(chart->series("Series2"), poisson);
    QVERIFY(chart->series("Series9") == nullptr);
    QCOMPARE(chart->allSeries(), (QList<ChartSeries*>{bars, poisson}));

    // Points keep the order they were added in, even when x goes back.
    bars->addXY(3, 10);
    bars->addXY(4, 25);
    bars->addXY(2, 5);
    QCOMPARE(bars->count(), 3);
    QCOMPARE(bars->points(), (QVector<QPointF>{{3, 10}, {4, 25}, {2, 5}}));
    QCOMPARE(dataSize(bars->plottable()), 3);

    poisson->addXY(1, 0.5);
    bars->clear();
    QCOMPARE(bars->count(), 0);
    QCOMPARE(dataSize(bars->plottable()), 0);
    QCOMPARE(poisson->count(), 1);
    chart->clearAll();
    QCOMPARE(poisson->count(), 0);
    QCOMPARE(dataSize(poisson->plottable()), 0);

    // The legend lists the series by their titles, in the order of creation.
    QCOMPARE(chart->plot()->legend->itemCount(), 2);
    poisson->setTitle("Loi de Poisson");
    QCOMPARE(poisson->title(), QStringLiteral("Loi de Poisson"));
    QCOMPARE(poisson->plottable()->name(), QStringLiteral("Loi de Poisson"));
    poisson->setVisible(false);
    QVERIFY(!poisson->isVisible());
}

void TestChartPanel::seriesLookFollowsTheirStyle() {
    ChartPanel chart;
    SeriesStyle hatched = style(SeriesKind::Bars, "Mesures");
    hatched.brush = Qt::HorPattern;
    auto* bars = qobject_cast<QCPBars*>(chart.addSeries("Series1", hatched)->plottable());
    QVERIFY(bars);
    QCOMPARE(bars->brush().style(), Qt::HorPattern);
    QCOMPARE(bars->brush().color(), QColor(Qt::red));
    QCOMPARE(bars->pen().color(), QColor(Qt::red));  // transparent outline: the fill colour
    QCOMPARE(bars->width(), 1.0);
    QVERIFY(bars->barsGroup() == nullptr);

    auto* area = qobject_cast<QCPGraph*>(
        chart.addSeries("Series5", style(SeriesKind::Area, "Mesures"))->plottable());
    QVERIFY(area);
    QCOMPARE(area->brush().style(), Qt::SolidPattern);
    QVERIFY(area->channelFillGraph() == nullptr);

    SeriesStyle diamonds = style(SeriesKind::Points, "Gauss", Qt::yellow, PointShape::Diamond);
    diamonds.outline = Qt::blue;
    diamonds.pointSize = 8;
    auto* gauss = qobject_cast<QCPGraph*>(chart.addSeries("Series3", diamonds)->plottable());
    QCOMPARE(gauss->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(gauss->scatterStyle().shape(), QCPScatterStyle::ssDiamond);
    QCOMPARE(gauss->scatterStyle().brush().color(), QColor(Qt::yellow));
    QCOMPARE(gauss->scatterStyle().pen().color(), QColor(Qt::blue));
    QCOMPARE(gauss->scatterStyle().size(), 8.0);

    SeriesStyle thick = style(SeriesKind::FastLine, "N(t)", Qt::blue);
    thick.penWidth = 2;
    auto* line = qobject_cast<QCPGraph*>(chart.addSeries("Series4", thick)->plottable());
    QCOMPARE(line->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(line->pen().width(), 2);
    QVERIFY(line->adaptiveSampling());
}

void TestChartPanel::titleLinesNameTheChart() {
    ChartPanel chart;
    const QStringList lines = {"Diagramme en batons des nombres de désintégrations par unité",
                               " de temps de comptage"};
    chart.setTitleLines(lines);
    QCOMPARE(chart.titleLines(), lines);
    QCOMPARE(chart.accessibleName(), lines[0]);
    auto* title = qobject_cast<QCPTextElement*>(chart.plot()->plotLayout()->element(0, 0));
    QVERIFY(title);
    QCOMPARE(title->text(), lines.join('\n'));

    QVERIFY(chart.setTitleLine(1, "Histogramme"));
    QCOMPARE(chart.accessibleName(), QStringLiteral("Histogramme"));
    QVERIFY(chart.setTitleLine(2, "des comptages"));
    QCOMPARE(title->text(), QStringLiteral("Histogramme\ndes comptages"));
    QVERIFY(!chart.setTitleLine(3, "x"));
    QVERIFY(!chart.setTitleLine(0, "x"));
    QCOMPARE(chart.titleLines().size(), 2);

    chart.setTitleLines({});
    QCOMPARE(chart.accessibleName(), QString());
    chart.setTitleLines({"Ln(N/N0)"});
    QCOMPARE(chart.accessibleName(), QStringLiteral("Ln(N/N0)"));
    chart.replotNow();  // the title element survives being taken out and put back
}

void TestChartPanel::automaticAxesFollowTheDataAtEachReplot() {
    ChartPanel chart;
    chart.resize(400, 300);
    ChartSeries* bars = chart.addSeries("Series1", style(SeriesKind::Bars, "Mesures"));
    QVERIFY(chart.isAxisAutomatic(ChartPanel::Axis::Bottom));
    QVERIFY(chart.isAxisAutomatic(ChartPanel::Axis::Left));
    for (int k = 10; k <= 20; ++k) bars->addXY(k, 100 + k);

    // addXY only queues the redraw: the range follows once events run.
    QTRY_VERIFY(chart.axisRange(ChartPanel::Axis::Left).second >= 120);
    auto [xmin, xmax] = chart.axisRange(ChartPanel::Axis::Bottom);
    QVERIFY(xmin <= 9.5 && xmin > 8);  // bars are one class wide
    QVERIFY(xmax >= 20.5 && xmax < 22);
    auto [ymin, ymax] = chart.axisRange(ChartPanel::Axis::Left);
    QCOMPARE(ymin, 0.0);  // bars stand on zero
    QVERIFY(ymax < 130);

    // Points that come later widen the range; clearing shrinks it back at the next replot.
    ChartSeries* points = chart.addSeries("Series2", style(SeriesKind::Points, "Poisson"));
    points->addXY(-5, -3);
    chart.replotNow();
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).first <= -5);
    QVERIFY(chart.axisRange(ChartPanel::Axis::Left).first <= -3);
    points->clear();
    chart.replotNow();
    QCOMPARE(chart.axisRange(ChartPanel::Axis::Left).first, 0.0);

    // A hidden series does not count.
    bars->setVisible(false);
    points->addXY(1000, 1);
    chart.replotNow();
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).first > 500);
}

void TestChartPanel::fixedAxisStaysPut() {
    ChartPanel chart;
    chart.setAxisRange(ChartPanel::Axis::Left, 0, 1000);
    QVERIFY(!chart.isAxisAutomatic(ChartPanel::Axis::Left));
    ChartSeries* s = chart.addSeries("Series1", style(SeriesKind::Line, "N(t)"));
    s->addXY(0, 5000);
    s->addXY(10, 7000);
    chart.replotNow();
    QCOMPARE(chart.axisRange(ChartPanel::Axis::Left), (std::pair<double, double>(0, 1000)));
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).second >= 10);

    chart.setAxisAutomatic(ChartPanel::Axis::Left);
    chart.replotNow();
    QVERIFY(chart.axisRange(ChartPanel::Axis::Left).second >= 7000);
}

void TestChartPanel::axesNeverDegenerate_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QVector<QPointF>>("points");

    QTest::addRow("linear, empty") << false << QVector<QPointF>{};
    QTest::addRow("linear, one point") << false << QVector<QPointF>{{3, 7}};
    QTest::addRow("linear, all zero") << false << QVector<QPointF>{{0, 0}, {0, 0}};
    QTest::addRow("log, empty") << true << QVector<QPointF>{};
    QTest::addRow("log, one point") << true << QVector<QPointF>{{2, 50}};
    QTest::addRow("log, only zero and negatives") << true << QVector<QPointF>{{0, 0}, {-1, -4}};
    QTest::addRow("log, mixed signs") << true << QVector<QPointF>{{-1, -4}, {1, 0.01}, {10, 1e5}};
}

void TestChartPanel::axesNeverDegenerate() {
    QFETCH(bool, logarithmic);
    QFETCH(QVector<QPointF>, points);
    ChartPanel chart;
    chart.resize(300, 200);
    chart.setAxisLogarithmic(ChartPanel::Axis::Left, logarithmic);
    chart.setAxisLogarithmic(ChartPanel::Axis::Bottom, logarithmic);
    chart.setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    if (logarithmic) QVERIFY(chart.plot()->yAxis->ticker().dynamicCast<QCPAxisTickerLog>());
    ChartSeries* s = chart.addSeries("Series1", style(SeriesKind::Points, "Mesures"));
    for (const QPointF& p : points) s->addXY(p.x(), p.y());
    chart.replotNow();

    for (auto axis : {ChartPanel::Axis::Bottom, ChartPanel::Axis::Left}) {
        auto [lo, hi] = chart.axisRange(axis);
        QVERIFY(std::isfinite(lo) && std::isfinite(hi));
        QVERIFY2(hi > lo, qPrintable(QString("%1..%2").arg(lo).arg(hi)));
        if (logarithmic) QVERIFY(lo > 0);
    }
    for (const QPointF& p : points) {
        if (logarithmic && p.y() <= 0) continue;
        auto [lo, hi] = chart.axisRange(ChartPanel::Axis::Left);
        QVERIFY(lo <= p.y() && p.y() <= hi);
    }
    // The image of such a chart must come out too.
    QImage image(300, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    chart.render(&painter, image.rect());
}

void TestChartPanel::renderDrawsIntoTheTargetRectangle() {
    ChartPanel chart;
    chart.resize(500, 400);
    chart.setTitleLines({"Diagramme", "en batons"});
    SeriesStyle hatched = style(SeriesKind::Bars, "Mesures", Qt::red);
    hatched.brush = Qt::HorPattern;
    ChartSeries* bars = chart.addSeries("Series1", hatched);
    for (int k = 0; k < 10; ++k) bars->addXY(k, 10 + (k % 4) * 5);

    // Rendering must not wait for the queued replot: it brings the axes up to date itself.
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QRect target(50, 60, 400, 300);
    {
        QPainter painter(&image);
        chart.render(&painter, target);
    }
    int white = 0, red = 0, outsideChanged = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!target.contains(x, y)) {
                outsideChanged += c != QColor(Qt::gray);
                continue;
            }
            white += c == QColor(Qt::white);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QCOMPARE(outsideChanged, 0);
    QVERIFY(white > target.width() * target.height() / 2);  // white background
    QVERIFY(red > 500);                                     // the bars' hatching and outline
}

QTEST_MAIN(TestChartPanel)
#include "tst_chartpanel.moc"
