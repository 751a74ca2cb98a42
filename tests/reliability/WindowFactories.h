#pragma once

// What the reliability tests share: the program's own table of windows, its factories
// wrapped so that every instance is logged and the sound window clicks silently.

#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "experiments/sound/UnitSon.h"
#include "frame/ExperimentWindow.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <QStringList>
#include <memory>

namespace Reliability {

/** A loudspeaker that makes no sound: the sound window's runs stay silent in tests. */
class SilentClick : public tavrel::DecayClick {
public:
    void click() override {}
};

/** The sound window is given the silent click; any other window is left as it is. */
inline ExperimentWindow* silenced(ExperimentWindow* window) {
    if (auto* sound = qobject_cast<Tform9*>(window))
        sound->setClick(std::make_unique<SilentClick>());
    return window;
}

/** One instance made by a factory: its class, and the instance while it exists. */
struct Created {
    QString className;
    QPointer<ExperimentWindow> window;
};

/**
 * The program's table of windows, each factory making the real window, silenced, and
 * logging it in `log` (which must outlive the table's use).
 */
inline WindowTable loggedTable(QList<Created>& log) {
    WindowTable table = windowTable();
    for (WindowEntry& entry : table) {
        if (!entry.create) continue;
        entry.create = [&log, className = entry.className, make = entry.create] {
            ExperimentWindow* window = silenced(make());
            log << Created{className, window};
            return window;
        };
    }
    return table;
}

/** A new instance of the class, silenced; nullptr when the table has no such window. */
inline ExperimentWindow* makeWindow(const QString& className) {
    for (const WindowEntry& entry : windowTable())
        if (entry.className == className && entry.create) return silenced(entry.create());
    return nullptr;
}

/** The button that starts the main run of a window class ("" for the menu and the unknown). */
inline QString runButtonOf(const QString& className) {
    static const QHash<QString, QString> buttons = {
        {"Tform9", "Button1"},  {"TForm8", "Button1"},
        {"TForm1", "Activite"}, {"TForm2", "Button1intervalles"},
        {"TForm4", "Button0"},  {"TForm7", "Button15"},
        {"TForm5", "Button0"},  {"TForm6", "Button2"}};
    return buttons.value(className);
}

/** The menu's class followed by every window class of the table, in the table's order. */
inline QStringList menuAndWindowClasses() {
    QStringList classes{QStringLiteral("TForm3")};
    for (const WindowEntry& entry : windowTable())
        if (entry.create) classes << entry.className;
    return classes;
}

/**
 * The menu (its windows logged in `log` when given) or a new experiment window of the
 * class, shown and activated as the opener does; nullptr when the table has no such window.
 */
inline std::unique_ptr<QWidget> openShown(const QString& className, QList<Created>* log = nullptr) {
    if (className == QLatin1String("TForm3")) {
        auto menu = log ? std::make_unique<TForm3>(loggedTable(*log)) : std::make_unique<TForm3>();
        menu->show();
        return menu;
    }
    std::unique_ptr<QWidget> window(makeWindow(className));
    if (!window) return nullptr;
    showMaximizedOnScreen(window.get());
    static_cast<ExperimentWindow*>(window.get())->Init();
    return window;
}

}  // namespace Reliability
