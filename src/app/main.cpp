#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"
#include "widgets/ProgramZoom.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

    // The interface is French: so are the toolkit's own dialogs (print dialog, message boxes).
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    // The size chosen last with Ctrl++ / Ctrl+−, else one that fills a large screen.
    ProgramZoom::setPersistent(true);
    ProgramZoom::setPercent(ProgramZoom::startPercent(QGuiApplication::primaryScreen()));

    TForm3 menu;
    showMaximizedOnScreen(&menu);
    return QApplication::exec();
}
