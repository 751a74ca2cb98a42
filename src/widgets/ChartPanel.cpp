#include "widgets/ChartPanel.h"

#include "widgets/DotGraph.h"
#include "widgets/GrowingPointsPlot.h"
#include "widgets/ReadableLogTicker.h"

#include <qcustomplot.h>

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QRegion>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

/** Linear ticker with a fixed number of minor ticks between major ticks (-1: QCustomPlot's choice).
 */
class MinorCountTicker : public QCPAxisTicker {
public:
    explicit MinorCountTicker(int minorCount) : minorCount_(minorCount) {}

protected:
    int getSubTickCount(double tickStep) override {
        return minorCount_ >= 0 ? minorCount_ : QCPAxisTicker::getSubTickCount(tickStep);
    }

private:
    int minorCount_;
};

/** Remembered per axis so that switching between linear and log keeps the minor tick count. */
const char* const kMinorProperty = "tavrelMinorTicks";

int minorCount(const QCPAxis* axis) {
    const QVariant v = axis->property(kMinorProperty);
    return v.isValid() ? v.toInt() : -1;
}

void installTicker(QCPAxis* axis) {
    const int minor = minorCount(axis);
    if (axis->scaleType() == QCPAxis::stLogarithmic) {
        // Distinct, round values at any range: 1, 2, 5 × 10ⁿ, or an even step within a decade.
        axis->setTicker(QSharedPointer<ReadableLogTicker>::create(minor));
    } else {
        axis->setTicker(QSharedPointer<MinorCountTicker>::create(minor));
        axis->setNumberFormat("g");
        axis->setNumberPrecision(6);
    }
    axis->setSubTicks(minor != 0);
}

/**
 * The range an automatic axis takes for data spanning [lo, hi] (found == false: no data).
 * A little room is left around the data so that markers on the extremes stay whole; an
 * empty or single-valued range is widened so that the axis never degenerates.
 */
QCPRange automaticRange(bool found, QCPRange data, bool logarithmic, bool keepZero) {
    if (logarithmic) {
        if (!found || data.lower <= 0) return QCPRange(1, 10);
        if (data.upper / data.lower < 1.000001) return QCPRange(data.lower / 10, data.upper * 10);
        const double f = std::pow(data.upper / data.lower, 0.03);
        return QCPRange(data.lower / f, data.upper * f);
    }
    if (!found) return QCPRange(0, 1);
    double span = data.upper - data.lower;
    if (span <= std::abs(data.upper) * 1e-12 || span == 0) {
        const double half = data.upper == 0 ? 1.0 : std::abs(data.upper) * 0.1;
        return QCPRange(data.lower - half, data.upper + half);
    }
    const double pad = span * 0.03;
    double lower = data.lower - pad;
    // Bars and filled areas stand on zero: do not let the padding push the axis below it.
    if (keepZero && data.lower >= 0 && lower < 0) lower = 0;
    return QCPRange(lower, data.upper + pad);
}

/**
 * The automatic range with the axis' fixed ends put in. When the data lie beyond a fixed end,
 * the automatic range's extent is kept from that end, so that the axis never turns over.
 */
QCPRange withFixedEnds(QCPRange automatic, std::optional<double> min, std::optional<double> max,
                       bool logarithmic) {
    QCPRange r = automatic;
    if (min) r.lower = *min;
    if (max) r.upper = *max;
    if (r.upper > r.lower) return r;
    const double ratio = automatic.upper / automatic.lower;
    if (min)
        r.upper = logarithmic ? *min * ratio : *min + automatic.size();
    else
        r.lower = logarithmic ? *max / ratio : *max - automatic.size();
    return r;
}

/** The pixels whose centres lie inside a rectangle: what an aliased fill of it covers. */
QRect pixelsInside(const QRectF& r) {
    const auto edge = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
    return QRect(QPoint(edge(r.left()), edge(r.top())),
                 QPoint(edge(r.right()) - 1, edge(r.bottom()) - 1));
}

/** The union of rectangles, merged pairwise so that a thousand bars stay cheap. */
QRegion unionOf(const QVector<QRect>& rects) {
    std::vector<QRegion> level(rects.begin(), rects.end());
    while (level.size() > 1) {
        std::vector<QRegion> next;
        next.reserve(level.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2)
            next.push_back(level[i] | level[i + 1]);
        if (level.size() % 2) next.push_back(level.back());
        level.swap(next);
    }
    return level.empty() ? QRegion() : level.front();
}

/**
 * Bars drawn as one fill of all of them, then their outlines. QCustomPlot fills bar by bar,
 * and Qt spreads each fill of a patterned brush taller than about a hundred rows over its
 * drawing threads: waking them once per bar was most of the cost of a real-time redraw.
 * The pixels are those of the bar-by-bar drawing; scaled painters (printing, high-density
 * screens) keep QCustomPlot's own drawing, whose edges fall between device pixels.
 */
class HistogramBars : public QCPBars {
public:
    using QCPBars::QCPBars;

protected:
    void draw(QCPPainter* painter) override {
        if (mDataContainer->isEmpty()) return;
        if (antialiasedFill() || painter->deviceTransform().type() > QTransform::TxTranslate) {
            QCPBars::draw(painter);
            return;
        }
        QCPBarsDataContainer::const_iterator begin, end;
        getVisibleDataBounds(begin, end);
        QVector<QRectF> bars;
        QVector<QRect> filled;
        bars.reserve(end - begin);
        filled.reserve(end - begin);
        for (auto it = begin; it != end; ++it) {
            bars.append(getBarRect(it->key, it->value));
            filled.append(pixelsInside(bars.back()));
        }
        applyDefaultAntialiasingHint(painter);
        if (mBrush.style() != Qt::NoBrush) {
            const QRegion region = unionOf(filled);
            painter->save();
            painter->setClipRegion(region, Qt::IntersectClip);
            painter->fillRect(region.boundingRect(), mBrush);
            painter->restore();
        }
        if (mPen.style() != Qt::NoPen) {
            painter->setPen(mPen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRects(bars);
        }
    }
};

/**
 * A graph whose wide solid line is drawn as separate segments, in one call. Qt strokes a
 * polyline wider than a pixel as a single outline, and the self-overlaps of a jagged
 * curve of 64000 points made that cost seconds; segments cost tens of milliseconds and,
 * aliased, look the same. Thin lines (QCustomPlot draws them cosmetic) and dashed ones,
 * whose pattern must run on from segment to segment, keep the polyline.
 */
class FastLineGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override {
        const QPen& pen = painter->pen();
        if (pen.style() != Qt::SolidLine || pen.widthF() <= 1.0) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        if (pen.color().alpha() == 0) return;
        const auto valid = [](const QPointF& p) {
            return std::isfinite(p.x()) && std::isfinite(p.y());
        };
        QVector<QLineF> segments;
        segments.reserve(lines.size());
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (valid(lines[i - 1]) && valid(lines[i]))
                segments.append(QLineF(lines[i - 1], lines[i]));
        applyDefaultAntialiasingHint(painter);
        painter->drawLines(segments);
    }
};

}  // namespace

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) { buildPlot(); }

void ChartPanel::buildPlot() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plot_ = new QCustomPlot(this);
    plot_->setObjectName(QStringLiteral("plot"));
    layout->addWidget(plot_);

    plot_->setBackground(Qt::white);
    plot_->axisRect()->setBackground(Qt::white);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setAntialiasedElements(QCP::aeScatters | QCP::aeLegend | QCP::aeLegendItems);
    // Nothing is drawn on the overlay layer (no selection rectangle without interactions):
    // keeping it in the main paint buffer saves clearing and compositing a second
    // window-sized buffer at every replot. The plot paints its whole rectangle (white
    // background), so Qt need not paint the widgets beneath it first.
    plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    plot_->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setProperty(kMinorProperty, -1);
        installTicker(axis);
    }
    plot_->xAxis->setRange(0, 1);
    plot_->yAxis->setRange(0, 1);

    // Plain legend: thin grey frame, the chart's own font, no bold.
    plot_->legend->setVisible(true);
    plot_->legend->setBrush(QBrush(Qt::white));
    plot_->legend->setBorderPen(QPen(QColor(160, 160, 160)));
    plot_->legend->setFont(font());
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    connect(plot_, &QCustomPlot::beforeReplot, this, &ChartPanel::updateAxisRanges);
    connect(plot_, &QCustomPlot::afterLayout, this, &ChartPanel::placeCornerWidgets);
    connect(plot_, &QCustomPlot::afterLayout, this, &ChartPanel::squarePlotArea);
    plot_->installEventFilter(this);
    // QCustomPlot keeps every mouse event to itself; the wheel it does not use must reach
    // the window (see eventFilter), and it accepts all the others anyway.
    plot_->setAttribute(Qt::WA_NoMousePropagation, false);
}

void ChartPanel::applyFont() {
    // QCustomPlot copies its widget's font into each element once, when it is made: the
    // chart's text follows the chart's font (the program's zoom) only when given it again.
    const QFont f = font();
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setTickLabelFont(f);
        axis->setLabelFont(f);
    }
    plot_->legend->setFont(f);
    for (int i = 0; i < plot_->legend->itemCount(); ++i)
        if (QCPAbstractLegendItem* item = plot_->legend->item(i)) item->setFont(f);
    if (title_) {
        QFont bold = f;
        bold.setBold(true);
        title_->setFont(bold);
    }
    queueReplot();
}

void ChartPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) applyFont();
    if (event->type() == QEvent::LocaleChange) {
        // The tick labels write their decimals as the window does; QCustomPlot keeps a
        // locale of its own (without group separators), so it does not follow by itself.
        QLocale numbers = locale();
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        plot_->setLocale(numbers);
        queueReplot();
    }
}

void ChartPanel::setTitleLines(const QStringList& lines) {
    titleLines_ = lines;
    const bool wanted = !lines.isEmpty();
    if (wanted && !title_) {
        plot_->plotLayout()->insertRow(0);
        QFont f = font();
        f.setBold(true);
        title_ = new QCPTextElement(plot_, QString(), f);
        title_->setTextColor(titleColor_);
        plot_->plotLayout()->addElement(0, 0, title_);
    } else if (!wanted && title_) {
        plot_->plotLayout()->remove(title_);  // deletes the element
        plot_->plotLayout()->simplify();
        title_ = nullptr;
    }
    if (title_) title_->setText(lines.join(QLatin1Char('\n')));
    setAccessibleName(lines.value(0));
    queueReplot();
}

bool ChartPanel::setTitleLine(int n, const QString& text) {
    if (n < 1 || n > titleLines_.size()) return false;
    QStringList lines = titleLines_;
    lines[n - 1] = text;
    setTitleLines(lines);
    return true;
}

void ChartPanel::setTitleColor(const QColor& color) {
    titleColor_ = color;
    if (title_) title_->setTextColor(color);
    queueReplot();
}

void ChartPanel::setLegendVisible(bool visible) {
    plot_->legend->setVisible(visible);
    queueReplot();
}

bool ChartPanel::isLegendVisible() const { return plot_->legend->visible(); }

static QCPAxis* axisOf(QCustomPlot* plot, ChartPanel::Axis axis) {
    return axis == ChartPanel::Axis::Bottom ? plot->xAxis : plot->yAxis;
}

void ChartPanel::setAxisRange(Axis axis, double min, double max) {
    limits(axis) = {min, max};
    updateAxisRange(axis);
    queueReplot();
}

void ChartPanel::setAxisAutomatic(Axis axis) {
    limits(axis) = {};
    queueReplot();
}

void ChartPanel::setAxisMinimum(Axis axis, std::optional<double> min) {
    limits(axis).min = min;
    updateAxisRange(axis);
    queueReplot();
}

void ChartPanel::setAxisMaximum(Axis axis, std::optional<double> max) {
    limits(axis).max = max;
    updateAxisRange(axis);
    queueReplot();
}

bool ChartPanel::isAxisAutomatic(Axis axis) const { return !limits(axis).min && !limits(axis).max; }

void ChartPanel::setAxisLogarithmic(Axis axis, bool logarithmic) {
    QCPAxis* a = axisOf(plot_, axis);
    const QCPAxis::ScaleType type = logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear;
    const bool changed = a->scaleType() != type;
    a->setScaleType(type);
    installTicker(a);
    if (changed)
        for (ChartSeries* s : series_) s->redrawPoints();
    updateAxisRange(axis);
    queueReplot();
}

void ChartPanel::setAxisMinorTicks(Axis axis, int count) {
    QCPAxis* a = axisOf(plot_, axis);
    a->setProperty(kMinorProperty, std::max(0, count));
    installTicker(a);
    queueReplot();
}

void ChartPanel::setAxisVisible(Axis axis, bool visible) {
    QCPAxis* a = axisOf(plot_, axis);
    a->setVisible(visible);
    a->grid()->setVisible(visible);
    queueReplot();
}

void ChartPanel::setAxisTitle(Axis axis, const QString& title) {
    axisOf(plot_, axis)->setLabel(title);
    queueReplot();
}

QString ChartPanel::axisTitle(Axis axis) const { return axisOf(plot_, axis)->label(); }

std::pair<double, double> ChartPanel::axisRange(Axis axis) const {
    const QCPRange r = axisOf(plot_, axis)->range();
    return {r.lower, r.upper};
}

ChartSeries* ChartPanel::addSeries(const QString& name, const SeriesStyle& style) {
    QCPAbstractPlottable* plottable = nullptr;
    GrowingPointsPlot* growing = nullptr;
    if (style.kind == SeriesKind::Bars) {
        auto* bars = new HistogramBars(plot_->xAxis, plot_->yAxis);
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(1.0);  // one bar per class, touching its neighbours
        plottable = bars;
    } else if (style.kind == SeriesKind::GrowingPoints) {
        growing = new GrowingPointsPlot(plot_->xAxis, plot_->yAxis);
        plottable = growing;
    } else {
        // A fast line is drawn whole and aliased: adaptive sampling would thin 64000 points
        // to a few per pixel column, and antialiasing a line that long costs far more than
        // it shows.
        const bool fast = style.kind == SeriesKind::FastLine;
        QCPGraph* graph = nullptr;
        if (fast)
            graph = new FastLineGraph(plot_->xAxis, plot_->yAxis);
        else if (style.shape == PointShape::Dot)
            graph = new DotGraph(plot_->xAxis, plot_->yAxis);
        else
            graph = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        graph->setLineStyle(style.kind == SeriesKind::Points ? QCPGraph::lsNone : QCPGraph::lsLine);
        if (fast) graph->setAdaptiveSampling(false);
        if (fast) graph->setAntialiased(false);
        plottable = graph;
    }
    if (style.kind == SeriesKind::Bars || style.kind == SeriesKind::Area) {
        // Histograms are axis-aligned steps: antialiasing adds nothing to them, while an
        // antialiased fill of a jagged outline of a thousand classes costs a few hundred
        // milliseconds per replot.
        plottable->setAntialiased(false);
        plottable->setAntialiasedFill(false);
    }
    plottable->setName(style.title);
    if (!style.inLegend) plottable->removeFromLegend();
    auto* s = new ChartSeries(this, name, style, plottable);
    if (growing) growing->setSeries(s);
    series_.append(s);
    queueReplot();
    return s;
}

ChartSeries* ChartPanel::series(const QString& name) const {
    for (ChartSeries* s : series_)
        if (s->objectName() == name) return s;
    return nullptr;
}

void ChartPanel::setCornerWidget(Qt::Corner corner, QWidget* widget) {
    QPointer<QWidget>& slot = corners_[corner];
    if (slot == widget) return;
    if (slot) slot->hide();
    slot = widget;
    if (!widget) return;
    // A child of the plot is drawn over it and still found from the window by its name.
    if (widget->parentWidget() != plot_) widget->setParent(plot_);
    placeCornerWidgets();
    widget->show();
}

QWidget* ChartPanel::cornerWidget(Qt::Corner corner) const { return corners_[corner]; }

void ChartPanel::placeCornerWidgets() {
    constexpr int kMargin = 6;
    const QRect area = plot_->axisRect()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    for (int corner = 0; corner < 4; ++corner) {
        QWidget* widget = corners_[corner];
        if (!widget) continue;
        const QSize size = widget->sizeHint().boundedTo(area.size()).expandedTo(QSize(0, 0));
        const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
        const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
        const QPoint at(left ? area.left() : area.right() + 1 - size.width(),
                        top ? area.top() : area.bottom() + 1 - size.height());
        widget->setGeometry(QRect(at, size));
    }
}

bool ChartPanel::eventFilter(QObject* watched, QEvent* event) {
    // A corner widget whose size hint changed (a caption set, fields shown) asks its parent,
    // the plot, for a new layout.
    if (watched == plot_ && event->type() == QEvent::LayoutRequest) placeCornerWidgets();
    // Before the plot lays itself out for its new size.
    if (watched == plot_ && event->type() == QEvent::Resize) squarePlotArea();
    // The plot starts a selection rectangle (the mouse zoom) on any button: a right click
    // opening a menu must not leave one pending, which the next release would take as a drag.
    if (watched == plot_ && event->type() == QEvent::ContextMenu && plot_->selectionRect() &&
        plot_->selectionRect()->isActive())
        plot_->selectionRect()->cancel();
    // The plot takes every wheel turn, zooming or not. A chart that does not zoom with the
    // wheel hands it on, so that a window taller than the screen scrolls under the chart too.
    if (watched == plot_ && event->type() == QEvent::Wheel &&
        !plot_->interactions().testFlag(QCP::iRangeZoom)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChartPanel::setSquarePlotArea(bool square) {
    square_ = square;
    if (!square) plot_->axisRect()->setAutoMargins(QCP::msAll);
    squarePlotArea();
    queueReplot();
}

void ChartPanel::squarePlotArea() {
    if (!square_) return;
    // The room the axes have: the plot less the title above them
    constexpr int kEdge = 4;
    // (and the layout's spacing between the title's row and the axes' row).
    const int titleHeight =
        title_ ? title_->outerRect().height() + plot_->plotLayout()->rowSpacing() : 0;
    const int w = plot_->width() - 2 * kEdge;
    const int h = plot_->height() - titleHeight - 2 * kEdge;
    if (w <= 0 || h <= 0) return;
    const int side = std::min(w, h);
    const int left = kEdge + (w - side) / 2;
    const int top = kEdge + (h - side) / 2;
    QCPAxisRect* axes = plot_->axisRect();
    const QMargins margins(left, top, plot_->width() - left - side,
                           plot_->height() - titleHeight - top - side);
    if (axes->autoMargins() == QCP::msNone && axes->margins() == margins) return;
    axes->setAutoMargins(QCP::msNone);
    axes->setMargins(margins);
    queueReplot();  // the title's height is known after a layout: one more pass
}

void ChartPanel::clearAll() {
    for (ChartSeries* s : series_) s->clear();
    queueReplot();
}

void ChartPanel::queueReplot() { plot_->replot(QCustomPlot::rpQueuedReplot); }

void ChartPanel::replotNow() { plot_->replot(QCustomPlot::rpImmediateRefresh); }

void ChartPanel::updateAxisRanges() {
    for (Axis axis : {Axis::Bottom, Axis::Left}) updateAxisRange(axis);
}

void ChartPanel::updateAxisRange(Axis axis) {
    QCPAxis* a = axisOf(plot_, axis);
    const bool log = a->scaleType() == QCPAxis::stLogarithmic;
    AxisLimits fixed = limits(axis);
    if (log) {
        if (fixed.min && *fixed.min <= 0) fixed.min.reset();
        if (fixed.max && *fixed.max <= 0) fixed.max.reset();
    }
    if (fixed.min && fixed.max) {
        a->setRange(*fixed.min, *fixed.max);
        return;
    }
    const QCP::SignDomain domain = log ? QCP::sdPositive : QCP::sdBoth;
    bool any = false;
    bool keepZero = false;
    QCPRange total;
    for (ChartSeries* s : series_) {
        QCPAbstractPlottable* p = s->plottable();
        if (!p->visible() || s->count() == 0) continue;
        bool found = false;
        QCPRange r;
        if (auto* bars = qobject_cast<QCPBars*>(p); bars && axis == Axis::Bottom) {
            // QCPBars widens its key range through pixel coordinates, which are wrong
            // before the first layout (a chart printed without ever being shown).
            const QCPRange keys = bars->data()->keyRange(found, domain);
            r = QCPRange(keys.lower - bars->width() / 2, keys.upper + bars->width() / 2);
            if (log && r.lower <= 0) r.lower = keys.lower;
        } else if (bars) {
            // QCPBars always counts its zero base line in, which a logarithmic axis cannot
            // show; the zero line of linear axes is added below.
            r = bars->data()->valueRange(found, domain);
        } else {
            r = axis == Axis::Bottom ? p->getKeyRange(found, domain)
                                     : p->getValueRange(found, domain);
        }
        if (!found) continue;
        total = any ? QCPRange(std::min(total.lower, r.lower), std::max(total.upper, r.upper)) : r;
        any = true;
        const SeriesKind kind = s->style().kind;
        if (axis == Axis::Left && (kind == SeriesKind::Bars || kind == SeriesKind::Area)) {
            keepZero = true;
            if (!log) total.expand(0.0);  // filled to the zero line
        }
    }
    a->setRange(
        withFixedEnds(automaticRange(any, total, log, keepZero), fixed.min, fixed.max, log));
}

void ChartPanel::render(QPainter* painter, const QRect& target) {
    if (!painter || !painter->isActive() || target.width() <= 0 || target.height() <= 0) return;
    updateAxisRanges();
    // Lay the chart out as it would be on the screen at the target's physical size, then
    // draw it at the target device's resolution, so that fonts keep their proportions on a
    // 300-dpi page as on a 96-dpi image.
    const QPaintDevice* device = painter->device();
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const double deviceDpi =
        device && device->logicalDpiX() > 0 ? device->logicalDpiX() : screenDpi;
    const double scale = std::max(1.0, deviceDpi / screenDpi);
    const int w = std::max(1, static_cast<int>(std::lround(target.width() / scale)));
    const int h = std::max(1, static_cast<int>(std::lround(target.height() / scale)));
    const QPixmap picture = plot_->toPixmap(w, h, scale);
    // toPixmap leaves the plot laid out for the picture: lay it out for the screen again,
    // where the corner widgets are placed and pixel coordinates are read.
    plot_->replot(QCustomPlot::rpQueuedRefresh);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(target, picture);
    painter->restore();
}

bool ChartPanel::paintAsShown(QPaintDevice* device, double scale, bool vectorized) {
    if (!device || scale <= 0) return false;
    // What is queued is what the screen is about to show: lay it out and draw it now, so
    // that the axes, ticks and corner widgets are where the user sees them.
    replotNow();
    QCPPainter painter;
    if (!painter.begin(device)) return false;
    painter.setMode(QCPPainter::pmNoCaching);
    if (vectorized) painter.setMode(QCPPainter::pmVectorized);
    if (!qFuzzyCompare(scale, 1.0)) {
        // Hairlines scaled with the rest, as QCustomPlot's own enlarged pictures do.
        if (scale > 1.0) painter.setMode(QCPPainter::pmNonCosmetic);
        painter.scale(scale, scale);
    }
    painter.fillRect(QRect(QPoint(0, 0), plot_->size()), Qt::white);
    plot_->toPainter(&painter, plot_->width(), plot_->height());
    // The widgets laid over the plot (result fields and their panels) are not part of the
    // plot's own drawing: render each one, with its children, where it sits.
    for (QObject* child : plot_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(plot_)) continue;
        widget->render(&painter, widget->pos(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return painter.end();
}

QImage ChartPanel::imageAsShown(int scale) {
    scale = std::max(1, scale);
    QImage image(plot_->size() * scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    if (!paintAsShown(&image, scale, false)) return QImage();
    return image;
}

QRect ChartPanel::renderAsShown(QPainter* painter, const QRect& target) {
    if (!painter || !painter->isActive() || target.width() <= 0 || target.height() <= 0)
        return QRect();
    // A chart never shown has not been laid out: give the plot the chart's whole size.
    if (!isVisible()) plot_->setGeometry(rect());
    if (plot_->width() <= 0 || plot_->height() <= 0) return QRect();
    // The drawing is recorded as painting commands, then played scaled into the target, so
    // that a page gets the chart's lines and text, not a picture of them.
    QPicture picture;
    if (!paintAsShown(&picture, 1.0, true)) return QRect();
    const double scale = std::min(double(target.width()) / plot_->width(),
                                  double(target.height()) / plot_->height());
    const QRect drawn(target.topLeft(),
                      QSize(static_cast<int>(std::floor(plot_->width() * scale)),
                            static_cast<int>(std::floor(plot_->height() * scale))));
    // Playing a picture on a device of another resolution scales it by the ratio of the two
    // resolutions already: take that out, the chart's size is set here.
    const QPaintDevice* device = painter->device();
    const double dpiX = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : 96.0;
    const double dpiY = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    painter->save();
    painter->setClipRect(drawn, Qt::IntersectClip);
    painter->translate(drawn.topLeft());
    painter->scale(scale * picture.logicalDpiX() / dpiX, scale * picture.logicalDpiY() / dpiY);
    painter->drawPicture(0, 0, picture);
    painter->restore();
    return drawn;
}
