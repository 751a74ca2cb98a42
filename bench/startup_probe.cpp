// The program's start-up up to the menu painted on screen, then an immediate exit: timed as
// a whole process (and its peak memory read) to measure what a user waits for.

#include "app/UnitMenu.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QTimer>

#include <thread>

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
    // As the program opens its menu: the font list read beside, the window shown as it is
    // built.
    const std::jthread fontList([] { QFontDatabase::families(); });
    TForm3 menu(windowTable(), nullptr, TForm3::Opening::ShownMaximised);
    QuitAfterFirstPaint quit;
    menu.installEventFilter(&quit);
    return QApplication::exec();
}
