/*
 * Drives a ChartPanel through its public calls, then looks at the QCustomPlot objects underneath,
 * so that the panel's own answers and what is really plotted are checked against each other. The
 * usual path is to build a chart, add series from a SeriesStyle, feed them points, replot, then
 * read axis ranges, plottables, geometry or pixels. The replot step matters: adding points only
 * queues a redraw, so a test either calls replotNow() or lets the event loop run before it reads
 * an automatic range. Tests that read pixels or positions also give the chart a known size and
 * show it first. No chart is shared between tests, so they can run alone or in any order.
 */
#include "widgets/ChartPanel.h"
#include "widgets/ReadableLogTicker.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

/** The chart facade as the windows use it: named series, titles, axes, rendering. */
class TestChartPanel : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs slots by name: one ending in _data is not a test itself, it fills the table for
    // the slot of the same name, which then runs once per row. Renaming one of a pair without the
    // other leaves QFETCH with no data.
    void seriesKeepTheirPointsAndAreFoundByName();
    void seriesLookFollowsTheirStyle();
    void seriesLookChangesAfterCreation();
    void manyPointsCostOneFillAndOneReplot_data();
    void manyPointsCostOneFillAndOneReplot();
    void errorBarIsAVerticalSegmentInTheSeriesColour();
    void barsLookAsQCustomPlotDrawsThem_data();
    void barsLookAsQCustomPlotDrawsThem();
    void titleLinesNameTheChart();
    void automaticAxesFollowTheDataAtEachReplot();
    void fixedAxisStaysPut();
    void axisEndsAreFixedOrAutomaticEachOnItsOwn_data();
    void axisEndsAreFixedOrAutomaticEachOnItsOwn();
    void axesNeverDegenerate_data();
    void axesNeverDegenerate();
    void minorTickCountsReachTheTicker_data();
    void minorTickCountsReachTheTicker();
    void hiddenAxisDrawsNothingAndTitlesShow();
    void cornerWidgetStaysInItsCornerOfTheAxes_data();
    void cornerWidgetStaysInItsCornerOfTheAxes();
    void renderDrawsIntoTheTargetRectangle();
    void wheelScrollsTheWindowUnlessTheChartZooms();
    void aCornerWidgetReplacedIsHidden();
    void clearForgetsThePointsALogAxisLeftOut();
};

namespace {

// Fills just the four fields passed and leaves the others at the defaults of SeriesStyle. Several
// tests rely on the default outline being transparent, which makes the outline follow the colour.
// A test that needs a hatch, an outline or a pen changes the returned copy before it calls
// addSeries(), since the look is read from there.
SeriesStyle style(SeriesKind kind, const QString& title, QColor color = Qt::red,
                  PointShape shape = PointShape::None) {
    SeriesStyle s;
    s.kind = kind;
    s.title = title;
    s.color = color;
    s.shape = shape;
    return s;
}

// Counts the points QCustomPlot holds, to be compared with the count the series itself reports. A
// null pointer or another kind of plottable gives -1, which matches no real count, so the
// comparison fails instead of the test crashing.
int dataSize(QCPAbstractPlottable* p) {
    if (auto* g = qobject_cast<QCPGraph*>(p)) return g->dataCount();
    if (auto* b = qobject_cast<QCPBars*>(p)) return b->dataCount();
    return -1;
}

}  // namespace

// The series are looked up from the parent window as well as from the chart: findChild() works
// because they are named QObjects somewhere below the window. The window owns the chart and
// deletes it at the end of the test.
void TestChartPanel::seriesKeepTheirPointsAndAreFoundByName() {
    QWidget window;
    auto* chart = new ChartPanel(&window);
    ChartSeries* bars = chart->addSeries("Series1", style(SeriesKind::Bars, "Mesures"));
    ChartSeries* poisson = chart->addSeries("Series2", style(SeriesKind::Points, "Poisson"));

    QCOMPARE(window.findChild<ChartSeries*>("Series1"), bars);
    QCOMPARE(window.findChild<ChartSeries*>("Series2"), poisson);
    QCOMPARE(chart->series("Series2"), poisson);
    // An unknown name gives null; the lookup does not create a series.
    QVERIFY(chart->series("Series9") == nullptr);
    QCOMPARE(chart->allSeries(), (QList<ChartSeries*>{bars, poisson}));

    // Points keep the order they were added in, even when x goes back.
    bars->addXY(3, 10);
    bars->addXY(4, 25);
    // The x goes back from 4 to 2 here. QCustomPlot sorts its data by x, so the order of adding
    // can be read from points() alone, not from the plottable.
    bars->addXY(2, 5);
    QCOMPARE(bars->count(), 3);
    QCOMPARE(bars->points(), (QVector<QPointF>{{3, 10}, {4, 25}, {2, 5}}));
    QCOMPARE(dataSize(bars->plottable()), 3);

    // With one point in the second series, clearing the first shows that clear() stays within its
    // own series. clearAll() then empties both but keeps the series objects, which are still used
    // below.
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
    // The legend takes its text from the plottable's name, so a title changed after creation has
    // to reach the plottable and not just be remembered by the series.
    poisson->setTitle("Loi de Poisson");
    QCOMPARE(poisson->title(), QStringLiteral("Loi de Poisson"));
    QCOMPARE(poisson->plottable()->name(), QStringLiteral("Loi de Poisson"));
    poisson->setVisible(false);
    QVERIFY(!poisson->isVisible());
}

// Follows one style of each look from the SeriesStyle to the pens, brushes and scatter styles of
// the plottable. The fourth series is left out of the legend, which is checked at the end by both
// the count and the entries.
void TestChartPanel::seriesLookFollowsTheirStyle() {
    ChartPanel chart;
    SeriesStyle hatched = style(SeriesKind::Bars, "Mesures");
    hatched.brush = Qt::HorPattern;
    auto* bars = qobject_cast<QCPBars*>(chart.addSeries("Series1", hatched)->plottable());
    QVERIFY(bars);
    QCOMPARE(bars->brush().style(), Qt::HorPattern);
    QCOMPARE(bars->brush().color(), QColor(Qt::red));
    QCOMPARE(bars->pen().color(), QColor(Qt::red));  // transparent outline: the fill colour
    // The automatic range test depends on this width: bars centred on 10 to 20 then cover 9.5 to
    // 20.5.
    QCOMPARE(bars->width(), 1.0);
    QVERIFY(bars->barsGroup() == nullptr);

    auto* area = qobject_cast<QCPGraph*>(
        chart.addSeries("Series5", style(SeriesKind::Area, "Mesures"))->plottable());
    QVERIFY(area);
    QCOMPARE(area->brush().style(), Qt::SolidPattern);
    // With no second graph to fill towards, QCustomPlot fills from the curve to the zero line,
    // which is what an area series needs.
    QVERIFY(area->channelFillGraph() == nullptr);

    SeriesStyle diamonds = style(SeriesKind::Points, "Gauss", Qt::yellow, PointShape::Diamond);
    diamonds.outline = Qt::blue;
    diamonds.pointSize = 8;
    auto* gauss = qobject_cast<QCPGraph*>(chart.addSeries("Series3", diamonds)->plottable());
    // Without a line the graph shows its scatter points alone. There the series colour goes to the
    // brush of the point and the outline to its pen, so the two are checked apart.
    QCOMPARE(gauss->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(gauss->scatterStyle().shape(), QCPScatterStyle::ssDiamond);
    QCOMPARE(gauss->scatterStyle().brush().color(), QColor(Qt::yellow));
    QCOMPARE(gauss->scatterStyle().pen().color(), QColor(Qt::blue));
    QCOMPARE(gauss->scatterStyle().size(), 8.0);

    SeriesStyle fitted = style(SeriesKind::FastLine, "Ajustement", Qt::green);
    fitted.penWidth = 2;
    fitted.penStyle = Qt::DashDotDotLine;
    fitted.inLegend = false;
    auto* line = qobject_cast<QCPGraph*>(chart.addSeries("Series6", fitted)->plottable());
    QCOMPARE(line->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(line->pen().width(), 2);
    QCOMPARE(line->pen().style(), Qt::DashDotDotLine);
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    QCOMPARE(line->scatterStyle().shape(), QCPScatterStyle::ssNone);
    // Drawn whole, every point, without antialiasing.
    QVERIFY(!line->adaptiveSampling());
    QVERIFY(!line->antialiased());

    // Only the series left out is missing from the legend.
    QCPLegend* legend = chart.plot()->legend;
    // Four series were added and one has inLegend false, so three entries remain.
    QCOMPARE(legend->itemCount(), 3);
    QVERIFY(legend->itemWithPlottable(line) == nullptr);
    for (QCPAbstractPlottable* shown :
         std::initializer_list<QCPAbstractPlottable*>{bars, area, gauss})
        QVERIFY(legend->itemWithPlottable(shown) != nullptr);
}

// Changes size, colour and outline one after the other and reads the whole look again after them.
// A setter that rebuilt the scatter style, brush or pen from defaults would lose the shape, the
// hatch or the dashes set earlier.
void TestChartPanel::seriesLookChangesAfterCreation() {
    ChartPanel chart;
    ChartSeries* nuclei = chart.addSeries(
        "Series1", style(SeriesKind::Points, "Noyaux", Qt::red, PointShape::Circle));
    auto* graph = qobject_cast<QCPGraph*>(nuclei->plottable());
    const QColor lime(0, 255, 128);
    nuclei->setPointSize(1);
    nuclei->setColor(lime);
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    QCOMPARE(graph->scatterStyle().size(), 1.0);
    QCOMPARE(graph->scatterStyle().brush().color(), lime);
    QCOMPARE(graph->scatterStyle().pen().color(),
             lime);  // a transparent outline follows the colour
    // Until now the outline was transparent and took the lime of the points. Once it has a colour
    // of its own, it must change alone and leave the brush lime.
    nuclei->setOutline(Qt::blue);
    QCOMPARE(graph->scatterStyle().pen().color(), QColor(Qt::blue));
    QCOMPARE(graph->scatterStyle().brush().color(), lime);  // each change keeps the others
    QCOMPARE(graph->scatterStyle().size(), 1.0);

    SeriesStyle hatched = style(SeriesKind::Bars, "Mesures");
    hatched.brush = Qt::HorPattern;
    ChartSeries* histogram = chart.addSeries("Series2", hatched);
    // A colour change on bars has to reach two places, the hatch and the outline, and must not
    // turn the hatch into a solid fill.
    histogram->setColor(Qt::blue);
    auto* bars = qobject_cast<QCPBars*>(histogram->plottable());
    QCOMPARE(bars->brush().color(), QColor(Qt::blue));
    QCOMPARE(bars->brush().style(), Qt::HorPattern);
    QCOMPARE(bars->pen().color(), QColor(Qt::blue));

    SeriesStyle dashed = style(SeriesKind::Line, "Lissage", Qt::black);
    dashed.penStyle = Qt::DashLine;
    ChartSeries* smoothing = chart.addSeries("Series3", dashed);
    smoothing->setColor(Qt::darkGreen);
    const QPen pen = qobject_cast<QCPGraph*>(smoothing->plottable())->pen();
    QCOMPARE(pen.color(), QColor(Qt::darkGreen));
    QCOMPARE(pen.style(), Qt::DashLine);
}

// The rows cover both ways the data is stored: fast line and points end in a QCPGraph, bars in a
// QCPBars. The kind travels as an int and is cast back in the test.
void TestChartPanel::manyPointsCostOneFillAndOneReplot_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addRow("fast line") << static_cast<int>(SeriesKind::FastLine) << 64000;
    QTest::addRow("points") << static_cast<int>(SeriesKind::Points) << 64000;
    QTest::addRow("bars") << static_cast<int>(SeriesKind::Bars) << 2000;
}

// Adds a large batch in a single addPoints() call and counts the replots that follow. The series
// and the plottable are then compared, because they keep the same points in different orders.
void TestChartPanel::manyPointsCostOneFillAndOneReplot() {
    QFETCH(int, kind);
    QFETCH(int, count);
    ChartPanel chart;
    chart.resize(400, 300);
    ChartSeries* s =
        chart.addSeries("Series4", style(static_cast<SeriesKind>(kind), "Intervalles"));
    s->addXY(count + 10, 1);  // a point beyond the others, added first
    QVector<QPointF> points;
    // The values are scattered between 0 and 999 but the same at each run: i = 1 gives 919, i = 2
    // gives 15838 % 1000 = 838. The largest product, 63999 * 7919, is about 507 million and still
    // fits in an int.
    for (int i = 0; i < count; ++i) points.append({double(i), double((i * 7919) % 1000)});
    QSignalSpy replots(chart.plot(), &QCustomPlot::afterReplot);
    // The addXY() above has queued a replot of its own. It is run and then forgotten here,
    // otherwise it could be counted along with the one caused by the batch.
    QCoreApplication::processEvents();
    replots.clear();

    s->addPoints(points);
    QCoreApplication::processEvents();
    QCOMPARE(replots.count(), 1);
    QCOMPARE(dataSize(s->plottable()), count + 1);
    // The series lists the points as added; the chart holds them sorted by x.
    QCOMPARE(s->count(), count + 1);
    QCOMPARE(s->points().first(), QPointF(count + 10, 1));
    QCOMPARE(s->points().last(), points.last());
    // The range has to reach the point added before the batch, 64010 for 64000 points, so the
    // batch must not replace what the series already held.
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).second >= count + 10);
    if (auto* graph = qobject_cast<QCPGraph*>(s->plottable())) {
        // For 64000 points, index 0 holds x = 0, index 63999 the last point of the batch and index
        // 64000 the point at 64010, although that one was added first.
        QCOMPARE(graph->data()->at(0)->key, 0.0);
        QCOMPARE(graph->data()->at(count - 1)->value, points.last().y());
        QCOMPARE(graph->data()->at(count)->key, double(count + 10));
    } else if (auto* bars = qobject_cast<QCPBars*>(s->plottable())) {
        QCOMPARE(bars->data()->at(0)->key, 0.0);
        QCOMPARE(bars->data()->at(count)->key, double(count + 10));
    }
}

// Checks an error bar first as data, then pixel by pixel on the drawn image. The legend is hidden
// and both axes are fixed, so that nothing covers the bar and its place does not depend on the
// data.
void TestChartPanel::errorBarIsAVerticalSegmentInTheSeriesColour() {
    ChartPanel chart;
    chart.resize(300, 240);
    chart.setLegendVisible(false);
    chart.setAxisRange(ChartPanel::Axis::Bottom, 0, 4);
    // The bar runs from -1.5 to -0.5 on an axis from -2 to 0, so it takes half the height and
    // leaves room above and below for the checks past its ends.
    chart.setAxisRange(ChartPanel::Axis::Left, -2, 0);
    const QColor yellow(255, 255, 0);
    SeriesStyle bar = style(SeriesKind::FastLine, "erreur 0.1", yellow);
    bar.penWidth = 3;
    ChartSeries* s = chart.addSeries("Series3", bar);
    // An error bar is three ordinary points at the same x: -1 - 0.5, -1 and -1 + 0.5. Joined by
    // the line of the series, they make the vertical segment.
    s->addErrorBar(2, -1, 0.5);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    QCOMPARE(s->points(), (QVector<QPointF>{{2, -1.5}, {2, -1}, {2, -0.5}}));
    auto* graph = qobject_cast<QCPGraph*>(s->plottable());
    QCOMPARE(graph->dataCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(graph->data()->at(i)->key, 2.0);
        QCOMPARE(graph->data()->at(i)->value, s->points()[i].y());  // same x: kept in order
    }

    // coordToPixel() answers for the current layout. The replot brings that layout up to date, and
    // the image is taken at the widget's own size, so a computed pixel is the same pixel in the
    // image.
    chart.replotNow();
    QCustomPlot* plot = chart.plot();
    const QImage image = plot->toPixmap(plot->width(), plot->height()).toImage();
    const int x = qRound(plot->xAxis->coordToPixel(2));
    // Pixel rows grow downwards, so the higher value, -0.5, has the smaller row.
    const int top = qRound(plot->yAxis->coordToPixel(-0.5));
    const int bottom = qRound(plot->yAxis->coordToPixel(-1.5));
    QVERIFY(bottom - top > 50);
    // The two end rows are left out because rounding may put them just off the segment. Between
    // them the colour must be exact in each row: a gap or a blended pixel fails.
    for (int y = top + 1; y < bottom; ++y)
        QVERIFY2(image.pixelColor(x, y) == yellow, qPrintable(QString("row %1").arg(y)));
    // The pen is 3 pixels wide, so 4 pixels away from an end or from the centre line is already
    // outside the segment.
    QVERIFY(image.pixelColor(x, top - 4) != yellow);
    QVERIFY(image.pixelColor(x, bottom + 4) != yellow);
    QVERIFY(image.pixelColor(x + 4, (top + bottom) / 2) != yellow);
}

// The last column packs the axis ranges into a QRectF given as x, y, width and height: (-1.3, 0,
// 43, 37.3) means x from -1.3 to 41.7 and y from 0 to 37.3. The first three rows show the bars
// whole, the last one cuts them on all four sides, x from 5.2 to 30.6 and y from 2.5 to 17.5.
void TestChartPanel::barsLookAsQCustomPlotDrawsThem_data() {
    QTest::addColumn<int>("brush");
    QTest::addColumn<QColor>("outline");
    QTest::addColumn<double>("shift");
    QTest::addColumn<QRectF>("axes");  // x from left to right, y from top to bottom

    QTest::addRow("hatched, outline of the fill's colour")
        << int(Qt::HorPattern) << QColor(Qt::red) << 0.0 << QRectF(-1.3, 0, 43, 37.3);
    QTest::addRow("solid, blue outline")
        << int(Qt::SolidPattern) << QColor(Qt::blue) << 0.0 << QRectF(-1.3, 0, 43, 37.3);
    QTest::addRow("negative values")
        << int(Qt::HorPattern) << QColor(Qt::red) << -12.0 << QRectF(-1.3, -13.1, 43, 36.8);
    QTest::addRow("cut by fixed axes")
        << int(Qt::DiagCrossPattern) << QColor(Qt::red) << 0.0 << QRectF(5.2, 2.5, 25.4, 15);
}

// Draws the same data twice, in two new charts: once as the chart panel does it and once with a
// plain QCPBars. The two images must be equal to the pixel, with no tolerance.
void TestChartPanel::barsLookAsQCustomPlotDrawsThem() {
    QFETCH(int, brush);
    QFETCH(QColor, outline);
    QFETCH(double, shift);
    QFETCH(QRectF, axes);
    // Odd sizes and ranges put the bar edges between pixels.
    const auto draw = [&](bool reference) {
        ChartPanel chart;
        chart.resize(523, 377);
        chart.show();
        chart.setLegendVisible(false);
        chart.setAxisRange(ChartPanel::Axis::Bottom, axes.left(), axes.right());
        chart.setAxisRange(ChartPanel::Axis::Left, axes.top(), axes.bottom());
        SeriesStyle look = style(SeriesKind::Bars, "Mesures");
        look.brush = static_cast<Qt::BrushStyle>(brush);
        look.outline = outline;
        ChartSeries* s = chart.addSeries("Series1", look);
        // Heights are uneven but repeatable: k = 1 gives 14 + 3 = 17. They stay between 0 and 34
        // before the shift; with the shift of -12 some bars go below zero and hang from it.
        for (int k = 0; k < 41; ++k) s->addXY(k, (k * 37) % 23 + (k % 5) * 3 + shift);
        if (reference) {
            // The same bars drawn by QCustomPlot itself, bar by bar.
            auto* chartBars = qobject_cast<QCPBars*>(s->plottable());
            // The constructor registers the new bars with the plot of their axes, which then owns
            // them, so they are not deleted here.
            auto* plain = new QCPBars(chart.plot()->xAxis, chart.plot()->yAxis);
            // Width, pen, brush and data are copied from the chart's own bars, so a difference
            // between the images can come from the drawing alone.
            plain->setWidthType(chartBars->widthType());
            plain->setWidth(chartBars->width());
            plain->setPen(chartBars->pen());
            plain->setBrush(chartBars->brush());
            plain->setAntialiased(false);
            plain->setAntialiasedFill(false);
            plain->data()->set(*chartBars->data());
            // Hidden, the chart's bars are not drawn under the reference ones. A hidden series no
            // longer counts for automatic ranges, but both axes are fixed above, so the two
            // drawings keep the same scale.
            chartBars->setVisible(false);
        }
        chart.replotNow();
        // QVERIFY cannot be used here, because on failure it returns without a value and this
        // lambda has to return an image. Without this check, two images of a plot at the wrong
        // size could still be equal.
        if (chart.plot()->size() != chart.size()) qFatal("the plot was not laid out");
        return chart.plot()->grab().toImage();
    };
    QCOMPARE(draw(false), draw(true));
}

// The title is tested as three things that must agree: the list of lines, the text element at the
// top of the plot layout and the accessible name, which here follows the first line.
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

    // Lines are numbered from 1. A number outside the existing lines, here 0 or 3 of two, returns
    // false and changes nothing, so this call cannot add a line.
    QVERIFY(chart.setTitleLine(1, "Histogramme"));
    QCOMPARE(chart.accessibleName(), QStringLiteral("Histogramme"));
    QVERIFY(chart.setTitleLine(2, "des comptages"));
    QCOMPARE(title->text(), QStringLiteral("Histogramme\ndes comptages"));
    QVERIFY(!chart.setTitleLine(3, "x"));
    QVERIFY(!chart.setTitleLine(0, "x"));
    QCOMPARE(chart.titleLines().size(), 2);

    chart.setTitleColor(Qt::blue);
    QCOMPARE(title->textColor(), QColor(Qt::blue));

    chart.setTitleLines({});
    QCOMPARE(chart.accessibleName(), QString());
    chart.setTitleLines({"Ln(N/N0)"});
    QCOMPARE(chart.accessibleName(), QStringLiteral("Ln(N/N0)"));
    chart.replotNow();  // the title element survives being taken out and put back
    // The element is fetched again from the layout instead of trusting the earlier pointer. The
    // blue set before the title was emptied must still be there.
    title = qobject_cast<QCPTextElement*>(chart.plot()->plotLayout()->element(0, 0));
    QVERIFY(title);
    QCOMPARE(title->textColor(), QColor(Qt::blue));
}

// Leaves both axes automatic and changes the data in turn by adding, clearing and hiding. After
// each replot the range must come from the visible points of that moment, not from the widest
// range seen so far.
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
    // Bars at 10 to 20 cover 9.5 to 20.5. The bounds accept a small margin around that but refuse
    // a range that cuts the outer bars in half.
    QVERIFY(xmin <= 9.5 && xmin > 8);  // bars are one class wide
    QVERIFY(xmax >= 20.5 && xmax < 22);
    auto [ymin, ymax] = chart.axisRange(ChartPanel::Axis::Left);
    QCOMPARE(ymin, 0.0);  // bars stand on zero
    QVERIFY(ymax < 130);

    // Points that come later widen the range; clearing shrinks it back at the next replot.
    ChartSeries* points = chart.addSeries("Series2", style(SeriesKind::Points, "Poisson"));
    // This one point lies below the bars on both axes, so it pulls both lower ends. Once it is
    // cleared, the left axis must return to the zero on which the bars stand.
    points->addXY(-5, -3);
    chart.replotNow();
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).first <= -5);
    QVERIFY(chart.axisRange(ChartPanel::Axis::Left).first <= -3);
    points->clear();
    chart.replotNow();
    QCOMPARE(chart.axisRange(ChartPanel::Axis::Left).first, 0.0);

    // A hidden series does not count.
    bars->setVisible(false);
    // The hidden bars at 10 to 20 would keep the lower end below 20. Above 500, the range can come
    // from the point at 1000 alone.
    points->addXY(1000, 1);
    chart.replotNow();
    QVERIFY(chart.axisRange(ChartPanel::Axis::Bottom).first > 500);
}

// A fixed range holds even when the whole data lies outside it, while the other axis goes on
// following the data. The second half frees the axis again, first both ends and then one.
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

    // One end set back to automatic follows the data; the other stays where it was fixed.
    chart.setAxisRange(ChartPanel::Axis::Left, -100, 1000);
    // An end is freed by passing nullopt. The axis does not count as automatic as long as its
    // other end is fixed.
    chart.setAxisMaximum(ChartPanel::Axis::Left, std::nullopt);
    QVERIFY(!chart.isAxisAutomatic(ChartPanel::Axis::Left));
    chart.replotNow();
    QCOMPARE(chart.plot()->yAxis->range().lower, -100.0);
    QVERIFY(chart.plot()->yAxis->range().upper >= 7000);
}

// Each row gives the two ends, the data and an interval for each resulting end. A fixed end has an
// interval of zero width, so it must be met exactly; an automatic one gets some room for its
// margin.
void TestChartPanel::axisEndsAreFixedOrAutomaticEachOnItsOwn_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QVariant>("min");  // invalid: automatic
    QTest::addColumn<QVariant>("max");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QPointF>("lowerWithin");  // the lower end lies in [x, y]
    QTest::addColumn<QPointF>("upperWithin");

    // A default QVariant is invalid, which is how a row says automatic. QVariant(0.0) is valid, so
    // a minimum fixed at zero stays distinct from no minimum.
    const QVariant automatic;
    QTest::addRow("fixed minimum, automatic maximum")
        << false << QVariant(0.0) << automatic << QVector<double>{69, 300, 1111} << QPointF(0, 0)
        << QPointF(1111, 1170);
    QTest::addRow("automatic minimum, fixed maximum")
        << false << automatic << QVariant(1.0) << QVector<double>{-3, -2.5, -1} << QPointF(-3.2, -3)
        << QPointF(1, 1);
    // The data ends at 10, below the fixed 100. An upper end that followed the data would turn the
    // axis over, so it must settle a little above 100 instead.
    QTest::addRow("data below a fixed minimum")
        << false << QVariant(100.0) << automatic << QVector<double>{0, 10} << QPointF(100, 100)
        << QPointF(101, 120);
    QTest::addRow("data above a fixed maximum")
        << false << automatic << QVariant(-5.0) << QVector<double>{0, 10} << QPointF(-20, -6)
        << QPointF(-5, -5);
    QTest::addRow("log, fixed minimum")
        << true << QVariant(1.0) << automatic << QVector<double>{5, 50, 500} << QPointF(1, 1)
        << QPointF(500, 600);
    // A logarithmic scale has no zero, so a minimum fixed at 0 cannot be honoured; the lower end
    // goes just under the smallest value, 5.
    QTest::addRow("log, a fixed minimum of zero is automatic")
        << true << QVariant(0.0) << automatic << QVector<double>{5, 50, 500} << QPointF(4, 5)
        << QPointF(500, 600);
    QTest::addRow("log, fixed 0 to 1000")
        << true << QVariant(0.0) << QVariant(1000.0) << QVector<double>{5, 500} << QPointF(4, 5)
        << QPointF(1000, 1000);
    // The data starts at 100, above the fixed 10. The lower end must then lie at 1 or less, which
    // keeps at least one decade in view.
    QTest::addRow("log, data above a fixed maximum")
        << true << automatic << QVariant(10.0) << QVector<double>{100, 1000} << QPointF(0.5, 1)
        << QPointF(10, 10);
}

void TestChartPanel::axisEndsAreFixedOrAutomaticEachOnItsOwn() {
    QFETCH(bool, logarithmic);
    QFETCH(QVariant, min);
    QFETCH(QVariant, max);
    QFETCH(QVector<double>, values);
    QFETCH(QPointF, lowerWithin);
    QFETCH(QPointF, upperWithin);
    ChartPanel chart;
    chart.resize(300, 200);
    chart.setAxisLogarithmic(ChartPanel::Axis::Left, logarithmic);
    if (min.isValid()) chart.setAxisMinimum(ChartPanel::Axis::Left, min.toDouble());
    if (max.isValid()) chart.setAxisMaximum(ChartPanel::Axis::Left, max.toDouble());
    // This reports what was asked, not what is drawn: a logarithmic axis with its minimum fixed at
    // 0 is not automatic, although its lower end then follows the data.
    QCOMPARE(chart.isAxisAutomatic(ChartPanel::Axis::Left), !min.isValid() && !max.isValid());
    ChartSeries* s = chart.addSeries("Series1", style(SeriesKind::Points, "Mesures"));
    for (int i = 0; i < values.size(); ++i) s->addXY(i, values[i]);
    chart.replotNow();

    const QCPRange r = chart.plot()->yAxis->range();
    const QString range = QString("%1..%2").arg(r.lower).arg(r.upper);
    QVERIFY2(lowerWithin.x() <= r.lower && r.lower <= lowerWithin.y(), qPrintable(range));
    QVERIFY2(upperWithin.x() <= r.upper && r.upper <= upperWithin.y(), qPrintable(range));
    QCOMPARE(chart.plot()->yAxis->scaleType(),
             logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
}

// These are data sets that offer no usable extent: none at all, a single point, equal points, or
// values a logarithmic scale cannot show. The mixed rows add drawable points to those that are
// not.
void TestChartPanel::axesNeverDegenerate_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<QVector<QPointF>>("points");

    QTest::addRow("linear, empty") << false << false << QVector<QPointF>{};
    QTest::addRow("linear, one point") << false << false << QVector<QPointF>{{3, 7}};
    QTest::addRow("linear, all zero") << false << false << QVector<QPointF>{{0, 0}, {0, 0}};
    QTest::addRow("log, empty") << true << false << QVector<QPointF>{};
    QTest::addRow("log, one point") << true << false << QVector<QPointF>{{2, 50}};
    QTest::addRow("log, only zero and negatives")
        << true << false << QVector<QPointF>{{0, 0}, {-1, -4}};
    QTest::addRow("log, mixed signs")
        << true << false << QVector<QPointF>{{-1, -4}, {1, 0.01}, {10, 1e5}};
    QTest::addRow("log, bars with empty classes")
        << true << true << QVector<QPointF>{{1, 0}, {2, 3}, {3, 40}, {4, 0}};
}

// Whatever the data, both axes must end up finite, with the upper end above the lower one, and
// wholly positive when logarithmic.
void TestChartPanel::axesNeverDegenerate() {
    QFETCH(bool, logarithmic);
    QFETCH(bool, bars);
    QFETCH(QVector<QPointF>, points);
    ChartPanel chart;
    chart.resize(300, 200);
    chart.setAxisLogarithmic(ChartPanel::Axis::Left, logarithmic);
    chart.setAxisLogarithmic(ChartPanel::Axis::Bottom, logarithmic);
    chart.setAxisMinorTicks(ChartPanel::Axis::Left, 4);
    // The dynamic cast gives null for another ticker, so this also checks that setting the minor
    // ticks after the scale did not replace the logarithmic ticker.
    if (logarithmic) QVERIFY(chart.plot()->yAxis->ticker().dynamicCast<ReadableLogTicker>());
    ChartSeries* s =
        chart.addSeries("Series1", style(bars ? SeriesKind::Bars : SeriesKind::Points, "Mesures"));
    for (const QPointF& p : points) s->addXY(p.x(), p.y());
    chart.replotNow();

    for (auto axis : {ChartPanel::Axis::Bottom, ChartPanel::Axis::Left}) {
        auto [lo, hi] = chart.axisRange(axis);
        QVERIFY(std::isfinite(lo) && std::isfinite(hi));
        QVERIFY2(hi > lo, qPrintable(QString("%1..%2").arg(lo).arg(hi)));
        if (logarithmic) QVERIFY(lo > 0);
    }
    for (const QPointF& p : points) {
        // A value of zero or less has no place on a logarithmic axis and cannot be asked to lie in
        // its range. The remaining points must all be inside.
        if (logarithmic && p.y() <= 0) continue;
        auto [lo, hi] = chart.axisRange(ChartPanel::Axis::Left);
        QVERIFY(lo <= p.y() && p.y() <= hi);
    }
    // The image of such a chart must come out too.
    QImage image(300, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    chart.render(&painter, image.rect());
}

void TestChartPanel::minorTickCountsReachTheTicker_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("count");
    QTest::addRow("linear, 4") << false << 4;
    QTest::addRow("linear, 9") << false << 9;
    QTest::addRow("linear, none") << false << 0;
    QTest::addRow("log, 8") << true << 8;
    QTest::addRow("log, 4") << true << 4;
}

// Asks the ticker itself for its ticks over the fixed range, so no replot is needed, and counts
// the minor ones between the first two major ones.
void TestChartPanel::minorTickCountsReachTheTicker() {
    QFETCH(bool, logarithmic);
    QFETCH(int, count);
    ChartPanel chart;
    chart.setAxisMinorTicks(ChartPanel::Axis::Left, count);
    chart.setAxisLogarithmic(ChartPanel::Axis::Left, logarithmic);  // keeps the count
    chart.setAxisRange(ChartPanel::Axis::Left, logarithmic ? 1 : 0, logarithmic ? 1000 : 10);
    QCPAxis* axis = chart.plot()->yAxis;
    // A count of zero switches the minor ticks off on the axis, so there is nothing left to count
    // and the test ends there.
    QCOMPARE(axis->subTicks(), count > 0);
    if (count == 0) return;
    QVector<double> ticks, subTicks;
    axis->ticker()->generate(axis->range(), QLocale::c(), 'g', 6, ticks, &subTicks, nullptr);
    QVERIFY(ticks.size() >= 2);
    // Both comparisons are strict, so a minor tick that falls on a major one is not counted.
    const auto between = std::count_if(subTicks.begin(), subTicks.end(),
                                       [&](double t) { return t > ticks[0] && t < ticks[1]; });
    QCOMPARE(int(between), count);
}

void TestChartPanel::hiddenAxisDrawsNothingAndTitlesShow() {
    ChartPanel chart;
    chart.setAxisVisible(ChartPanel::Axis::Bottom, false);
    QVERIFY(!chart.plot()->xAxis->visible());
    // The grid has a visibility flag of its own, so it is checked apart from the axis, both when
    // hiding and when showing again.
    QVERIFY(!chart.plot()->xAxis->grid()->visible());
    QVERIFY(chart.plot()->yAxis->visible());
    QVERIFY(chart.plot()->yAxis->grid()->visible());
    chart.setAxisVisible(ChartPanel::Axis::Bottom, true);
    QVERIFY(chart.plot()->xAxis->visible());
    QVERIFY(chart.plot()->xAxis->grid()->visible());

    chart.setAxisTitle(ChartPanel::Axis::Left, QStringLiteral("Ln(N/N0)"));
    QCOMPARE(chart.plot()->yAxis->label(), QStringLiteral("Ln(N/N0)"));
}

void TestChartPanel::cornerWidgetStaysInItsCornerOfTheAxes_data() {
    QTest::addColumn<int>("corner");
    QTest::addRow("top left") << int(Qt::TopLeftCorner);
    QTest::addRow("top right") << int(Qt::TopRightCorner);
    QTest::addRow("bottom left") << int(Qt::BottomLeftCorner);
    QTest::addRow("bottom right") << int(Qt::BottomRightCorner);
}

// Puts a small form in one corner of the axes and follows it through everything that moves the
// axes or changes its size: the first layout, a resize, a longer caption and a print at another
// size.
void TestChartPanel::cornerWidgetStaysInItsCornerOfTheAxes() {
    QFETCH(int, corner);
    const auto where = static_cast<Qt::Corner>(corner);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* chart = new ChartPanel(&window);
    layout->addWidget(chart);
    chart->setTitleLines({"Ln(histogramme des temps entre 2 désintégrations)"});
    chart->setLegendVisible(false);

    // Fit results as a window lays them: a label and its read-only field.
    auto* results = new QWidget;
    auto* grid = new QGridLayout(results);
    auto* label = new QLabel(QStringLiteral("penteX"), results);
    label->setObjectName("Label7");
    auto* field = new QLineEdit(results);
    field->setObjectName("Edit30");
    field->setReadOnly(true);
    grid->addWidget(label, 0, 0);
    grid->addWidget(field, 0, 1);
    // The form was made without a parent. After this call it lies below the chart, so the window
    // can still find its fields by name.
    chart->setCornerWidget(where, results);
    QCOMPARE(chart->cornerWidget(where), results);
    QCOMPARE(window.findChild<QLineEdit*>("Edit30"), field);
    QVERIFY(chart->isAncestorOf(field));

    const bool left = where == Qt::TopLeftCorner || where == Qt::BottomLeftCorner;
    const bool top = where == Qt::TopLeftCorner || where == Qt::TopRightCorner;
    QCustomPlot* plot = chart->plot();
    // Returns an empty string when the form is well placed, and otherwise its geometry, so a
    // failed comparison prints where it was. Well placed means visible, wholly inside the axes, at
    // its size hint and at most 10 pixels from the two edges of its corner.
    const auto misplacement = [&]() -> QString {
        const QRect area = plot->axisRect()->rect();
        // The axes are given in the coordinates of the plot, so the form's corner is mapped to the
        // plot before the two are compared.
        const QRect box(results->mapTo(plot, QPoint(0, 0)), results->size());
        const int dx = left ? box.left() - area.left() : area.right() - box.right();
        const int dy = top ? box.top() - area.top() : area.bottom() - box.bottom();
        if (results->isVisible() && area.contains(box) && dx <= 10 && dy <= 10 &&
            box.size() == results->sizeHint())
            return QString();
        return QString("box %1,%2 %3x%4 in axes %5,%6 %7x%8")
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height())
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height());
    };
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(misplacement(), QString());

    const QRect before = plot->axisRect()->rect();
    window.resize(900, 700);
    // Waits until the axes have really changed size. Without this, the old placement in the old
    // axes would pass the next check at once.
    QTRY_VERIFY(plot->axisRect()->rect().size() != before.size());
    QTRY_COMPARE(misplacement(), QString());

    // A longer caption widens the fields, which stay in their corner.
    const int width = results->width();
    label->setText(QStringLiteral("pente calculée par régression linéaire"));
    // The wait for a wider form has the same purpose: before the new caption is laid out, the
    // former geometry would still count as well placed.
    QTRY_VERIFY(results->width() > width);
    QTRY_COMPARE(misplacement(), QString());

    // Printing lays the plot out at the page's size; the fields stay where the screen has them.
    const QRect placed = results->geometry();
    QImage page(1500, 400, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        chart->render(&painter, page.rect());
    }
    // Lets any move queued by the rendering happen before the comparison. The checks that follow
    // do not retry, so the form must be in place now.
    QCoreApplication::processEvents();
    QCOMPARE(results->geometry(), placed);
    QCOMPARE(misplacement(), QString());
}

// Renders into part of a larger image, then counts pixels inside and outside the target. The grey
// fill makes a stray pixel outside visible, and white inside can come from the rendering alone.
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
            // The red count accepts shades near red instead of one exact colour, yet the grey fill
            // and the white background both fail it on green and blue.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QCOMPARE(outsideChanged, 0);
    // Half of the 400 by 300 target is 60000 pixels.
    QVERIFY(white > target.width() * target.height() / 2);  // white background
    QVERIFY(red > 500);                                     // the bars' hatching and outline
}

// The wheel over a chart that does not zoom is left to the window (an ignored wheel event
// goes on to the parents, so a window taller than the screen scrolls under its charts);
// a chart that zooms with the wheel keeps it.
void TestChartPanel::wheelScrollsTheWindowUnlessTheChartZooms() {
    ChartPanel chart;
    chart.resize(300, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Sends one wheel notch downwards to the centre of the plot and tells whether it was taken.
    // sendEvent() returns after the event is handled, so the accepted flag can be read straight
    // away.
    const auto turn = [&] {
        const QPointF at = chart.plot()->rect().center();
        QWheelEvent wheel(at, chart.plot()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chart.plot(), &wheel);
        return wheel.isAccepted();
    };
    QVERIFY(!turn());
    // Zooming is switched on at the plot itself, without telling the panel, so the panel has to
    // look at the plot's setting when the wheel turns.
    chart.plot()->setInteraction(QCP::iRangeZoom, true);
    QVERIFY(turn());
}

// A corner given another widget hides the one it held, which would lie under the new one.
void TestChartPanel::aCornerWidgetReplacedIsHidden() {
    ChartPanel chart;
    chart.resize(400, 300);
    auto* first = new QLabel(QStringLiteral("penteX"));
    auto* second = new QLabel(QStringLiteral("penteY"));
    chart.setCornerWidget(Qt::TopRightCorner, first);
    // The chart is shown before the first check because a widget in a hidden window is not
    // visible, whatever its corner.
    chart.show();
    QVERIFY(first->isVisible());
    chart.setCornerWidget(Qt::TopRightCorner, second);
    QCOMPARE(chart.cornerWidget(Qt::TopRightCorner), second);
    // The replaced widget is still read here, so the replacement may hide it but must not delete
    // it on the spot.
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
}

// The points a logarithmic axis cannot draw go with the others at a clear: the next run's
// export holds its own points only.
void TestChartPanel::clearForgetsThePointsALogAxisLeftOut() {
    ChartPanel chart;
    chart.setAxisLogarithmic(ChartPanel::Axis::Left, true);
    ChartSeries* s = chart.addSeries("Series1", style(SeriesKind::Points, "N"));
    s->addXY(1, 100);
    // Zeros come in through both addXY() and addPoints(), since either way may leave points out.
    // allPoints() must give them back among the others, in the order they were added.
    s->addXY(2, 0);
    s->addPoints({{3, 0}, {4, 10}});
    QCOMPARE(s->allPoints(), (QVector<QPointF>{{1, 100}, {2, 0}, {3, 0}, {4, 10}}));
    s->clear();
    QCOMPARE(s->allPoints(), QVector<QPointF>{});
    // After the clear, one new point must stand alone; a zero kept from before would show up
    // beside it.
    s->addXY(1, 50);
    QCOMPARE(s->allPoints(), (QVector<QPointF>{{1, 50}}));
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included after it
// because a class with Q_OBJECT defined in a source file needs its generated code in the same
// file.
QTEST_MAIN(TestChartPanel)
#include "tst_chartpanel.moc"
