#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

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
        auto ticker = QSharedPointer<QCPAxisTickerLog>::create();
        ticker->setSubTickCount(minor >= 0 ? minor : 8);
        axis->setTicker(ticker);
        axis->setNumberFormat("gb");
        axis->setNumberPrecision(0);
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

    connect(plot_, &QCustomPlot::beforeReplot, this, &ChartPanel::rescaleAutomaticAxes);
}

void ChartPanel::setTitleLines(const QStringList& lines) {
    titleLines_ = lines;
    const bool wanted = !lines.isEmpty();
    if (wanted && !title_) {
        plot_->plotLayout()->insertRow(0);
        QFont f = font();
        f.setBold(true);
        title_ = new QCPTextElement(plot_, QString(), f);
        title_->setTextColor(Qt::black);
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

void ChartPanel::setLegendVisible(bool visible) {
    plot_->legend->setVisible(visible);
    queueReplot();
}

bool ChartPanel::isLegendVisible() const { return plot_->legend->visible(); }

static QCPAxis* axisOf(QCustomPlot* plot, ChartPanel::Axis axis) {
    return axis == ChartPanel::Axis::Bottom ? plot->xAxis : plot->yAxis;
}

void ChartPanel::setAxisRange(Axis axis, double min, double max) {
    (axis == Axis::Bottom ? autoX_ : autoY_) = false;
    axisOf(plot_, axis)->setRange(min, max);
    queueReplot();
}

void ChartPanel::setAxisAutomatic(Axis axis) {
    (axis == Axis::Bottom ? autoX_ : autoY_) = true;
    queueReplot();
}

bool ChartPanel::isAxisAutomatic(Axis axis) const { return axis == Axis::Bottom ? autoX_ : autoY_; }

void ChartPanel::setAxisLogarithmic(Axis axis, bool logarithmic) {
    QCPAxis* a = axisOf(plot_, axis);
    a->setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    installTicker(a);
    queueReplot();
}

void ChartPanel::setAxisMinorTicks(Axis axis, int count) {
    QCPAxis* a = axisOf(plot_, axis);
    a->setProperty(kMinorProperty, std::max(0, count));
    installTicker(a);
    queueReplot();
}

void ChartPanel::setAxisVisible(Axis axis, bool visible) {
    axisOf(plot_, axis)->setVisible(visible);
    queueReplot();
}

void ChartPanel::setAxisTitle(Axis axis, const QString& title) {
    axisOf(plot_, axis)->setLabel(title);
    queueReplot();
}

std::pair<double, double> ChartPanel::axisRange(Axis axis) const {
    const QCPRange r = axisOf(plot_, axis)->range();
    return {r.lower, r.upper};
}

ChartSeries* ChartPanel::addSeries(const QString& name, const SeriesStyle& style) {
    QCPAbstractPlottable* plottable = nullptr;
    const QColor outline = style.outline.alpha() == 0 ? style.color : style.outline;
    if (style.kind == SeriesKind::Bars) {
        auto* bars = new QCPBars(plot_->xAxis, plot_->yAxis);
        bars->setWidthType(QCPBars::wtPlotCoords);
        bars->setWidth(1.0);  // one bar per class, touching its neighbours
        bars->setBrush(QBrush(style.color, style.brush));
        bars->setPen(QPen(outline, style.penWidth));
        plottable = bars;
    } else {
        auto* graph = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        graph->setPen(QPen(style.color, style.penWidth));
        graph->setAdaptiveSampling(true);
        PointShape shape = style.shape;
        if (style.kind == SeriesKind::Points) {
            graph->setLineStyle(QCPGraph::lsNone);
            if (shape == PointShape::None) shape = PointShape::Circle;
        } else {
            graph->setLineStyle(QCPGraph::lsLine);
        }
        if (style.kind == SeriesKind::Area) {
            graph->setBrush(QBrush(style.color, style.brush));  // filled down to zero
            graph->setPen(QPen(outline, style.penWidth));
        }
        if (shape != PointShape::None) {
            static const QCPScatterStyle::ScatterShape shapes[] = {
                QCPScatterStyle::ssNone,   QCPScatterStyle::ssCircle,   QCPScatterStyle::ssDiamond,
                QCPScatterStyle::ssSquare, QCPScatterStyle::ssTriangle, QCPScatterStyle::ssCross,
                QCPScatterStyle::ssPlus};
            const bool filled = shape != PointShape::Cross && shape != PointShape::Plus;
            graph->setScatterStyle(QCPScatterStyle(
                shapes[static_cast<int>(shape)], QPen(filled ? outline : style.color, 1),
                filled ? QBrush(style.color) : QBrush(), style.pointSize));
        }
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
    auto* s = new ChartSeries(this, name, style, plottable);
    series_.append(s);
    queueReplot();
    return s;
}

ChartSeries* ChartPanel::series(const QString& name) const {
    for (ChartSeries* s : series_)
        if (s->objectName() == name) return s;
    return nullptr;
}

void ChartPanel::clearAll() {
    for (ChartSeries* s : series_) s->clear();
    queueReplot();
}

void ChartPanel::queueReplot() { plot_->replot(QCustomPlot::rpQueuedReplot); }

void ChartPanel::replotNow() { plot_->replot(QCustomPlot::rpImmediateRefresh); }

void ChartPanel::rescaleAutomaticAxes() {
    for (Axis axis : {Axis::Bottom, Axis::Left}) {
        if (!isAxisAutomatic(axis)) continue;
        QCPAxis* a = axisOf(plot_, axis);
        const bool log = a->scaleType() == QCPAxis::stLogarithmic;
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
            } else {
                r = axis == Axis::Bottom ? p->getKeyRange(found, domain)
                                         : p->getValueRange(found, domain);
            }
            if (!found) continue;
            total =
                any ? QCPRange(std::min(total.lower, r.lower), std::max(total.upper, r.upper)) : r;
            any = true;
            const SeriesKind kind = s->style().kind;
            if (axis == Axis::Left && (kind == SeriesKind::Bars || kind == SeriesKind::Area)) {
                keepZero = true;
                if (!log) total.expand(0.0);  // filled to the zero line
            }
        }
        a->setRange(automaticRange(any, total, log, keepZero));
    }
}

void ChartPanel::render(QPainter* painter, const QRect& target) {
    if (!painter || !painter->isActive() || target.width() <= 0 || target.height() <= 0) return;
    rescaleAutomaticAxes();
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
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(target, picture);
    painter->restore();
}
