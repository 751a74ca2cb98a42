// The floor of the program's start-up: a hello-world Qt Widgets program linking the same
// toolkit and chart library, showing one window with one line of text, maximised. What the program
// needs beyond this before its menu is on screen is its own cost.

#include <qcustomplot.h>

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Floor"));
    // Never true: keeps the chart library linked (and so loaded at start) without using it.
    if (argc > 1000) (new QCustomPlot)->deleteLater();
    QLabel window(QStringLiteral("Hello, world!"));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.showMaximized();
    return QApplication::exec();
}
