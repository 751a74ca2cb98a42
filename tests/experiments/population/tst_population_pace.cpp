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

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace TestSupport;

namespace {

/** Clicks the stop picture 300 ms into a run of 1000 steps (16 s on screen). */
const ChildScenario stopDuringAPacedRun("stop during a paced run", [] {
    StandaloneSettings settings;
    installSharedSettings(&settings);
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    TForm8 window;
    window.show();
    window.Init();
    window.SpinEdit2->setValue(1000);
    QTimer::singleShot(300, &window,
                       [&window] { QTest::mouseClick(window.Image1, Qt::LeftButton); });
    window.Button1->click();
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

    // Opened from the menu, in the middle of a 16 s run: "Menu" closes the window at once.
    void menuAnswersDuringAPacedRun() {
        QPointer<TForm8> window = new TForm8;
        window->SpinEdit2->setValue(1000);
        QElapsedTimer sinceMenu;
        bool runningAtTheClick = false;
        QTimer::singleShot(0, window, [window] { window->Button1->click(); });
        QTimer::singleShot(300, window, [window, &sinceMenu, &runningAtTheClick] {
            runningAtTheClick = window->isRunning();
            sinceMenu.start();
            QTest::mouseClick(window->Fin, Qt::LeftButton);
        });
        ExperimentWindow::openModal(window);
        QVERIFY(window.isNull());
        QVERIFY(runningAtTheClick);
        // 100 ms is what a user must get; the bound leaves room for a loaded machine and is
        // still far below the 16 s the run would have lasted.
        QVERIFY2(sinceMenu.isValid() && sinceMenu.elapsed() < 1000,
                 qPrintable(QString::number(sinceMenu.elapsed())));
    }

    void stopAnswersDuringAPacedRun() {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exitStatusInChild("stop during a paced run"), 0);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

private:
    StandaloneSettings settings_;
    ErrorCollector errors_;
};

TAVREL_TEST_MAIN(PopulationPaceTest)

#include "tst_population_pace.moc"
