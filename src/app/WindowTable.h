#pragma once

#include <QString>

#include <functional>
#include <vector>

class ExperimentWindow;

/**
 * One experiment window of the program: its class, the menu button that opens it with the
 * button's caption and row, and how to create an instance (empty while the window is not
 * part of the program yet).
 */
struct WindowEntry {
    QString className;
    QString menuButton;
    QString caption;
    int menuRow = 0;  ///< row of the button in the menu's column, from the top
    std::function<ExperimentWindow*()> create;
};

using WindowTable = std::vector<WindowEntry>;

/** The eight experiment windows, in the order the demonstration plays them. */
const WindowTable& windowTable();
