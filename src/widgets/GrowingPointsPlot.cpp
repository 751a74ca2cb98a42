/*
 * Draws a series' points as circle markers at a cost that follows the number of new points rather
 * than the whole set. On screen, draw() keeps a transparent picture of the axis area between
 * redraws, stamps onto it the points added since the last one, then copies it to the chart. A
 * change in layout, style or clear count starts the picture over from the first point. Exports
 * bypass the picture and draw each marker as a shape. The range methods scan the series' points
 * directly, so they do not depend on what has been drawn.
 */
#include "widgets/GrowingPointsPlot.h"

#include "widgets/ChartSeries.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero belongs to neither sign, so it counts only when both are wanted.
bool inDomain(double v, QCP::SignDomain domain) {
    return domain == QCP::sdBoth || (domain == QCP::sdPositive ? v > 0 : v < 0);
}

/** Range of the x (or y) of the points inside a sign domain. */
QCPRange rangeOf(const QVector<QPointF>& points, bool keys, bool& found, QCP::SignDomain domain) {
    found = false;
    QCPRange r;
    for (const QPointF& p : points) {
        const double v = keys ? p.x() : p.y();
        // Each coordinate is judged alone: a point with a NaN y still counts towards the x range.
        // With the positive domain, 3, -1 and 7 give 3 to 7.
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

// A negative distance tells QCustomPlot that nothing was hit, so clicks never select this plot.
double GrowingPointsPlot::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange GrowingPointsPlot::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
    if (!series_) return foundRange = false, QCPRange();
    return rangeOf(series_->points(), true, foundRange, inSignDomain);
}

// The key range is ignored: the result spans the points outside the visible x range too.
QCPRange GrowingPointsPlot::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                          const QCPRange&) const {
    if (!series_) return foundRange = false, QCPRange();
    return rangeOf(series_->points(), false, foundRange, inSignDomain);
}

// Dereferences series_, so callers must have checked it first.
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

// Needs picture_, stamp_ and layout_ to match the current axes; draw() sets them before calling.
void GrowingPointsPlot::stampMarkers(int from) {
    const QVector<QPointF>& points = series_->points();
    const double scale = layout_.scale;
    QPainter into(&picture_);
    into.resetTransform();  // in the picture's own pixels
    for (int i = from; i < points.size(); ++i) {
        // At scale 1 with a stamp centre of 5, a point 100.3 pixels right of the area's edge puts
        // the stamp's left side at 95.3, rounded to 95.
        const QPointF at =
            (coordsToPixels(points[i].x(), points[i].y()) - layout_.area.topLeft()) * scale -
            stampCentre_;
        if (!std::isfinite(at.x()) || !std::isfinite(at.y())) continue;
        into.drawImage(QPoint(qRound(at.x()), qRound(at.y())), stamp_);
    }
}

void GrowingPointsPlot::draw(QCPPainter* painter) {
    if (!series_ || series_->points().isEmpty() || !mKeyAxis || !mValueAxis) return;
    const QTransform device = painter->deviceTransform();
    const bool exporting = painter->modes().testFlag(QCPPainter::pmNoCaching) ||
                           painter->modes().testFlag(QCPPainter::pmVectorized);
    const double scale = device.m11();
    // The picture suits only an equal, positive scale on both axes; rotated, mirrored or stretched
    // painters get the markers drawn directly.
    if (exporting || device.type() > QTransform::TxScale || scale <= 0 || device.m22() != scale) {
        drawMarkers(painter, 0);
        return;
    }

    const SeriesStyle& style = series_->style();
    // The clear count matters when a series is refilled between redraws: after 100 drawn points, a
    // clear and 150 new ones, the count alone would suggest just 50 to add.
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
        // The marker, drawn as drawMarkers() draws each point, in a picture of its own with
        // a margin for the outline and the antialiasing.
        const double half = style.pointSize / 2.0 + 2;
        // Size 6 at scale 1.5 gives a half width of 5 and a side of 15 pixels.
        const int side = static_cast<int>(std::ceil(2 * half * scale));
        stamp_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        stamp_.fill(Qt::transparent);
        stampCentre_ = QPointF(side / 2.0, side / 2.0);
        QCPPainter marker(&stamp_);
        const QCPScatterStyle markerStyle = scatter();
        applyScattersAntialiasingHint(&marker);
        markerStyle.applyTo(&marker, QPen(markerStyle.pen()));
        marker.scale(scale, scale);
        markerStyle.drawShape(&marker, stampCentre_ / scale);
    }
    if (drawn_ < count) {
        stampMarkers(drawn_);
        // Points skipped as non-finite count as drawn too, so later redraws don't revisit them.
        drawn_ = count;
    }
    // The picture is in whole pixels: copied without the half-pixel shift that the chart's
    // painter applies for antialiased drawing, which would round it a pixel off.
    painter->save();
    painter->setAntialiasing(false);
    painter->drawImage(now.area.topLeft(), picture_);
    painter->restore();
}

void GrowingPointsPlot::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    if (!series_) return;
    const QCPScatterStyle style = scatter();
    applyScattersAntialiasingHint(painter);
    style.applyTo(painter, style.pen());
    style.drawShape(painter, rect.center());
}
