#pragma once

#include <qcustomplot.h>

#include <QImage>
#include <QRect>

class ChartSeries;

/**
 * The drawing of a point series that only grows between clears (SeriesKind::GrowingPoints):
 * markers in a picture of the axis area kept from one redraw to the next, to which a redraw
 * adds only the points appended since the last one before copying it to the screen. A
 * redraw then costs what its new points cost, not what the whole series costs: ten thousand
 * markers redrawn at every step of a run would not keep up. A marker is drawn once and copied
 * at each point: ten thousand markers drawn one by one as outlined ellipses would hold the
 * interface for tens of milliseconds when a large grid first appears. The picture is drawn again
 * whole when the series is cleared, its style or the axes change, or the chart is resized. Prints
 * and exports draw every marker directly.
 *
 * The points are those of the series (ChartSeries::points()), in the order they were added.
 */
class GrowingPointsPlot : public QCPAbstractPlottable {
    Q_OBJECT
public:
    GrowingPointsPlot(QCPAxis* keyAxis, QCPAxis* valueAxis);

    /** The series whose points and style are drawn. */
    void setSeries(const ChartSeries* series) { series_ = series; }

    /** Markers drawn into the kept picture so far, since it was last drawn whole. */
    int cachedCount() const { return drawn_; }
    /** Times the kept picture was drawn whole. */
    int fullRedraws() const { return fullRedraws_; }

    double selectTest(const QPointF& pos, bool onlySelectable,
                      QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange,
                         QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    /** What the kept picture depends on besides the points themselves. */
    struct Layout {
        QRect area;
        QCPRange keys;
        QCPRange values;
        bool keyLog = false;
        bool valueLog = false;
        bool keyReversed = false;
        bool valueReversed = false;
        double scale = 1;
        QColor color;
        QColor outline;
        int size = 0;
        quint64 clears = 0;
        bool operator==(const Layout&) const = default;
    };

    QCPScatterStyle scatter() const;
    /** Draws points from..end of the series with `painter`, in pixel coordinates of the plot. */
    void drawMarkers(QCPPainter* painter, int from) const;
    /** Adds points from..end of the series to the kept picture, as copies of one marker. */
    void stampMarkers(int from);

    const ChartSeries* series_ = nullptr;
    QImage picture_;
    /** One marker drawn once, in the kept picture's pixels; its centre at `stampCentre_`. */
    QImage stamp_;
    QPointF stampCentre_;
    Layout layout_;
    int drawn_ = 0;
    int fullRedraws_ = 0;
};
