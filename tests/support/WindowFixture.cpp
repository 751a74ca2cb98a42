/*
 * Makes the program's windows by class name and runs them for tests, either opened through a
 * fixture or visited in a modal loop. For a fixture, made() sets the language, calls makeWindow()
 * and applies the preparation before OpenedWindow shows the result; visitFromMenu() takes its
 * window straight from the table and drives it from a timer. The session's settings and the
 * journal are installed as process-wide pointers to members of the test's own objects, so those
 * objects must outlive the windows that use them. Where the fixture cannot go on without
 * something, it throws through stopTheTest().
 */
#include "WindowFixture.h"

#include "app/UnitMenu.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/sound/UnitSon.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

namespace TestSupport {

WindowTestSession::WindowTestSession(int seedMillisecond)
    : seedClock(seedMillisecond), seedMillisecond_(seedMillisecond) {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    installSharedSettings(&settings);
}

WindowTestSession::~WindowTestSession() { installSharedSettings(nullptr); }

void WindowTestSession::reset() {
    // The settings are assigned in place, so the installed pointer stays good.
    settings = StandaloneSettings{};
    errors.texts.clear();
    // Pinning again also ends a moveOn() that a previous test function started.
    seedClock.pin(seedMillisecond_);
}

namespace {

/** The sound window is given the silent click; any other window is left as it is. */
ExperimentWindow* silenced(ExperimentWindow* window) {
    // The cast gives null for any other class, and for a null window, which is then passed
    // through.
    if (auto* sound = qobject_cast<Tform9*>(window))
        sound->setClick(std::make_unique<SilentClick>());
    return window;
}

}  // namespace

ExperimentWindow* makeFromWindowTable(const char* className) {
    for (const WindowEntry& entry : windowTable()) {
        // Entries without a factory are skipped, so asking for one gives null just as an unknown
        // name does.
        if (entry.className != QLatin1String(className) || !entry.create) continue;
        // The menu names each window it makes after its class.
        ExperimentWindow* window = silenced(entry.create());
        window->setObjectName(entry.className);
        return window;
    }
    return nullptr;
}

WindowTable loggedTable(QList<Created>& log) {
    // A copy is changed, so the program's own table keeps its factories.
    WindowTable table = windowTable();
    for (WindowEntry& entry : table) {
        if (!entry.create) continue;
        // The old factory and the name are copied into the new function before it replaces the
        // entry's; reaching them through `entry` would make the function call itself.
        entry.create = [&log, className = entry.className, make = entry.create] {
            ExperimentWindow* window = silenced(make());
            log << Created{className, window};
            return window;
        };
    }
    return table;
}

QStringList menuAndWindowClasses() {
    QStringList classes{QString::fromLatin1(kMenuClass)};
    // Only entries with a factory are listed, so each name given here is one makeWindow() can look
    // up.
    for (const WindowEntry& entry : windowTable())
        if (entry.create) classes << entry.className;
    return classes;
}

std::unique_ptr<QWidget> makeWindow(const QString& className, QList<Created>* log) {
    // The log matters for the menu alone, since only the menu makes further windows.
    if (className == QLatin1String(kMenuClass))
        return log ? std::make_unique<TForm3>(loggedTable(*log)) : std::make_unique<TForm3>();
    return std::unique_ptr<QWidget>(makeFromWindowTable(qPrintable(className)));
}

namespace {

/** The window of that class made as `making` says; the test stops without one. */
std::unique_ptr<QWidget> made(const QString& className, const Making& making) {
    // An experiment window reads its language from the shared settings as it opens; the
    // menu is told its own.
    const bool menu = className == QLatin1String(kMenuClass);
    // The language stays in the shared settings for windows made later, until it is set again or
    // the session is reset.
    if (!making.language.isEmpty() && !menu) sharedSettings().setLanguageCode(making.language);
    std::unique_ptr<QWidget> window = makeWindow(className, making.log);
    if (!window)
        stopTheTest(QStringLiteral("the program has no window of class %1").arg(className));
    // The cast needs no check: for the menu's class name makeWindow() makes a TForm3.
    if (!making.language.isEmpty() && menu)
        static_cast<TForm3*>(window.get())->setLanguageCode(making.language);
    // Runs last, so it can override the language just set.
    if (making.prepare) making.prepare(*window);
    return window;
}

}  // namespace

WindowFixture::WindowFixture(const QString& className, const Opening& opening, const Making& making)
    : OpenedWindow(made(className, making), opening) {}

const tavrel::ResultTable& resultTableOf(const SettingSeriesWindow& window) {
    if (auto* beta = qobject_cast<const TForm4*>(&window)) return beta->model().table();
    if (auto* lead = qobject_cast<const TForm5*>(&window)) return lead->model().table();
    if (auto* distance = qobject_cast<const TForm6*>(&window)) return distance->model().table();
    // stopTheTest() does not return, so no value is needed after it.
    stopTheTest(describedWindow(&window) + QStringLiteral(" is not a window of the family"));
}

QString spinDesign(const QWidget* window, const char* name) {
    // A null window is answered like a missing control. A field from 0 to 20 in steps of 5,
    // standing at 10, reads "0..20 step 5: 10".
    auto* spin = window ? window->findChild<QSpinBox*>(QString::fromUtf8(name)) : nullptr;
    if (!spin) return QStringLiteral("<missing>");
    return QStringLiteral("%1..%2 step %3: %4")
        .arg(spin->minimum())
        .arg(spin->maximum())
        .arg(spin->singleStep())
        .arg(spin->value());
}

QTimer* duringTheRun(ExperimentWindow& window, std::function<void()> action,
                     std::function<bool()> ready) {
    auto* probe = new QTimer(&window);
    // With a zero interval the probe fires at each pass of the event loop until it is stopped.
    probe->setInterval(0);
    QObject::connect(probe, &QTimer::timeout, &window, [&window, probe, action, ready] {
        // Returning leaves the timer running, so the conditions are tried again at the next pass.
        if (!window.isRunning() || (ready && !ready())) return;
        // Stopped before the action, which may pass events itself and would otherwise be entered a
        // second time.
        probe->stop();
        action();
    });
    probe->start();
    return probe;
}

InstalledJournal::InstalledJournal(QString window) : window_(std::move(window)) {
    // The journal is installed only once its file exists. If this throws, the destructor does not
    // run, so an earlier installation would leave a pointer to a destroyed journal.
    if (const SessionError error = journal.create(dir_.filePath(QStringLiteral("s.db"))))
        stopTheTest(QStringLiteral("no session: ") + error.message);
    MeasurementJournal::install(&journal);
}

InstalledJournal::~InstalledJournal() { MeasurementJournal::install(nullptr); }

QList<SessionMeasurement> InstalledJournal::stored(const QString& window) const {
    // Read from outside, as whoever opens the file later does, once the program's writes
    // (made in the background) are done.
    journal.waitForWrites();
    SessionJournal reader;
    if (const SessionError error = reader.open(journal.path()))
        stopTheTest(QStringLiteral("the session does not open: ") + error.message);
    return reader.measurements(window.isEmpty() ? window_ : window);
}

QStringList InstalledJournal::storedKinds(const QString& window) const {
    QStringList kinds;
    for (const SessionMeasurement& m : stored(window)) kinds << m.kind;
    return kinds;
}

void visitFromMenu(const char* className, const std::function<void(ExperimentWindow&)>& inside,
                   QSize size) {
    // The guarded pointer turns null when the window is deleted, which the check after the visit
    // relies on.
    QPointer<ExperimentWindow> window = makeFromWindowTable(className);
    if (!window)
        stopTheTest(QStringLiteral("the window table has no window of class %1")
                        .arg(QLatin1String(className)));
    // Taken before the window opens, to tell its modal loop from event passes made at the opener's
    // own level.
    const int openerLevel = QThread::currentThread()->loopLevel();
    auto* inItsLoop = new QTimer(window);
    QObject::connect(
        inItsLoop, &QTimer::timeout, window, [window, inItsLoop, inside, size, openerLevel] {
            // With an opener at level 0, passes during activation still read 0 and are skipped;
            // the first one in the modal loop reads 1.
            if (QThread::currentThread()->loopLevel() <= openerLevel) return;
            // Stopped first, because `inside` may process events and the timer would then start
            // the visit again.
            inItsLoop->stop();
            if (size.isValid()) window->resize(size);
            inside(*window);  // a failed check returns here: the visit still ends with "Menu"
            click(window->Fin);
        });
    inItsLoop->start(0);
    // Does not return until the modal loop ends, so everything the visit does happens in the
    // timer's function above.
    ExperimentWindow::openModal(window);
    if (window)
        stopTheTest(QStringLiteral("%1 was not closed by \"Menu\"").arg(QLatin1String(className)));
}

QImage visitAndLook(const char* className, const std::function<void(ExperimentWindow&)>& act) {
    // Stays a null image if the size check below fails, because QTRY_COMPARE then leaves the
    // function before the grab.
    QImage shown;
    visitFromMenu(className, [&](ExperimentWindow& w) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // No window manager and a small screen of its own: the window gets a laptop's.
            w.showNormal();
            w.setGeometry(QRect(QPoint(0, 0), kLaptopScreen));
        } else {
            // Once the window manager has maximised it on its screen, in its own time.
            QTRY_COMPARE(w.frameGeometry(), w.screen()->availableGeometry());
        }
        // Only layout requests are delivered here, so that `act` finds the controls at their new
        // places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        act(w);
        // The charts' queued replots and the layouts' requests: as the screen shows it.
        QCoreApplication::sendPostedEvents();
        w.Fin->setFocus(Qt::MouseFocusReason);
        // The picture is a copy and outlives the window, which "Menu" deletes right after.
        shown = w.grab().toImage();
    });
    return shown;
}

}  // namespace TestSupport
