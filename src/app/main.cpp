#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"
#include "frame/Language.h"
#include "widgets/ProgramZoom.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    // The installed menu entry is fr.tavrel.Tavrel.desktop: Wayland compositors tie the
    // windows to it (and so to its icon) by this name; X11 desktops by the window class
    // "Tavrel" (the application name), which the entry names as StartupWMClass. The icon is
    // also set from the program's own resources, for desktops that do not look the entry up
    // and for a program run from the build tree.
    QApplication::setDesktopFileName(QStringLiteral("fr.tavrel.Tavrel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavrel.png")));

    // The language: the user's languages, or `--langue CODE`; the toolkit's own dialogs (print
    // dialog, message boxes) speak it too.
    const Language::Choice language = Language::choose(
        QApplication::arguments(), Language::Environment::ofProcess(), Language::translatedCodes());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", language.error.toLocal8Bit().constData());
        return 2;
    }
    Language::installToolkitTranslations(language.code);

    // The size chosen last with Ctrl++ / Ctrl+−, else one that fills a large screen.
    ProgramZoom::setPersistent(true);
    ProgramZoom::setPercent(ProgramZoom::startPercent(QGuiApplication::primaryScreen()));

    TForm3 menu;
    menu.setLanguageCode(language.code);
    showMaximizedOnScreen(&menu);
    return QApplication::exec();
}
