#pragma once

#include "widgets/ChartSeries.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QCustomPlot;
class QCPTextElement;
class QImage;
class QPainter;
class QPaintDevice;

/**
 * A chart in the vocabulary of the experiment windows: title lines, a legend, two axes
 * (each end fixed or automatic, optionally logarithmic) and named series. A thin facade
 * over QCustomPlot; redraws are queued so that many points added in a loop cost one replot.
 */
class ChartPanel : public QWidget {
    Q_OBJECT
public:
    enum class Axis { Bottom, Left };

    explicit ChartPanel(QWidget* parent = nullptr);

    /** Title lines, top to bottom; the first line is also the accessible name. */
    void setTitleLines(const QStringList& lines);
    QStringList titleLines() const { return titleLines_; }
    /** Replaces line n (numbered from 1); returns false when the chart has no such line. */
    bool setTitleLine(int n, const QString& text);
    void setTitleColor(const QColor& color);

    void setLegendVisible(bool visible);
    bool isLegendVisible() const;

    /** Fixed range of an axis. */
    void setAxisRange(Axis axis, double min, double max);
    /** Both ends of the axis follow the data at every redraw. */
    void setAxisAutomatic(Axis axis);
    /** Fixes the lower end of an axis (nullopt: it follows the data); the upper end keeps its mode.
     */
    void setAxisMinimum(Axis axis, std::optional<double> min);
    /** Fixes the upper end of an axis (nullopt: it follows the data); the lower end keeps its mode.
     */
    void setAxisMaximum(Axis axis, std::optional<double> max);
    /** Both ends follow the data. */
    bool isAxisAutomatic(Axis axis) const;
    /** On a logarithmic axis a fixed end at or below zero is taken as automatic. */
    void setAxisLogarithmic(Axis axis, bool logarithmic);
    void setAxisMinorTicks(Axis axis, int count);
    /** A hidden axis draws neither its line, ticks and labels nor its grid. */
    void setAxisVisible(Axis axis, bool visible);
    void setAxisTitle(Axis axis, const QString& title);
    QString axisTitle(Axis axis) const;
    /** Current range of an axis (after the last redraw for automatic ends). */
    std::pair<double, double> axisRange(Axis axis) const;

    /** Adds a series drawn in front of the earlier ones; `name` becomes its objectName. */
    ChartSeries* addSeries(const QString& name, const SeriesStyle& style);
    ChartSeries* series(const QString& name) const;
    QList<ChartSeries*> allSeries() const { return series_; }

    /**
     * Lays a widget (result fields, say) inside a corner of the area the axes enclose, where
     * it stays when the chart is resized. The widget becomes a descendant of the chart and
     * keeps its size hint; a widget set earlier in that corner is hidden. Widgets are not
     * part of render(), which lays the plot out afresh; paintAsShown() and renderAsShown()
     * draw them where the screen has them.
     */
    void setCornerWidget(Qt::Corner corner, QWidget* widget);
    QWidget* cornerWidget(Qt::Corner corner) const;

    /**
     * Keeps the area inside the axes square, centred in the chart: with the same range on
     * both axes, one unit is as long across as up (a grid of square cells at every size).
     */
    void setSquarePlotArea(bool square);

    /** Clears every series. */
    void clearAll();

    /** Queues one redraw (many calls before the next paint cost one replot). */
    void queueReplot();
    /** Redraws at once. */
    void replotNow();

    /** Draws the chart into a rectangle of any painter (printer, PDF, image). */
    void render(QPainter* painter, const QRect& target);

    /**
     * Draws the chart as it shows now, with the widgets laid over it (corner fields, their
     * panels), at its on-screen size times `scale`, from the device's top-left corner. The
     * layout is the screen's, so the picture is what the user sees, only sharper when
     * scaled. `vectorized`: lines and text go to the device as such (PDF), not as pixels.
     * Returns false when the device cannot be painted on.
     */
    bool paintAsShown(QPaintDevice* device, double scale, bool vectorized);
    /** The chart as it shows now, `scale` times its on-screen size in pixels, on white. */
    QImage imageAsShown(int scale);
    /**
     * Draws the chart as it shows now (legend, corner fields and their panels included) into
     * `target` of a painter that is already drawing (a printed page): the screen's layout,
     * scaled alike on both axes to the largest size that fits, at the target's top-left.
     * Lines and text stay lines and text. Returns the rectangle drawn into.
     */
    QRect renderAsShown(QPainter* painter, const QRect& target);

    QCustomPlot* plot() const { return plot_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /** Each end of an axis: fixed at a value, or following the data (nullopt). */
    struct AxisLimits {
        std::optional<double> min;
        std::optional<double> max;
    };

    void buildPlot();
    /** Gives the title, the axes' labels and ticks and the legend the chart's font. */
    void applyFont();
    AxisLimits& limits(Axis axis) { return axis == Axis::Bottom ? xLimits_ : yLimits_; }
    const AxisLimits& limits(Axis axis) const { return axis == Axis::Bottom ? xLimits_ : yLimits_; }
    /** Sets the axis' range from its fixed ends and, for the others, from the data. */
    void updateAxisRange(Axis axis);
    void updateAxisRanges();
    void placeCornerWidgets();
    /** Sets the axes' margins that make their area square. */
    void squarePlotArea();

    QCustomPlot* plot_ = nullptr;
    QCPTextElement* title_ = nullptr;
    QStringList titleLines_;
    QColor titleColor_ = Qt::black;
    QList<ChartSeries*> series_;
    AxisLimits xLimits_;
    AxisLimits yLimits_;
    /** Indexed like Qt::Corner: top left, top right, bottom left, bottom right. */
    QPointer<QWidget> corners_[4];
    bool square_ = false;
};
