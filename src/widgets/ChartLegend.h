#pragma once

class ChartPanel;

/** Where a chart's legend sits, for charts whose legend would hide their data. */
namespace ChartLegend {

/**
 * Moves the legend out of the plot area into a column of its own to the right of it, at the
 * top: a legend of many series then hides no point. The plot area narrows by the legend's width.
 */
void placeBesidePlot(ChartPanel* chart);

}  // namespace ChartLegend
