#pragma once

// A window a test has put on the screen, as a user meets it: shown at a pinned size (or
// maximised, as the menu shows its windows), an experiment window activated as the menu
// activates it, its controls reached by their object names (the names the caption sets and
// the screen readers use). A control that is not there stops the test with the window's and
// the control's names (TestStopped.h) instead of handing a null to the next line.
//
// WindowFixture (WindowFixture.h) makes the program's windows by class name on top of this;
// tests of the lower layers open their own widgets with it directly.

#include "TestStopped.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <source_location>

namespace TestSupport {

/** A laptop's screen and a large screen: the two sizes the windows are laid out for. */
inline constexpr QSize kLaptopScreen{1024, 768};
inline constexpr QSize kLargeScreen{1280, 800};

/** How a test puts a window on the screen. */
struct Opening {
    /** Its size: pinned, so that the layout is the same on every machine; invalid keeps its own. */
    QSize size = kLargeScreen;
    /** Maximised on its screen instead, as the menu shows its windows (`size` unused). */
    bool maximised = false;
    /** The layout requests posted while it opened handled before the test reads geometry. */
    bool laidOut = false;
    /** Waits until the window system has exposed it (the test stops if it never is). */
    bool exposed = false;
};

/** "TForm4 (objectName)" or the class alone: how a message names a window. */
QString describedWindow(const QWidget* window);

/**
 * The control of `window` with that object name; stops the test, naming the window and the
 * control, when there is none.
 */
QWidget* control(const QWidget* window, const char* name,
                 std::source_location where = std::source_location::current());

/** The same, of type T: stops the test also when the control is of another type. */
template <class T>
T* control(const QWidget* window, const char* name,
           std::source_location where = std::source_location::current()) {
    QWidget* found = control(window, name, where);
    if (auto* typed = qobject_cast<T*>(found)) return typed;
    stopTheTest(QStringLiteral("the control %1 of %2 is a %3, not a %4")
                    .arg(QString::fromUtf8(name), describedWindow(window),
                         QString::fromLatin1(found->metaObject()->className()),
                         QString::fromLatin1(T::staticMetaObject.className())),
                where);
}

/** What a field, a memo, a label or a button of `window` shows; "<missing>" without one. */
QString shownText(const QWidget* window, const char* name);

/** Clicks a button (a left click at its centre, as a user does). */
void click(QAbstractButton* button);

/**
 * Clicks a page-print button with the print dialog answered by a PDF file and gives the
 * pages of the file: what a page print is to write is one page. -1 when the click asked the
 * print dialog other than once or wrote no file.
 */
int pagesPrintedBy(QAbstractButton* pagePrintButton);

/**
 * A window on the screen for the fixture's lifetime: shown as `Opening` says, and, for an
 * experiment window, activated as the menu activates it (a failure of the activation goes to
 * the error reporter). An owned window is deleted with the fixture unless it has gone
 * already (a released demonstration window deletes itself); a borrowed one is left as it is.
 */
class OpenedWindow {
public:
    OpenedWindow(std::unique_ptr<QWidget> window, const Opening& opening);
    OpenedWindow(QWidget& borrowed, const Opening& opening);
    virtual ~OpenedWindow();
    OpenedWindow(const OpenedWindow&) = delete;
    OpenedWindow& operator=(const OpenedWindow&) = delete;

    /** The window; null once it has gone. */
    QWidget* get() const { return window_.data(); }
    QWidget* operator->() const { return window_.data(); }
    explicit operator bool() const { return !window_.isNull(); }

    /** The control of that object name, of type T; stops the test when there is none. */
    template <class T = QWidget>
    T* child(const char* name, std::source_location where = std::source_location::current()) const {
        return control<T>(window_.data(), name, where);
    }
    /** Clicks the button of that object name. */
    void click(const char* button,
               std::source_location where = std::source_location::current()) const {
        TestSupport::click(child<QAbstractButton>(button, where));
    }
    void click(QAbstractButton* button) const { TestSupport::click(button); }
    /** Prints the window's page with the button of that object name (pagesPrintedBy). */
    int pagesPrintedBy(const char* button,
                       std::source_location where = std::source_location::current()) const {
        return TestSupport::pagesPrintedBy(child<QAbstractButton>(button, where));
    }
    /** What the control of that object name shows. */
    QString text(const char* name) const { return shownText(window_.data(), name); }

private:
    void open(const Opening& opening);

    QPointer<QWidget> window_;
    bool owned_ = false;
};

}  // namespace TestSupport
