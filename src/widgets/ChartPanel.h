#pragma once

#include "widgets/ChartSeries.h"

#include <QStringList>
#include <QWidget>

class QCustomPlot;
class QCPTextElement;
class QPainter;

/**
 * A chart in the vocabulary of the experiment windows: title lines, a legend, two axes
 * (fixed or automatic, optionally logarithmic) and named series. A thin facade over
 * QCustomPlot; redraws are queued so that many points added in a loop cost one replot.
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

    void setLegendVisible(bool visible);
    bool isLegendVisible() const;

    /** Fixed range of an axis. */
    void setAxisRange(Axis axis, double min, double max);
    /** The axis follows the data at every redraw. */
    void setAxisAutomatic(Axis axis);
    bool isAxisAutomatic(Axis axis) const;
    void setAxisLogarithmic(Axis axis, bool logarithmic);
    void setAxisMinorTicks(Axis axis, int count);
    void setAxisVisible(Axis axis, bool visible);
    void setAxisTitle(Axis axis, const QString& title);
    /** Current range of an axis (after the last redraw for automatic axes). */
    std::pair<double, double> axisRange(Axis axis) const;

    /** Adds a series drawn in front of the earlier ones; `name` becomes its objectName. */
    ChartSeries* addSeries(const QString& name, const SeriesStyle& style);
    ChartSeries* series(const QString& name) const;
    QList<ChartSeries*> allSeries() const { return series_; }

    /** Clears every series. */
    void clearAll();

    /** Queues one redraw (many calls before the next paint cost one replot). */
    void queueReplot();
    /** Redraws at once. */
    void replotNow();

    /** Draws the chart into a rectangle of any painter (printer, PDF, image). */
    void render(QPainter* painter, const QRect& target);

    QCustomPlot* plot() const { return plot_; }

private:
    void buildPlot();
    void rescaleAutomaticAxes();

    QCustomPlot* plot_ = nullptr;
    QCPTextElement* title_ = nullptr;
    QStringList titleLines_;
    QList<ChartSeries*> series_;
    bool autoX_ = true;
    bool autoY_ = true;
};
