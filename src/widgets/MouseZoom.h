#pragma once

class ChartPanel;

/**
 * Zooming a chart with the mouse: dragging a rectangle down and to the right shows that
 * part of the chart; dragging up or to the left shows again the axes the chart had before
 * the zoom. The chart's own axis settings keep the upper hand: a program that sets the axes
 * again (a new run) ends the zoom, and dragging back then leaves them as they are.
 */
namespace MouseZoom {

/** Lets the user zoom `chart` with the mouse for as long as the chart lives. */
void enable(ChartPanel* chart);

}  // namespace MouseZoom
