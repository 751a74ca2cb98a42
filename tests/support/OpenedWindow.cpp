/*
 * Puts a test's window on the screen and reaches its controls by object name. Both constructors go
 * through open(), which shows the window, then activates it if it is an experiment window, then
 * waits or handles events as asked. The window is held in a QPointer, so later calls see null once
 * it has been deleted, and the free functions accept that null.
 */
#include "OpenedWindow.h"

#include "TestSupport.h"
#include "frame/ErrorReporter.h"
#include "frame/ExperimentWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace TestSupport {

QString describedWindow(const QWidget* window) {
    if (!window) return QStringLiteral("a window that has gone");
    const QString className = QString::fromLatin1(window->metaObject()->className());
    const QString name = window->objectName();
    return name.isEmpty() || name == className ? className
                                               : QStringLiteral("%1 (%2)").arg(className, name);
}

QWidget* control(const QWidget* window, const char* name, std::source_location where) {
    if (auto* found = window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr)
        return found;
    // Nothing is returned after this call, so it must not come back to its caller.
    stopTheTest(QStringLiteral("%1 has no control named %2")
                    .arg(describedWindow(window), QString::fromUtf8(name)),
                where);
}

QString shownText(const QWidget* window, const char* name) {
    // A null window, an unknown name and a control of another type all fall through the casts,
    // since qobject_cast of null gives null.
    QObject* c = window ? window->findChild<QObject*>(QString::fromUtf8(name)) : nullptr;
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c)) return m->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    return QStringLiteral("<missing>");
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

int pagesPrintedBy(QAbstractButton* pagePrintButton) {
    // Has to exist before the click, and stays alive until its dialog and page counts are read.
    PdfPrinter printer;
    click(pagePrintButton);
    return printer.dialogs == 1 ? printer.pageCount() : -1;
}

OpenedWindow::OpenedWindow(std::unique_ptr<QWidget> window, const Opening& opening)
    : window_(window.release()), owned_(true) {
    open(opening);
}

OpenedWindow::OpenedWindow(QWidget& borrowed, const Opening& opening) : window_(&borrowed) {
    open(opening);
}

OpenedWindow::~OpenedWindow() {
    // The QPointer owns nothing, hence the flag; if the window has already gone this deletes null,
    // which does nothing.
    if (owned_) delete window_.data();
}

void OpenedWindow::open(const Opening& opening) {
    QWidget* window = window_.data();
    if (opening.maximised) {
        showMaximizedOnScreen(window);
    } else {
        if (opening.size.isValid()) window->resize(opening.size);
        window->show();
    }
    if (auto* experiment = qobject_cast<ExperimentWindow*>(window))
        ErrorReporter::guarded(experiment, [experiment] { experiment->Init(); });
    // Tests window_ rather than the raw pointer, which would dangle if the window was deleted
    // during the activation.
    if (opening.exposed && window_ && !QTest::qWaitForWindowExposed(window))
        stopTheTest(describedWindow(window) + QStringLiteral(" was never exposed"));
    if (opening.laidOut) QCoreApplication::processEvents();
}

}  // namespace TestSupport
