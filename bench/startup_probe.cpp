// The program's start-up up to the menu on screen, then an immediate exit: timed as a
// whole process (and its peak memory read) to measure what a user waits for.

#include "shell/UnitMenu.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    TForm3 menu;
    menu.showMaximized();
    // Queued behind the first expose and paint of the menu.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
