#pragma once

// The fixture of the window tests: the settings, the error collector and the pinned seed
// clock a test case runs under, and a window made from the program's window table, shown
// and activated as the menu opens it. Controls are reached by their object names, the
// names the caption sets and the screen readers use, so a test reads what a user sees.
//
// A window test file typically reads:
//
//     class TestMyWindow : public QObject {
//         Q_OBJECT
//     private slots:
//         void init() { session_.reset(); }
//         void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }
//         void start() {
//             TableWindow<TForm1> w;
//             w.click("Activite");
//             QCOMPARE(w.text("Edit1"), QStringLiteral("..."));
//         }
//     private:
//         WindowTestSession session_;
//     };

#include "TestSupport.h"
#include "frame/ExperimentWindow.h"
#include "frame/SharedSettings.h"
#include "widgets/ChartSeries.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>

namespace TestSupport {

/** A laptop's screen and a large screen: the two sizes the windows are laid out for. */
inline constexpr QSize kLaptopScreen{1024, 768};
inline constexpr QSize kLargeScreen{1280, 800};

/**
 * What the test functions of a window test run under, for the test object's lifetime:
 * standalone settings installed in place of the menu's, the error reporter's texts
 * collected instead of shown, the uniform source's clock pinned (so that every run draws
 * the same numbers) and pauses that last nothing. Call reset() in init().
 */
class WindowTestSession {
public:
    explicit WindowTestSession(int seedMillisecond = 321);
    ~WindowTestSession();
    WindowTestSession(const WindowTestSession&) = delete;
    WindowTestSession& operator=(const WindowTestSession&) = delete;

    /**
     * Starts a test function as the program starts: the menu's initial settings (run mode
     * "non", language "FR", no user names), no error collected, the seed clock pinned again
     * at the session's millisecond.
     */
    void reset();

    StandaloneSettings settings;
    ErrorCollector errors;
    PinnedSeedClock seedClock;

private:
    int seedMillisecond_;
};

/**
 * Makes the window the table names `className` as the menu makes it (its entry's factory,
 * named after its class); null when the table has no such window.
 */
ExperimentWindow* makeFromWindowTable(const char* className);

/** The same for the table's window of class Window; null when it is not in the table. */
template <class Window>
Window* makeFromWindowTable() {
    return qobject_cast<Window*>(makeFromWindowTable(Window::staticMetaObject.className()));
}

/**
 * Shows a window at `size` and activates it as the opener does (a failure of the
 * activation goes to the error reporter). The menu shows it maximised; a test pins the size
 * so that the layout is the same on every machine. An invalid size keeps the window's own.
 */
void openAsTheMenuDoes(ExperimentWindow* window, QSize size);

/** The control of `window` with that object name; a test failure when there is none. */
QWidget* control(const QWidget* window, const char* name);

/**
 * How the spin field of that object name is set up, as "minimum..maximum step s: value";
 * "<missing>" without one.
 */
QString spinDesign(const QWidget* window, const char* name);

/** What a field, a memo, a label or a button of `window` shows; "<missing>" without one. */
QString shownText(const QWidget* window, const char* name);

/**
 * Calls `action` once, at the first pass of the event loop that finds a run of `window` in
 * progress (and `ready` true, when given): a way to act in the middle of a run, as a user
 * clicking while it counts. The probe is a zero-delay timer, so it fires only if the run
 * hands control to the interface. Gives the probe, a child of the window: deleting it
 * cancels the action, which a test does before what the action refers to goes.
 */
QTimer* duringTheRun(ExperimentWindow& window, std::function<void()> action,
                     std::function<bool()> ready = {});

/**
 * Clicks a page-print button with the print dialog answered by a PDF file and gives the
 * pages of the file: what a page print is to write is one page. -1 when the click asked the
 * print dialog other than once or wrote no file.
 */
int pagesPrintedBy(QAbstractButton* pagePrintButton);

/** Clicks a button (a left click at its centre, as a user does). */
void click(QAbstractButton* button);

/**
 * A window of the program under test, made from the window table and opened as the menu
 * opens it; deleted with the fixture unless it has gone already (a released demonstration
 * window deletes itself). `window` is the window itself, for its public API.
 */
template <class Window>
class TableWindow {
public:
    /** `prepare` runs on the new window before it is shown (a click sink, a setting). */
    explicit TableWindow(QSize size = kLargeScreen,
                         const std::function<void(Window&)>& prepare = {})
        : owned_(made()), window(*owned_) {
        if (prepare) prepare(window);
        openAsTheMenuDoes(&window, size);
    }
    ~TableWindow() { delete owned_.data(); }
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    /** The control of that object name, of type T; a test failure when there is none. */
    template <class T = QWidget>
    T* child(const char* name) const {
        return qobject_cast<T*>(control(owned_.data(), name));
    }
    /** Clicks the button of that object name. */
    void click(const char* button) const { TestSupport::click(child<QAbstractButton>(button)); }
    void click(QAbstractButton* button) const { TestSupport::click(button); }
    /** Prints the window's page with the button of that object name (pagesPrintedBy). */
    int pagesPrintedBy(const char* button) const {
        return TestSupport::pagesPrintedBy(child<QAbstractButton>(button));
    }
    /** What the control of that object name shows. */
    QString text(const char* name) const { return shownText(owned_.data(), name); }

private:
    static Window* made() {
        Window* window = makeFromWindowTable<Window>();
        if (!window)
            qFatal("the window table has no window of class %s",
                   Window::staticMetaObject.className());
        return window;
    }

    QPointer<Window> owned_;

public:
    Window& window;
};

/**
 * A window with a row of setting buttons (thicknesses, distances) over one mean field and
 * one deviation field each, and a chart of series: measuring is clicking a setting's
 * button, clearing is double-clicking its mean.
 */
template <class Window>
class SeriesWindowUnderTest : public TableWindow<Window> {
public:
    using TableWindow<Window>::TableWindow;
    using TableWindow<Window>::click;
    using TableWindow<Window>::window;

    /** Clicks the buttons of these settings (slots, in the row's order), one after another. */
    void measure(std::initializer_list<int> indices) const {
        for (int k : indices) TestSupport::click(window.Buttons[k]);
    }
    void measureAll() const {
        for (QAbstractButton* b : window.Buttons) TestSupport::click(b);
    }
    /** Double-clicks a setting's mean field, which clears its result. */
    void clearEntry(int slot) const { QTest::mouseDClick(window.MeanEdits[slot], Qt::LeftButton); }
    /**
     * Measures slot `index` with a series of `n` counts and tells whether the interface got
     * control in the middle of it: whether a zero-delay timer fired once the series had shown
     * a count (`counting` true) and before it stored its result. The interface's pass just
     * before the series is made to last 20 ms, so that the series' first pump point is due
     * however fast the machine counts.
     */
    bool timerFiresMidSeries(int index, int n, const std::function<bool()>& counting) {
        bool fired = false;
        QTimer* probe = duringTheRun(
            window, [&] { fired = !window.model().table().isMeasured(index); },
            [&] {
                if (counting()) return true;
                QTest::qSleep(20);
                return false;
            });
        window.SpinEdit1->setValue(n);
        measure({index});
        delete probe;
        return fired;
    }
    /**
     * Measures slot `index` with a series of `n` counts while, at the interface's pass just
     * before the series, an impatient user clicks the next setting's button and the button
     * named `alsoClicked` and double-clicks the first mean. Tells whether those came while
     * the series ran: the window is to refuse them all.
     */
    bool clickedDuringASeries(int index, int n, const char* alsoClicked) {
        bool whileRunning = false;
        QTimer impatient;
        impatient.setSingleShot(true);
        QObject::connect(&impatient, &QTimer::timeout, &window, [&] {
            whileRunning = window.isRunning();
            TestSupport::click(window.Buttons[index + 1]);
            click(alsoClicked);
            QTest::mouseDClick(window.MeanEdits[0], Qt::LeftButton);
        });
        impatient.start(0);
        window.SpinEdit1->setValue(n);
        measure({index});
        return whileRunning;
    }
    /** Points on the whole chart. */
    int totalPoints() const {
        int total = 0;
        for (const auto* s : window.Series) total += s->count();
        return total;
    }
};

}  // namespace TestSupport
