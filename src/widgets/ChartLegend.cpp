#include "widgets/ChartLegend.h"

#include "widgets/ChartPanel.h"

#include <qcustomplot.h>

namespace ChartLegend {

void placeBesidePlot(ChartPanel* chart) {
    QCustomPlot* plot = chart->plot();
    QCPLegend* legend = plot->legend;
    QCPAxisRect* axes = plot->axisRect();
    QCPLayoutGrid* grid = plot->plotLayout();
    int axisRow = -1;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->element(row, 0) == axes) axisRow = row;
    if (axisRow < 0 || !axes->insetLayout()->take(legend) || !grid->take(axes)) return;

    // The axes and the legend side by side in the axes' cell, so that a title above still
    // spans the whole chart; the legend at the top of its column, which is as wide as it.
    auto* row = new QCPLayoutGrid;
    grid->addElement(axisRow, 0, row);
    row->addElement(0, 0, axes);
    auto* column = new QCPLayoutGrid;
    row->addElement(0, 1, column);
    column->addElement(0, 0, legend);
    column->addElement(1, 0, new QCPLayoutElement(plot));
    column->setRowStretchFactor(0, 0.001);
    row->setColumnStretchFactor(1, 0.001);
    row->setColumnSpacing(6);
    chart->queueReplot();
}

}  // namespace ChartLegend
