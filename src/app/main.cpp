#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel"));
    QApplication::setDesktopFileName(QStringLiteral("tavrel"));

    // The interface is French: so are the toolkit's own dialogs (print dialog, message boxes).
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    TForm3 menu;
    showMaximizedOnScreen(&menu);
    return QApplication::exec();
}
