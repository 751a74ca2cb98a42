#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

class QCPAbstractPlottable;
class ChartPanel;

/** How a series is drawn. */
enum class SeriesKind { Bars, Area, Points, Line, FastLine };

/** Marker of a point series. */
enum class PointShape { None, Circle, Diamond, Square, Triangle, Cross, Plus };

/** The look of a series, fixed when the series is created. */
struct SeriesStyle {
    SeriesKind kind = SeriesKind::Line;
    QString title;
    QColor color = Qt::red;  ///< fill of bars/areas/points, pen of lines
    QColor outline =
        Qt::transparent;  ///< outline of bars and point markers (transparent: same as color)
    Qt::BrushStyle brush = Qt::SolidPattern;  ///< fill pattern of bars and areas
    int penWidth = 1;
    PointShape shape = PointShape::None;
    int pointSize = 6;
};

/**
 * One series of a ChartPanel, found by its objectName ("Series1") like every control.
 * Points are kept in the order they were added; adding queues one redraw of the chart.
 */
class ChartSeries : public QObject {
    Q_OBJECT
public:
    ChartSeries(ChartPanel* chart, const QString& name, const SeriesStyle& style,
                QCPAbstractPlottable* plottable);

    void clear();
    void addXY(double x, double y);

    int count() const { return static_cast<int>(points_.size()); }
    const QVector<QPointF>& points() const { return points_; }

    QString title() const;
    void setTitle(const QString& title);
    const SeriesStyle& style() const { return style_; }

    bool isVisible() const;
    void setVisible(bool visible);

    QCPAbstractPlottable* plottable() const { return plottable_; }

private:
    ChartPanel* chart_;
    SeriesStyle style_;
    QCPAbstractPlottable* plottable_;
    QVector<QPointF> points_;
};
