// The pace of the demonstration. Its nominal length, the pause steps of every script times
// the program's step plus the runs as long as they last on the tick counter (a stepping
// clock here, so the test takes no time), is about three minutes with Tempo 1, and each unit
// of Tempo adds about 30 s, the BusyWait pauses alone lengthened, each by its share. A window whose
// script pauses little after its last run still keeps the results on screen for the class to read.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "widgets/SpinEdit.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using TestSupport::Created;
using TestSupport::loggedTable;

namespace {

/** A window whose script is one press of its run button and a pause after it. */
class ScriptedWindow : public ExperimentWindow {
public:
    ScriptedWindow() : ExperimentWindow(0) {
        start = new QPushButton(QStringLiteral("Start"), page());
        auto* layout = new QVBoxLayout(page());
        layout->addWidget(start);
        layout->addWidget(Fin);
        connectAction(start, [] {});
    }
    void Init() override {
        playScript([this] {
            if (pressStart) press(start);
            BusyWait(pauseAfter);
        });
    }
    QPushButton* start;
    bool pressStart = true;
    long long pauseAfter = 0;
};

struct DemoFigures {
    Pauses::Tally steps;
    std::int64_t runsMs = 0;
    double seconds() const {
        return std::chrono::duration<double>(Pauses::kDesignStep * steps.total()).count() +
               static_cast<double>(runsMs) / 1000.0;
    }
};

Pauses::Tally minus(const Pauses::Tally& a, const Pauses::Tally& b) {
    return {a.busyWait - b.busyWait, a.tempoX - b.tempoX, a.resultsHold - b.resultsHold};
}

}  // namespace

class DemoPaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }

    void resultsHeldOnScreen_data() {
        QTest::addColumn<bool>("pressStart");
        QTest::addColumn<long long>("pauseAfter");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<long long>("held");
        const long long all = Pauses::kResultsHoldSteps;
        QTest::addRow("no pause after the run") << true << 0LL << 1 << false << all;
        QTest::addRow("a short pause: the rest") << true << 10000LL << 1 << false << all - 10000;
        // Tempo's extra time comes on top of the results' time on screen.
        QTest::addRow("Tempo on top") << true << 10000LL << 3 << false << all - 10000;
        QTest::addRow("pause long enough") << true << all << 1 << false << 0LL;
        QTest::addRow("no run, no results") << false << 0LL << 1 << false << 0LL;
        QTest::addRow("left with Menu") << true << 0LL << 1 << true << 0LL;
    }
    void resultsHeldOnScreen() {
        QFETCH(bool, pressStart);
        QFETCH(long long, pauseAfter);
        QFETCH(int, tempo);
        QFETCH(bool, hidden);
        QFETCH(long long, held);
        StandaloneSettings settings;
        settings.setRunMode(QStringLiteral("demo"));
        settings.setTempo(tempo);
        installSharedSettings(&settings);
        QPointer<ScriptedWindow> window = new ScriptedWindow;
        window->pressStart = pressStart;
        window->pauseAfter = pauseAfter;
        showMaximizedOnScreen(window);
        if (hidden) window->hide();
        const Pauses::Tally before = Pauses::tally();
        window->Init();
        QCOMPARE(Pauses::tally().resultsHold - before.resultsHold, held);
        QVERIFY(window->isReleased());
        installSharedSettings(nullptr);
        QTRY_VERIFY(window.isNull());
    }

    void nominalLength_data() {
        QTest::addColumn<int>("tempo");
        QTest::addRow("Tempo 1") << 1;
        QTest::addRow("Tempo 2") << 2;
        QTest::addRow("Tempo 5") << 5;
    }
    void nominalLength() {
        QFETCH(int, tempo);
        TestSupport::ErrorCollector errors;
        TestSupport::PinnedSeedClock seed(321);
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        QList<Created> created;
        TForm3 menu(loggedTable(created));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue(tempo);
        QCOMPARE(menu.tempo(), tempo);

        const Pauses::Tally before = Pauses::tally();
        const std::int64_t start = ticks.now();
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Button5")), Qt::LeftButton);
        DemoFigures figures{minus(Pauses::tally(), before), ticks.now() - start};
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(created.size(), qsizetype{8});
        qInfo(
            "Tempo %d: %.1f s nominal: %lld BusyWait, %lld TempoX and %lld held steps of %lld "
            "µs, runs %.1f s",
            tempo, figures.seconds(), figures.steps.busyWait, figures.steps.tempoX,
            figures.steps.resultsHold,
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::microseconds>(Pauses::kDesignStep).count()),
            static_cast<double>(figures.runsMs) / 1000.0);

        if (tempo == 1) {
            tempoOne_ = figures;
            // "Démonstration (env. 3min)".
            QVERIFY2(figures.seconds() >= 150 && figures.seconds() <= 210,
                     qPrintable(QString::number(figures.seconds())));
            // The length the extra time of Tempo is shared over is the scripts' own.
            QCOMPARE(figures.steps.busyWait, Pauses::kDemoBusyWaitSteps);
        } else {
            QVERIFY(tempoOne_.steps.busyWait > 0);
            // The BusyWait pauses grow by 30 s a unit, shared among them (each share rounded
            // down by less than a step), TempoX pauses and the runs do not.
            const long long extra = figures.steps.busyWait - tempoOne_.steps.busyWait;
            QVERIFY2(extra <= (tempo - 1) * Pauses::kTempoUnitSteps &&
                         extra > (tempo - 1) * Pauses::kTempoUnitSteps - 1000,
                     qPrintable(QString::number(extra)));
            QCOMPARE(figures.steps.tempoX, tempoOne_.steps.tempoX);
            // "Tempo (+30s)": the whole demonstration about 30 s longer for each unit (the
            // results held on screen as long as at Tempo 1).
            const double perUnit = (figures.seconds() - tempoOne_.seconds()) / (tempo - 1);
            QVERIFY2(perUnit >= 29 && perUnit <= 31, qPrintable(QString::number(perUnit)));
        }
    }

private:
    DemoFigures tempoOne_;
};

TAVREL_TEST_MAIN(DemoPaceTest)

#include "tst_demo_pace.moc"
