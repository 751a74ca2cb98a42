#pragma once

#include <qcustomplot.h>

/**
 * A graph whose dot markers are drawn as single pixels, all in one call. QCustomPlot draws a
 * dot as a line a ten-thousandth of a pixel long, which an aliased painter rounds away to
 * nothing and an antialiased one spreads into a faint smudge; clouds of tens of thousands of
 * points also cost a call each. Other markers are drawn by QCustomPlot.
 */
class DotGraph : public QCPGraph {
public:
    DotGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

protected:
    void drawScatterPlot(QCPPainter* painter, const QVector<QPointF>& scatters,
                         const QCPScatterStyle& style) const override;
};
