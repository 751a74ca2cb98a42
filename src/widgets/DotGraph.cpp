#include "widgets/DotGraph.h"

#include <cmath>

DotGraph::DotGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {
    // Every point is drawn: thinning a cloud to a few points per pixel column would empty it.
    setAdaptiveSampling(false);
    setAntialiasedScatters(false);
}

void DotGraph::drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                               const QCPScatterStyle& style) const {
    if (style.shape() != QCPScatterStyle::ssDot) {
        QCPGraph::drawScatterPlot(painter, scatters, style);
        return;
    }
    QVector<QPointF> points;
    points.reserve(scatters.size());
    for (const QPointF& p : scatters)
        if (std::isfinite(p.x()) && std::isfinite(p.y())) points.append(p);
    QPen pen = style.pen();
    pen.setWidth(0);  // cosmetic: one device pixel per point at any scale
    painter->setPen(pen);
    painter->setAntialiasing(false);
    painter->drawPoints(points.constData(), static_cast<int>(points.size()));
}
