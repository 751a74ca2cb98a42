#include "widgets/GrowingPointsPlot.h"

#include "widgets/ChartSeries.h"

#include <algorithm>
#include <cmath>

namespace {

bool inDomain(double v, QCP::SignDomain domain) {
    return domain == QCP::sdBoth || (domain == QCP::sdPositive ? v > 0 : v < 0);
}

/** Range of the x (or y) of the points inside a sign domain. */
QCPRange rangeOf(const QVector<QPointF>& points, bool keys, bool& found, QCP::SignDomain domain) {
    found = false;
    QCPRange r;
    for (const QPointF& p : points) {
        const double v = keys ? p.x() : p.y();
        if (!std::isfinite(v) || !inDomain(v, domain)) continue;
        if (!found) {
            r = QCPRange(v, v);
            found = true;
        } else {
            r.lower = std::min(r.lower, v);
            r.upper = std::max(r.upper, v);
        }
    }
    return r;
}

}  // namespace

GrowingPointsPlot::GrowingPointsPlot(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis) {}

double GrowingPointsPlot::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange GrowingPointsPlot::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
    if (!series_) return foundRange = false, QCPRange();
    return rangeOf(series_->points(), true, foundRange, inSignDomain);
}

QCPRange GrowingPointsPlot::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                          const QCPRange&) const {
    if (!series_) return foundRange = false, QCPRange();
    return rangeOf(series_->points(), false, foundRange, inSignDomain);
}

QCPScatterStyle GrowingPointsPlot::scatter() const {
    const SeriesStyle& style = series_->style();
    const QColor outline = style.outline.alpha() == 0 ? style.color : style.outline;
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(outline, 1), QBrush(style.color),
                           style.pointSize);
}

void GrowingPointsPlot::drawMarkers(QCPPainter* painter, int from) const {
    const QVector<QPointF>& points = series_->points();
    const QCPScatterStyle style = scatter();
    applyScattersAntialiasingHint(painter);
    style.applyTo(painter, QPen(style.pen()));
    for (int i = from; i < points.size(); ++i) {
        const QPointF& p = points[i];
        style.drawShape(painter, coordsToPixels(p.x(), p.y()));
    }
}

void GrowingPointsPlot::draw(QCPPainter* painter) {
    if (!series_ || series_->points().isEmpty() || !mKeyAxis || !mValueAxis) return;
    const QTransform device = painter->deviceTransform();
    const bool exporting = painter->modes().testFlag(QCPPainter::pmNoCaching) ||
                           painter->modes().testFlag(QCPPainter::pmVectorized);
    const double scale = device.m11();
    if (exporting || device.type() > QTransform::TxScale || scale <= 0 || device.m22() != scale) {
        drawMarkers(painter, 0);
        return;
    }

    const SeriesStyle& style = series_->style();
    Layout now{mKeyAxis->axisRect()->rect(),
               mKeyAxis->range(),
               mValueAxis->range(),
               mKeyAxis->scaleType() == QCPAxis::stLogarithmic,
               mValueAxis->scaleType() == QCPAxis::stLogarithmic,
               mKeyAxis->rangeReversed(),
               mValueAxis->rangeReversed(),
               scale,
               style.color,
               style.outline,
               style.pointSize,
               series_->clears()};
    if (now.area.isEmpty()) return;
    const int count = static_cast<int>(series_->points().size());
    if (picture_.isNull() || !(now == layout_) || drawn_ > count) {
        const QSize pixels(static_cast<int>(std::ceil(now.area.width() * scale)),
                           static_cast<int>(std::ceil(now.area.height() * scale)));
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(scale);
        picture_.fill(Qt::transparent);
        layout_ = now;
        drawn_ = 0;
        ++fullRedraws_;
    }
    if (drawn_ < count) {
        QCPPainter into(&picture_);
        into.translate(-now.area.topLeft());
        drawMarkers(&into, drawn_);
        drawn_ = count;
    }
    painter->drawImage(now.area.topLeft(), picture_);
}

void GrowingPointsPlot::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    if (!series_) return;
    const QCPScatterStyle style = scatter();
    applyScattersAntialiasingHint(painter);
    style.applyTo(painter, style.pen());
    style.drawShape(painter, rect.center());
}
