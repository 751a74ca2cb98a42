// The program's start-up up to the menu painted on screen, then an immediate exit: timed as
// a whole process (and its peak memory read) to measure what a user waits for.

#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

/** Ends the program once the watched window has been painted for the first time. */
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // after this paint
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    TForm3 menu;
    QuitAfterFirstPaint quit;
    menu.installEventFilter(&quit);
    showMaximizedOnScreen(&menu);
    return QApplication::exec();
}
