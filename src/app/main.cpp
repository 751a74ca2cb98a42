#include "app/SessionKeeper.h"
#include "app/UnitMenu.h"
#include "frame/CountSourceChoice.h"
#include "frame/ExperimentWindow.h"
#include "frame/Language.h"
#include "widgets/ProgramZoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>

#include <cstdio>
#include <thread>

namespace {

/**
 * An icon read from its file the first time it is drawn. Reading an icon file at once
 * looks for the toolkit's icon and image plug-ins, a few milliseconds of every start spent
 * on an icon that the menu, which has its own, never shows.
 */
class IconFromFileWhenShown : public QIconEngine {
public:
    explicit IconFromFileWhenShown(QString file) : file_(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconFromFileWhenShown(file_); }
    QString key() const override { return QStringLiteral("IconFromFileWhenShown"); }

private:
    const QIcon& icon() {
        if (icon_.isNull()) icon_ = QIcon(file_);
        return icon_;
    }

    const QString file_;
    QIcon icon_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The first text measured makes the toolkit read the system's font configuration and list
    // every installed face, about ten milliseconds that the menu's title would wait for. Read
    // on a second thread, the list is made while the menu's window is created and shown; the
    // font database lets one user in at a time, so the title waits only for what is left.
    const std::jthread fontList([] { QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    // The installed menu entry is fr.tavrel.Tavrel.desktop: Wayland compositors tie the
    // windows to it (and so to its icon) by this name; X11 desktops by the window class
    // "Tavrel" (the application name), which the entry names as StartupWMClass.
    QApplication::setDesktopFileName(QStringLiteral("fr.tavrel.Tavrel"));

    // The language: the user's languages, or `--langue CODE`; the toolkit's own dialogs (print
    // dialog, message boxes) speak it too.
    const Language::Choice language = Language::choose(
        QApplication::arguments(), Language::Environment::ofProcess(), Language::translatedCodes());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", language.error.toLocal8Bit().constData());
        return 2;
    }
    Language::installToolkitTranslations(language.code);

    // Where the counting windows take their counts: the choice kept from the last time, or
    // `--compteur` for this run (`--compteur simulation` goes back to the simulation).
    const CounterChoice counter = CounterAddress::fromArguments(QApplication::arguments());
    if (!counter.error.isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     Language::translate(language.code, counter.error)
                         .arg(counter.value)
                         .toLocal8Bit()
                         .constData());
        return 2;
    }
    CountSourceChoice::setPersistent(true);
    CountSourceChoice::loadKept();
    if (counter.address) CountSourceChoice::set(*counter.address, false);

    // The size chosen last with Ctrl++ / Ctrl+−, else one that fills a large screen.
    ProgramZoom::setPersistent(true);
    ProgramZoom::setPercent(ProgramZoom::startPercent(QGuiApplication::primaryScreen()));

    TForm3 menu(windowTable(), nullptr, TForm3::Opening::ShownMaximised, language.code);
    // The program's icon, from its own resources, for desktops that do not look the menu entry
    // up and for a program run from the build tree; given once the menu's window exists, as
    // a window asks for the program's icon when it is created, which would read the icon's
    // file for a window that shows its own.
    QApplication::setWindowIcon(
        QIcon(new IconFromFileWhenShown(QStringLiteral(":/icons/tavrel.png"))));

    // The class's session: every measurement kept as it is taken; an interrupted one offered
    // back. "Fin" closes it cleanly; any other end (a crash, the stop picture, a logout) leaves
    // it to be offered at the next start.
    SessionKeeper session;
    session.start(&menu);
    menu.setSessionKeeper(&session);
    const int status = QApplication::exec();
    menu.setSessionKeeper(nullptr);
    return status;
}
