#pragma once

// The fixture of the window tests: the settings, the error collector and the pinned seed
// clock a test case runs under, and a window of the program (the menu, or a window of the
// program's window table) made by its class name, shown and activated as the menu opens it.
// Controls are reached by their object names, the names the caption sets and the screen
// readers use, so a test reads what a user sees; a control that is not there stops the test
// with its name and the window's (OpenedWindow.h).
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
//
// A table-driven test opens its window by the class name its row holds:
//
//     WindowFixture w(className, {.size = kLaptopScreen}, {.language = "EN"});

#include "OpenedWindow.h"
#include "TestSupport.h"
#include "app/WindowTable.h"
#include "experiments/sound/DecayClickModel.h"
#include "frame/ExperimentWindow.h"
#include "frame/SettingSeriesWindow.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"
#include "widgets/ChartSeries.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>

namespace TestSupport {

/** The menu's class: opened by name as the windows are. */
inline constexpr char kMenuClass[] = "TForm3";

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

/** A loudspeaker that makes no sound: the sound window's runs stay silent in tests. */
class SilentClick : public tavrel::DecayClick {
public:
    void click() override {}
};

/** One window a logged factory made: its class, and the window while it exists. */
struct Created {
    QString className;
    QPointer<ExperimentWindow> window;
};

/**
 * Makes the window the table names `className` as the menu makes it (its entry's factory,
 * named after its class), the sound window with a silent click; null when the table has no
 * such window.
 */
ExperimentWindow* makeFromWindowTable(const char* className);

/** The same for the table's window of class Window; null when it is not in the table. */
template <class Window>
Window* makeFromWindowTable() {
    return qobject_cast<Window*>(makeFromWindowTable(Window::staticMetaObject.className()));
}

/**
 * The program's window table with every factory making its window as makeFromWindowTable()
 * does and logging it in `log` (which must outlive the table's use): what a menu under test
 * is given to see which windows it made and whether they have gone.
 */
WindowTable loggedTable(QList<Created>& log);

/** The menu's class followed by the class of every window of the table, in its order. */
QStringList menuAndWindowClasses();

/**
 * Makes the menu (with a logged table when `log` is given) or a window of the table by its
 * class name, not shown; null when the program has no such window.
 */
std::unique_ptr<QWidget> makeWindow(const QString& className, QList<Created>* log = nullptr);

/**
 * How the spin field of that object name is set up, as "minimum..maximum step s: value";
 * "<missing>" without one.
 */
QString spinDesign(const QWidget* window, const char* name);

/**
 * Calls `action` once, at the first pass of the event loop that finds a run of `window` in
 * progress (and `ready` true, when given): a way to act in the middle of a run, as a user
 * clicking while it counts. The probe is a zero-delay timer, so it fires only if the run
 * hands control to the interface. Gives the probe, a child of the window: deleting it
 * cancels the action, which a test does before what the action refers to goes.
 */
QTimer* duringTheRun(ExperimentWindow& window, std::function<void()> action,
                     std::function<bool()> ready = {});

/** What a window is made with, besides how it is shown. */
struct Making {
    /** The language it opens in ("FR", "EN"); empty: the shared settings' as they are. */
    QString language{};
    /** The menu only: the windows it makes, logged (loggedTable()). */
    QList<Created>* log = nullptr;
    /** Runs on the new window before it is shown (a click sink, a setting). */
    std::function<void(QWidget&)> prepare{};
};

/**
 * A window of the program made by class name at run time (the menu, kMenuClass, or a window
 * of the table), as `making` says, then shown and activated as `opening` says. A class the
 * program does not have stops the test.
 */
class WindowFixture : public OpenedWindow {
public:
    explicit WindowFixture(const QString& className, const Opening& opening = {},
                           const Making& making = {});

    /** The experiment window; null for the menu. */
    ExperimentWindow* experiment() const { return qobject_cast<ExperimentWindow*>(get()); }
};

/**
 * A window of class Window from the program's window table, opened at `size` as the menu
 * opens it. `window` is the window itself, for its public API.
 */
template <class Window>
class TableWindow : public WindowFixture {
public:
    /** `prepare` runs on the new window before it is shown (a click sink, a setting). */
    explicit TableWindow(QSize size = kLargeScreen,
                         const std::function<void(Window&)>& prepare = {})
        : TableWindow(QString::fromLatin1(Window::staticMetaObject.className()), size, prepare) {}
    /**
     * The table's window of that class, which is a Window (a base of the class: a test of a
     * family of windows whose rows name the classes).
     */
    TableWindow(const QString& className, QSize size,
                const std::function<void(Window&)>& prepare = {})
        : WindowFixture(className, {.size = size}, {.prepare = preparing(prepare)}),
          window(*windowOf(get(), className)) {}

    Window& window;

private:
    static std::function<void(QWidget&)> preparing(const std::function<void(Window&)>& prepare) {
        if (!prepare) return {};
        return [prepare](QWidget& made) {
            if (auto* w = qobject_cast<Window*>(&made)) prepare(*w);
        };
    }
    static Window* windowOf(QWidget* made, const QString& className) {
        auto* w = qobject_cast<Window*>(made);
        if (!w)
            stopTheTest(
                QStringLiteral("the window %1 is no %2")
                    .arg(className, QString::fromLatin1(Window::staticMetaObject.className())));
        return w;
    }
};

/** The result table of a setting-series window (beta, gamma, distance): its slots' results. */
const tavrel::ResultTable& resultTableOf(const SettingSeriesWindow& window);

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
     * a count (`counting` true) and before it stored its result. Every pump point of the
     * series is a pass meanwhile, so that the moment comes however fast the machine counts.
     */
    bool timerFiresMidSeries(int index, int n, const std::function<bool()>& counting) {
        bool fired = false;
        const PinnedPumpInterval everyPumpPoint;
        QTimer* probe = duringTheRun(
            window, [&] { fired = !resultTableOf(window).isMeasured(index); }, counting);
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

/**
 * A session journal on a file of its own, installed as the program's while it lives, so
 * that the windows write to it. `window` (a class name) is whose measurements stored() reads
 * when it is given none.
 */
class InstalledJournal {
public:
    explicit InstalledJournal(QString window = {});
    ~InstalledJournal();
    InstalledJournal(const InstalledJournal&) = delete;
    InstalledJournal& operator=(const InstalledJournal&) = delete;

    /** What the file holds of the window, read on a connection of its own as a reader would. */
    QList<SessionMeasurement> stored(const QString& window = {}) const;
    /** The kinds of those measurements, in order (the chain marks included). */
    QStringList storedKinds(const QString& window = {}) const;

    SessionJournal journal;

private:
    QTemporaryDir dir_;
    QString window_;
};

/**
 * A visit of a window as the menu makes one: a new window of the table opened modally;
 * `inside` runs once it waits in its modal loop (the activation passes events too, before
 * the window has offered its measurements back), at `size` if one is given; then "Menu",
 * which closes and deletes it. Stops the test if the window is still there after.
 */
void visitFromMenu(const char* className, const std::function<void(ExperimentWindow&)>& inside,
                   QSize size = {});

/**
 * A visit from the menu that looks at the window as a student leaves it: laid out at a
 * laptop's size (offscreen) or once the window manager has maximised it, `act` runs, then
 * the window is grabbed as the screen shows it, "Menu" focused; the picture is given.
 */
QImage visitAndLook(const char* className, const std::function<void(ExperimentWindow&)>& act);

template <class Window>
void visitFromMenu(const std::function<void(Window&)>& inside, QSize size = {}) {
    visitFromMenu(
        Window::staticMetaObject.className(),
        [&inside](ExperimentWindow& w) { inside(static_cast<Window&>(w)); }, size);
}

}  // namespace TestSupport
