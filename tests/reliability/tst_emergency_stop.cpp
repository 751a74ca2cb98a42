// The emergency stop of each of the eight windows, in a child process: a click on the stop
// picture ends the program at once, with status 1 from the activity window and 0 from the
// others, whether the window is idle, in the middle of a run, or playing its script in the
// demonstration. Each window is opened as the program opens it: from the menu's button,
// or by the menu's demonstration.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "frame/Pauses.h"
#include "widgets/StopPicture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

using TestSupport::Created;
using TestSupport::loggedTable;

namespace {

// Statuses of a child whose stop did not end the program: it went on after the click, the
// run it should have cut short went on to its end, or the moment to click never came.
constexpr int kWentOnAfterTheClick = 97;
constexpr int kRunWentToItsEnd = 96;
constexpr int kNeverClicked = 95;

/**
 * When the stop picture is clicked: in the window opened from the menu, idle or in the
 * middle of a run; in the window the demonstration opened, in the middle of one of its
 * script's runs, or between them (in a pause, or at the script's own pump points; the
 * activity script hands control back only inside its pauses there).
 */
enum class When { Idle, DuringARun, DuringAScriptRun, BetweenScriptRuns };

const char* const kWhenNames[] = {"idle", "during a run", "during a run of the demonstration",
                                  "between the runs of the demonstration"};

/** The button that starts each window's run, and the status its stop ends the program with. */
struct StopCase {
    const char* className;
    const char* runButton;
    int exitStatus;
};

// clang-format off
const StopCase kCases[] = {
    // The sound script is one run; its results are held on screen after it.
    {"Tform9", "Button1", 0},
    {"TForm8", "Button1", 0},
    {"TForm1", "Activite", 1},
    {"TForm2", "Button1intervalles", 0},
    {"TForm4", "Button0", 0},
    {"TForm7", "Button15", 0},
    {"TForm5", "Button0", 0},
    {"TForm6", "Button2", 0},
};
// clang-format on

const When kMoments[] = {When::Idle, When::DuringARun, When::DuringAScriptRun,
                         When::BetweenScriptRuns};

QByteArray scenarioName(const char* className, When when) {
    return QByteArray(className) + " stopped " + kWhenNames[static_cast<int>(when)];
}

/**
 * Opens the window from the menu (or lets the demonstration open it) and clicks its stop
 * picture at the chosen moment. Returns only if the program was not ended.
 */
void playStop(const StopCase& stopCase, When when) {
    const bool demonstration = when == When::DuringAScriptRun || when == When::BetweenScriptRuns;
    // Between the script's runs, pauses that last a little (a pause hands control to the
    // interface while it lasts); none otherwise.
    Pauses::setStepDuration(when == When::BetweenScriptRuns ? std::chrono::nanoseconds(1000)
                                                            : std::chrono::nanoseconds(0));
    // The sound window's clicks wait on the tick counter: 1 ms per reading.
    TestSupport::PinnedTickClock ticks(1'000'000, 1);
    // Every pump point of a run hands control to the interface, so that "during a run" is a
    // moment of every run on every machine: the watcher below sees the run at its first pump
    // point, however soon the machine would finish it.
    const TestSupport::PinnedPumpInterval everyPumpPoint;
    TestSupport::ErrorCollector errors;
    const QString className = QString::fromLatin1(stopCase.className);
    QList<Created> created;
    TForm3 menu(loggedTable(created));
    menu.show();

    bool runStarted = false;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, &menu, [&] {
        ExperimentWindow* window =
            demonstration ? menu.currentInstance(className).data()
                          : qobject_cast<ExperimentWindow*>(QApplication::activeModalWidget());
        if (!window || window->objectName() != className) return;
        const auto stop = [window] {
            QTest::mouseClick(window->Image1, Qt::LeftButton);
            std::_Exit(kWentOnAfterTheClick);
        };
        switch (when) {
            case When::Idle:
                if (!window->isRunning()) stop();
                return;
            case When::DuringAScriptRun:
                if (window->isPlayingScript() && window->isRunning()) stop();
                return;
            case When::BetweenScriptRuns:
                if (window->isPlayingScript() && !window->isRunning()) stop();
                return;
            case When::DuringARun:
                if (window->isRunning()) stop();
                if (runStarted) return;
                runStarted = true;
                // Once the activation is over: the run's first pump point then hands
                // control back to this watcher.
                QTimer::singleShot(0, window, [window, &stopCase] {
                    auto* run =
                        window->findChild<QPushButton*>(QString::fromLatin1(stopCase.runButton));
                    if (!run) std::_Exit(kNeverClicked);
                    QTest::mouseClick(run, Qt::LeftButton);
                    std::_Exit(kRunWentToItsEnd);
                });
                return;
        }
    });
    watcher.start();
    QTimer::singleShot(30000, [] { std::_Exit(kNeverClicked); });

    if (demonstration) {
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Button5")), Qt::LeftButton);
        std::_Exit(kNeverClicked);  // the whole demonstration played: the moment never came
    }
    for (const WindowEntry& entry : windowTable())
        if (entry.className == className)
            QTest::mouseClick(menu.findChild<QPushButton*>(entry.menuButton), Qt::LeftButton);
}

const bool scenariosRegistered = [] {
    for (const StopCase& stopCase : kCases)
        for (const When when : kMoments)
            TestSupport::ChildScenario(scenarioName(stopCase.className, when).constData(),
                                       [&stopCase, when] { playStop(stopCase, when); });
    return true;
}();

}  // namespace

class EmergencyStopTest : public QObject {
    Q_OBJECT

private slots:
    void stopEndsTheProgramAtOnce_data() {
        QTest::addColumn<QByteArray>("scenario");
        QTest::addColumn<int>("exitStatus");
        QVERIFY(scenariosRegistered);
        for (const StopCase& stopCase : kCases)
            for (const When when : kMoments) {
                const QByteArray name = scenarioName(stopCase.className, when);
                QTest::newRow(name.constData()) << name << stopCase.exitStatus;
            }
    }

    void stopEndsTheProgramAtOnce() {
        QFETCH(QByteArray, scenario);
        QFETCH(int, exitStatus);
        QCOMPARE(TestSupport::exitStatusInChild(scenario.constData()), exitStatus);
    }

    // Every window of the program has its case: a window added later is not left out.
    void everyWindowHasItsCase() {
        QStringList tabled;
        for (const WindowEntry& entry : windowTable()) tabled << entry.className;
        QStringList cased;
        for (const StopCase& stopCase : kCases) cased << QString::fromLatin1(stopCase.className);
        QCOMPARE(cased, tabled);
    }
};

TAVREL_TEST_MAIN(EmergencyStopTest)

#include "tst_emergency_stop.moc"
