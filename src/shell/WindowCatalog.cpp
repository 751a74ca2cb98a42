/*
 * Maps window class names to factories and remembers the latest instance of each class.
 * createWindow() searches the catalog and leaves the record that currentInstance() reads.
 */
#include "shell/WindowCatalog.h"

#include "experiments/activity/UnitActivite.h"
#include "shell/ExperimentWindow.h"

#include <QHash>

namespace {

template <class Window>
ExperimentWindow* make() {
    return new Window;
}

// A QPointer turns null when its window is destroyed, so an entry may outlive the window it names.
QHash<QString, QPointer<ExperimentWindow>>& currentInstances() {
    static QHash<QString, QPointer<ExperimentWindow>> instances;
    return instances;
}

}  // namespace

const std::vector<WindowEntry>& windowCatalog() {
    // The demonstration's order: sound first, distance last.
    static const std::vector<WindowEntry> catalog = {
        {QStringLiteral("Tform9"), {}},           {QStringLiteral("TForm8"), {}},
        {QStringLiteral("TForm1"), make<TForm1>}, {QStringLiteral("TForm2"), {}},
        {QStringLiteral("TForm4"), {}},           {QStringLiteral("TForm7"), {}},
        {QStringLiteral("TForm5"), {}},           {QStringLiteral("TForm6"), {}},
    };
    return catalog;
}

ExperimentWindow* createWindow(const QString& className) {
    for (const WindowEntry& entry : windowCatalog()) {
        // An entry with an empty factory is passed over, so its name yields nullptr just as an
        // unknown one does.
        if (entry.className != className || !entry.create) continue;
        ExperimentWindow* window = entry.create();
        window->setObjectName(className);
        currentInstances()[className] = window;
        return window;
    }
    return nullptr;
}

QPointer<ExperimentWindow> currentInstance(const QString& className) {
    // value() returns a null pointer for a class never created, without inserting an entry.
    return currentInstances().value(className);
}
