#pragma once

class ChartPanel;
class QWidget;

/** Where a chart's legend sits, for charts whose legend would hide their data. */
namespace ChartLegend {

/**
 * Moves the legend out of the plot area into a column of its own to the right of it, at the
 * top: a legend of many series then hides no point. The plot area narrows by the legend's width.
 * With `rowsPerColumn` > 0 the entries fill that many rows, then the next column. `below`,
 * when given, is laid under the legend in the same column at its size hint (a panel of fit
 * results, say), where it hides no point either; it becomes a child of the chart's plot and
 * follows its size hint and visibility. The chart keeps a height that holds the column.
 */
void placeBesidePlot(ChartPanel* chart, int rowsPerColumn = 0, QWidget* below = nullptr);

}  // namespace ChartLegend
