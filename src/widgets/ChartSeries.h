#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

#include <utility>

class QCPAbstractPlottable;
class ChartPanel;

/** How a series is drawn. */
enum class SeriesKind {
    Bars,           ///< one bar per x, one unit wide, standing on zero
    Area,           ///< a line filled down to zero
    Points,         ///< markers only
    Line,           ///< a line through the points, with optional markers
    FastLine,       ///< an aliased line through every point, however many: for long curves
    GrowingPoints,  ///< markers only, for a set that grows between clears: a redraw draws
                    ///< only the points added since the last one (circles)
};

/**
 * Marker of a point series. Dot is one pixel in the series' colour, whatever the size: for
 * clouds of tens of thousands of points, where it draws ten times faster than a circle.
 */
enum class PointShape { None, Circle, Diamond, Square, Triangle, Cross, Plus, Dot };

/**
 * How a column of numbers is written when exported: as the windows show a quantity, with
 * fixed(P, D) (D decimals) or general(P, D) (at most P significant digits), or, for data
 * nobody gave a format, in the fewest digits that read back as the same double.
 */
struct NumberStyle {
    enum class Notation { Exact, Fixed, General };
    Notation notation = Notation::Exact;
    int precision = 15;
    int digits = 0;

    static constexpr NumberStyle fixed(int precision, int digits) {
        return {Notation::Fixed, precision, digits};
    }
    static constexpr NumberStyle general(int precision = 15, int digits = 0) {
        return {Notation::General, precision, digits};
    }
};

/** A column of an export: its heading, in French (translated when written), and its numbers. */
struct ExportColumn {
    QString heading;
    NumberStyle number;
};

/** The look of a series when it is created; colours and point size can change later. */
struct SeriesStyle {
    SeriesKind kind = SeriesKind::Line;
    QString title;
    QColor color = Qt::red;  ///< fill of bars/areas/points, pen of lines
    QColor outline =
        Qt::transparent;  ///< outline of bars and point markers (transparent: same as color)
    Qt::BrushStyle brush = Qt::SolidPattern;  ///< fill pattern of bars and areas
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;  ///< lines, and outlines of bars and areas
    PointShape shape = PointShape::None;
    int pointSize = 6;
    bool inLegend = true;
};

/**
 * One series of a ChartPanel, found by its objectName ("Series1") like every control.
 * Adding points queues one redraw of the chart.
 */
class ChartSeries : public QObject {
    Q_OBJECT
public:
    ChartSeries(ChartPanel* chart, const QString& name, const SeriesStyle& style,
                QCPAbstractPlottable* plottable);

    void clear();
    void addXY(double x, double y);
    /** Appends many points at once: one container fill and one queued redraw. */
    void addPoints(const QVector<QPointF>& points);
    /**
     * A vertical error bar ± δ at (x, y), in the series' colour and pen width: the points
     * (x, y − δ), (x, y), (x, y + δ), in that order. For a line or fast-line series that
     * holds one bar, since a line joins every point of a series.
     */
    void addErrorBar(double x, double y, double delta);

    /** An error bar as added: its three points start at allPoints()[first]; ± delta. */
    struct ErrorBar {
        int first = 0;
        double delta = 0;
    };
    /** The error bars among the points, in the order added. */
    const QVector<ErrorBar>& errorBars() const { return errorBars_; }

    int count() const { return static_cast<int>(points_.size()); }
    /** Times the series was cleared: a kept drawing of its points is out of date after one. */
    quint64 clears() const { return clears_; }
    /**
     * The points the chart draws, in the order they were added (it draws them sorted by x).
     * A point a logarithmic axis has no place for (at or below zero) is not among them.
     */
    const QVector<QPointF>& points() const { return points_; }
    /** Every point added, in order, also those a logarithmic axis does not draw: the data. */
    QVector<QPointF> allPoints() const;

    QString title() const;
    void setTitle(const QString& title);

    /**
     * The columns the series' points are exported under: what x and y hold and the digits
     * the window gives them; an error bar's half-width goes under "± " and y's heading, in
     * y's format. A series without them is exported under its chart's axis titles.
     */
    void setExportColumns(const ExportColumn& x, const ExportColumn& y);
    const ExportColumn& exportX() const { return exportX_; }
    const ExportColumn& exportY() const { return exportY_; }
    const SeriesStyle& style() const { return style_; }

    void setColor(const QColor& color);
    /** Outline of bars and markers; transparent draws it in the series' colour. */
    void setOutline(const QColor& outline);
    void setPointSize(int size);

    bool isVisible() const;
    void setVisible(bool visible);

    QCPAbstractPlottable* plottable() const { return plottable_; }

    /**
     * Gives the drawing the points its axes can show again, after an axis turned
     * logarithmic or linear: points() keeps every point, the drawing leaves out those at or
     * below zero on a logarithmic axis.
     */
    void redrawPoints();

private:
    /** The point has a place on the axes as they are (a log axis has none for v <= 0). */
    bool drawable(const QPointF& point) const;
    /** Adds points in order: the drawable ones to points_ and the drawing, the others apart. */
    void append(const QVector<QPointF>& points);

    /** Gives the plottable the pens, brush and marker of style_. */
    void applyStyle();

    ChartPanel* chart_;
    SeriesStyle style_;
    QCPAbstractPlottable* plottable_;
    QVector<QPointF> points_;
    /** The points left out of the drawing, with their places among all points added. */
    QVector<std::pair<qsizetype, QPointF>> undrawn_;
    QVector<ErrorBar> errorBars_;
    quint64 clears_ = 0;
    ExportColumn exportX_;
    ExportColumn exportY_;
};
