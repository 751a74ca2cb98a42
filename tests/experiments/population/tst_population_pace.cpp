// The population run is paced so that a class sees it: each step stays on screen its time on
// the tick counter (here a stepping clock, so the test takes no time), and "Menu" and the
// stop picture answer while it lasts.

#include "TestSupport.h"
#include "experiments/population/UnitReseau.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "sim/ProgramWide.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace TestSupport;

namespace {

/**
 * Calls `act` once, at the run's first pass of the event loop after its tenth step: the
 * middle of a run of 1000 steps. The tick counter moves on a millisecond at every reading and
 * every pump point is a pass, so that moment comes on any machine and takes no time.
 */
void atTheTenthStep(TForm8& window, const std::function<void()>& act) {
    auto* probe = new QTimer(&window);
    QObject::connect(probe, &QTimer::timeout, &window, [probe, &window, act] {
        if (!window.isRunning() || window.model().step() < 10) return;
        probe->stop();
        act();
    });
    probe->start(0);
}

/** Clicks the stop picture in the middle of a run of 1000 steps (16 s on screen). */
const ChildScenario stopDuringAPacedRun("stop during a paced run", [] {
    StandaloneSettings settings;
    installSharedSettings(&settings);
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    PinnedTickClock ticks(0, 1);
    const PinnedPumpInterval everyPumpPoint;
    TForm8 window;
    window.show();
    window.Init();
    window.SpinEdit2->setValue(1000);
    atTheTenthStep(window, [&window] {
        QTest::mouseClick(window.Image1, Qt::LeftButton);
        std::_Exit(97);  // the click did not end the program
    });
    window.Button1->click();
    std::_Exit(96);  // the run went to its end
});

}  // namespace

class PopulationPaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        installSharedSettings(&settings_);
    }
    void init() { tavrel::ProgramWide<tavrel::PopulationModel>::resetForTests(); }
    void cleanup() { QCOMPARE(errors_.texts, QStringList{}); }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void timeOnScreenOfAStep_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("ms");
        QTest::addRow("shortest run") << 10 << 50;
        QTest::addRow("the demonstration's") << 60 << 50;
        QTest::addRow("the design run") << 100 << 30;
        QTest::addRow("3 s still reached") << 187 << 17;
        QTest::addRow("a frame at least") << 188 << 16;
        QTest::addRow("longest run") << 1000 << 16;
    }
    void timeOnScreenOfAStep() {
        QFETCH(int, steps);
        QFETCH(int, ms);
        QCOMPARE(TForm8::stepOnScreenMs(steps), ms);
    }

    // On a clock that moves 1 ms at each reading, every step is drawn more than its time
    // after the one before (the full grid counts as step 0), and the sweep is the same.
    void stepsArePacedOnTheTickClock_data() {
        QTest::addColumn<int>("steps");
        QTest::addRow("demonstration") << 60;
        QTest::addRow("longest") << 1000;
    }
    void stepsArePacedOnTheTickClock() {
        QFETCH(int, steps);
        PinnedTickClock ticks(0, 1);
        TForm8 window;
        window.show();
        window.Init();
        window.SpinEdit2->setValue(steps);
        QList<std::int64_t> shownAt;
        connect(window.Edit2, &QLineEdit::textChanged, &window, [&] { shownAt << ticks.now(); });
        const std::int64_t start = ticks.now();
        window.Button1->click();
        QCOMPARE(shownAt.size(), steps);
        const int pace = TForm8::stepOnScreenMs(steps);
        QVERIFY2(shownAt.first() - start > pace, qPrintable(QString::number(shownAt.first())));
        for (qsizetype i = 1; i < shownAt.size(); ++i)
            QVERIFY2(
                shownAt[i] - shownAt[i - 1] > pace,
                qPrintable(
                    QStringLiteral("step %1: %2 ms").arg(i + 1).arg(shownAt[i] - shownAt[i - 1])));
        QCOMPARE(window.Edit2->text(), QString::number(steps));
        QCOMPARE(window.model().step(), steps);
    }

    // Opened from the menu, in the middle of a 16 s run: "Menu" closes the window at once,
    // without drawing another step.
    void menuAnswersDuringAPacedRun() {
        PinnedTickClock ticks(0, 1);
        const PinnedPumpInterval everyPumpPoint;
        QPointer<TForm8> window = new TForm8;
        window->SpinEdit2->setValue(1000);
        int stepAtTheClick = -1;
        QTimer::singleShot(0, window, [window] { window->Button1->click(); });
        atTheTenthStep(*window, [window, &stepAtTheClick] {
            stepAtTheClick = window->model().step();
            QTest::mouseClick(window->Fin, Qt::LeftButton);
        });
        ExperimentWindow::openModal(window);
        QVERIFY(window.isNull());
        QVERIFY(stepAtTheClick >= 10);
        QCOMPARE(tavrel::ProgramWide<tavrel::PopulationModel>::instance().step(), stepAtTheClick);
    }

    void stopAnswersDuringAPacedRun() { QCOMPARE(exitStatusInChild("stop during a paced run"), 0); }

private:
    StandaloneSettings settings_;
    ErrorCollector errors_;
};

TAVREL_TEST_MAIN(PopulationPaceTest)

#include "tst_population_pace.moc"
