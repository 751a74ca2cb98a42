#include "shell/ExperimentWindow.h"
#include "shell/UnitMenu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setDesktopFileName(QStringLiteral("tavrel"));

    TForm3 menu;
    showMaximizedOnScreen(&menu);
    return QApplication::exec();
}
