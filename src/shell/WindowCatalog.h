#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class ExperimentWindow;

/** One experiment window class: its name and how to create an instance (empty until built). */
struct WindowEntry {
    QString className;
    std::function<ExperimentWindow*()> create;
};

/** The eight experiment window classes, in the order the demonstration plays them. */
const std::vector<WindowEntry>& windowCatalog();

/**
 * Creates a new instance of the class and records it as the current instance of that
 * class; nullptr when the window is not part of the program yet.
 */
ExperimentWindow* createWindow(const QString& className);

/** The instance of the class created last, while it exists. */
QPointer<ExperimentWindow> currentInstance(const QString& className);
