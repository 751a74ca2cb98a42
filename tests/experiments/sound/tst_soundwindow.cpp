// The sound illustration window used as a student uses it: set the grid size and the
// half-life, click a start button, read the fields and the curve. The tick counter is a
// fake that moves on by 1 ms at each reading, so a run of a minute of decay time takes a
// few milliseconds; the clicks are counted instead of heard, and the uniform source's
// clock is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/sound/ClickSound.h"
#include "experiments/sound/UnitSon.h"
#include "frame/Accessibility.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"
#include "sim/Real.h"
#include "sim/TickClock.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <numeric>

using tavrel::DecayClickModel;
using namespace TestSupport;

namespace {

/** Counts the clicks and runs `atClick` at each (the window's fields as they are then). */
class CountingClick : public tavrel::DecayClick {
public:
    explicit CountingClick(std::shared_ptr<int> count, std::function<void()> atClick = {})
        : count_(std::move(count)), atClick_(std::move(atClick)) {}
    void click() override {
        ++*count_;
        if (atClick_) atClick_();
    }

private:
    std::shared_ptr<int> count_;
    std::function<void()> atClick_;
};

/**
 * A run on a tick counter that moves on by 1 ms at each reading, with every pump point a
 * pass of the event loop: the run takes no time, and what the interface is to do at a click
 * (a zero-delay timer) comes at the run's next pump point, on any machine.
 */
class SteppedRun {
    PinnedTickClock ticks_{0, 1};
    PinnedPumpInterval everyPumpPoint_;
};

/**
 * The window of a test, made from the window table and opened at a laptop's size as the menu
 * opens it, its clicks counted.
 */
struct CountedClicks {
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};
struct OpenWindow : CountedClicks, TableWindow<Tform9> {
    explicit OpenWindow(std::function<void()> atClick = {})
        : TableWindow(kLaptopScreen, [&](Tform9& w) {
              w.setClick(std::make_unique<CountingClick>(clicks, std::move(atClick)));
          }) {}
    void start(QPushButton* button, int n, int halfLife) {
        window.SpinEdit3->setValue(n);
        window.SpinEdit4->setValue(halfLife);
        click(button);
    }
};

QString wholeSeconds(std::int64_t ms) {
    return QString::number(tavrel::Round(static_cast<tavrel::Real>(ms) * 0.001L));
}

/** Starts a run from a modally opened window, then plays `atClick` at its first click. */
void runInModalWindow(int n, int halfLife, bool curve,
                      const std::function<void(Tform9*)>& atFirstClick, int& clicks) {
    auto* window = makeFromWindowTable<Tform9>();
    auto count = std::make_shared<int>(0);
    window->setClick(std::make_unique<CountingClick>(count, [window, count, atFirstClick] {
        if (*count == 1)
            QTimer::singleShot(0, window, [window, atFirstClick] { atFirstClick(window); });
    }));
    QTimer::singleShot(0, window, [window, n, halfLife, curve] {
        window->SpinEdit3->setValue(n);
        window->SpinEdit4->setValue(halfLife);
        (curve ? window->Button1 : window->son)->click();
    });
    ExperimentWindow::openModal(window);  // returns once "Menu" closed it
    clicks = *count;
}

/** A visit as the menu makes one, at a laptop's size. */
void visitFromMenu(const std::function<void(Tform9&)>& visit) {
    TestSupport::visitFromMenu<Tform9>(visit, kLaptopScreen);
}

/** The window as it is on screen, the focus where it is in every grab. */
QImage grabbed(Tform9& window) {
    window.Fin->setFocus();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

void start(Tform9& f, QPushButton* button, int n, int halfLife) {
    f.SpinEdit3->setValue(n);
    f.SpinEdit4->setValue(halfLife);
    TestSupport::click(button);
}

const ChildScenario stopDuringRun("stop during a run", [] {
    SteppedRun steppedRun;
    int clicks = 0;
    runInModalWindow(
        10, 20, false, [](Tform9* window) { window->Image1->click(); }, clicks);
});

}  // namespace

class TestUnitSon : public QObject {
    Q_OBJECT

private slots:
    void init() { session_.reset(); }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    void designValuesAndNames() {
        OpenWindow w;
        Tform9& f = w.window;
        QCOMPARE(f.windowTitle(), QStringLiteral("Illustration sonore "));
        QCOMPARE(spinDesign(&f, "SpinEdit3"), QStringLiteral("10..60 step 2: 40"));
        QCOMPARE(spinDesign(&f, "SpinEdit4"), QStringLiteral("3..20 step 1: 5"));
        const std::map<QWidget*, QString> texts = {
            {f.Button1, "Départ  Son + courbe"},
            {f.son, "Son uniquement"},
            {f.Impression, "Impression 1page"},
            {f.Fin, "Menu"},
            {f.Taille, "Taille"},
            {f.Label1, "Période (s)"},
            {f.Label8, "Activité initiale"},
            {f.Label9, "Activité en cours"},
            {f.Label11, "Durée simulation (s)"},
            {f.Label10, "durée cumulée des désintégrations ms"},
            {f.Label13, "Noyaux présents"},
            {f.Label12, "C'est fini"}};
        for (const auto& [control, text] : texts) {
            const QString shown = qobject_cast<QLabel*>(control)
                                      ? qobject_cast<QLabel*>(control)->text()
                                      : qobject_cast<QPushButton*>(control)->text();
            QCOMPARE(shown, text);
        }
        QVERIFY(f.Fin->isDefault());
        for (QLineEdit* borderless : {f.Edit4, f.Edit6, f.Edit13, f.Edit3})
            QVERIFY2(!borderless->hasFrame(), qPrintable(borderless->objectName()));
        QCOMPARE(f.Chart2->titleLines(),
                 QStringList{"Evolution du nombre de noyaux radioactifs en fonction du temps"});
        QVERIFY(!f.Chart2->isLegendVisible());
        QCOMPARE(f.Chart2->axisRange(ChartPanel::Axis::Left), std::make_pair(0.0, 1000.0));
        QVERIFY(f.Chart2->isAxisAutomatic(ChartPanel::Axis::Bottom));
        QCOMPARE(f.Chart2->allSeries(), QList<ChartSeries*>{f.Series3});
        QCOMPARE(f.Series3->style().kind, SeriesKind::FastLine);
        QCOMPARE(f.Series3->style().color, QColor(0, 255, 0));
        QCOMPARE(f.Series3->style().penWidth, 2);
        QCOMPARE(f.Edit11->accessibleName(), QStringLiteral("Activité initiale"));
        QCOMPARE(f.Edit3->accessibleName(), QStringLiteral("Noyaux présents"));
        QCOMPARE(Accessibility::problems(&f), QStringList{});

        // Activation: the product text, empty read-outs, the stop picture, no "C'est fini".
        QCOMPARE(f.Edit4->text(), QStringLiteral("(40x40)=1600"));
        for (QLineEdit* readOut : {f.Edit3, f.Edit6, f.Edit11, f.Edit12, f.Edit13})
            QVERIFY2(readOut->text().isEmpty(), qPrintable(readOut->objectName()));
        QVERIFY(f.Image1->isVisible());
        QVERIFY(!f.Label12->isVisible());
    }

    // A curve run: A0 and the first point (0, N0), one point per batch after it, and at the
    // end the cumulative time, the activity, the nuclei left and the wall time in seconds.
    // During batch k the read-out shows the N left after batch k − 1.
    void curveRun_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("halfLife");
        QTest::addColumn<int>("a0");
        QTest::addColumn<QString>("productText");
        QTest::addRow("design values") << 40 << 5 << 222 << "(No=40x40)=1600";
        QTest::addRow("11 x 11") << 11 << 3 << 28 << "(No=11x11)=121";
        QTest::addRow("60 x 60, T = 3") << 60 << 3 << 832 << "(No=60x60)=3600";
    }
    void curveRun() {
        QFETCH(int, n);
        QFETCH(int, halfLife);
        QFETCH(int, a0);
        QFETCH(QString, productText);
        const int n0 = n * n;
        QStringList shownAtClicks;
        Tform9* form = nullptr;
        OpenWindow w([&] { shownAtClicks << form->Edit3->text(); });
        form = &w.window;
        Tform9& f = w.window;
        PinnedTickClock ticks(1'000'000, 1);
        w.start(f.Button1, n, halfLife);

        const tavrel::DecayClickSummary& run = f.lastRun();
        QVERIFY(run.batches > 0);
        QCOMPARE(*w.clicks, 4 * run.batches);
        QCOMPARE(f.Edit11->text(), QString::number(a0));
        QCOMPARE(f.Edit4->text(), productText);
        QCOMPARE(f.Chart2->axisRange(ChartPanel::Axis::Left), std::make_pair(0.0, double(n0)));
        QVERIFY(f.Chart2->isAxisAutomatic(ChartPanel::Axis::Bottom));
        const QVector<QPointF>& points = f.Series3->points();
        QCOMPARE(points.size(), run.batches + 1);
        QCOMPARE(points.first(), QPointF(0, n0));
        for (int k = 1; k < points.size(); ++k) {
            QCOMPARE(points[k].y(), double(n0 - 4 * k));
            QVERIFY(points[k].x() > points[k - 1].x());
        }
        QCOMPARE(points.last(), QPointF(double(run.totalMs), run.present));
        QCOMPARE(f.Edit13->text(), QString::number(run.totalMs));
        QCOMPARE(f.Edit12->text(), QString::number(run.activity));
        QCOMPARE(f.Edit3->text(), QString::number(run.present));
        QCOMPARE(f.Edit6->text(), wholeSeconds(run.elapsedMs));
        QVERIFY(run.elapsedMs > run.totalMs);
        QVERIFY(f.Label12->isVisible());
        QVERIFY(f.Chart2->isVisible());
        if (run.batches == n0 / 4)
            QCOMPARE(run.present, n0 % 4);  // 1 for n = 11
        else
            QVERIFY(run.activity < 2);
        QCOMPARE(shownAtClicks.size(), *w.clicks);
        for (int c = 0; c < shownAtClicks.size(); ++c)
            QCOMPARE(shownAtClicks[c], QString::number(n0 - 4 * (c / 4)));
    }

    // Sound only: the chart is hidden, the read-out lags one batch behind the clicks, and at
    // the end it shows the nuclei left. The next curve run shows the chart again, cleared
    // before its own curve starts.
    void soundOnlyThenCurve() {
        QStringList shownAtClicks;
        Tform9* form = nullptr;
        OpenWindow w([&] { shownAtClicks << form->Edit3->text(); });
        form = &w.window;
        Tform9& f = w.window;
        PinnedTickClock ticks(1'000'000, 1);
        w.start(f.Button1, 20, 3);
        QVERIFY(f.Series3->count() > 1);

        shownAtClicks.clear();
        *w.clicks = 0;
        w.start(f.son, 10, 20);
        const tavrel::DecayClickSummary& run = f.lastRun();
        QVERIFY(!f.Chart2->isVisible());
        QVERIFY(f.Label12->isVisible());
        QCOMPARE(f.Edit4->text(), QStringLiteral("(No=10x10)=100"));
        QCOMPARE(f.Edit11->text(), QStringLiteral("3"));
        QCOMPARE(f.Edit3->text(), QString::number(run.present));
        QCOMPARE(f.Edit13->text(), QString::number(run.totalMs));
        QCOMPARE(f.Edit6->text(), wholeSeconds(run.elapsedMs));
        QCOMPARE(*w.clicks, 4 * run.batches);
        // At click i of batch k: N before batch k, except at the first click of a batch,
        // where the read-out still shows N before the batch before.
        for (int c = 0; c < shownAtClicks.size(); ++c) {
            const int k = c / 4;
            const int before = c % 4 == 0 ? std::max(k - 1, 0) : k;
            QCOMPARE(shownAtClicks[c], QString::number(100 - 4 * before));
        }

        // Switching windows keeps the hidden chart hidden; a curve run brings it back.
        w.start(f.Button1, 10, 20);
        QVERIFY(f.Chart2->isVisible());
        QVERIFY(!f.Series3->points().isEmpty());
        QCOMPARE(f.Series3->points().first(), QPointF(0, 100));
        QCOMPARE(f.Series3->count(), f.lastRun().batches + 1);
        QCOMPARE(f.Chart2->axisRange(ChartPanel::Axis::Left), std::make_pair(0.0, 100.0));
    }

    // A start pressed during a run is refused, whichever button; the run goes on to its end.
    void startDuringARunIsRefused() {
        Tform9* form = nullptr;
        bool pressed = false;
        std::shared_ptr<int> clicks;
        OpenWindow w([&] {
            if (pressed) return;
            pressed = true;
            QTest::mouseClick(form->son, Qt::LeftButton);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        });
        form = &w.window;
        PinnedTickClock ticks(1'000'000, 1);
        w.start(w.window.Button1, 10, 20);
        QVERIFY(pressed);
        QCOMPARE(*w.clicks, 4 * w.window.lastRun().batches);
        QCOMPARE(w.window.Series3->count(), w.window.lastRun().batches + 1);
        QVERIFY(w.window.Chart2->isVisible());
    }

    // "Menu" during a long wait is answered inside the wait: the run ends before the clicks
    // of its first batch are all played, and the window is gone.
    void menuDuringAWaitEndsTheRun_data() {
        QTest::addColumn<bool>("curve");
        QTest::addRow("curve") << true;
        QTest::addRow("sound only") << false;
    }
    void menuDuringAWaitEndsTheRun() {
        QFETCH(bool, curve);
        SteppedRun steppedRun;
        int clicks = 0;
        runInModalWindow(
            10, 20, curve, [](Tform9* window) { window->Fin->click(); }, clicks);
        QVERIFY2(clicks >= 1 && clicks < 4, qPrintable(QString::number(clicks)));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void stopDuringARunEndsTheProgram() { QCOMPARE(exitStatusInChild("stop during a run"), 0); }

    // Enter presses "Menu", the default button, when the focus is not in a field; in a
    // field it only confirms the field.
    void enterClosesTheWindow() {
        OpenWindow w;
        w.window.activateWindow();
        w.window.SpinEdit3->setFocus();
        QTest::keyClick(w.window.SpinEdit3, Qt::Key_Return);
        QVERIFY(w.window.isVisible());
        w.window.Fin->setFocus();
        QTest::keyClick(w.window.Fin, Qt::Key_Return);
        QVERIFY(!w.window.isVisible());
        QCOMPARE(*w.clicks, 0);
    }

    // The demonstration plays one curve run with the design values, with the program's own
    // click (silent without an audio device), then releases the window.
    void demonstration() {
        session_.settings.setRunMode(QStringLiteral("demo"));
        PinnedTickClock ticks(1'000'000, 1);
        QPointer<Tform9> window = makeFromWindowTable<Tform9>();
        ExperimentWindow::openForDemo(window);
        QVERIFY(window);
        QVERIFY(window->isReleased());
        QCOMPARE(window->Edit11->text(), QStringLiteral("222"));
        QCOMPARE(window->Series3->points().first(), QPointF(0, 1600));
        QCOMPARE(window->Series3->count(), window->lastRun().batches + 1);
        QVERIFY(window->lastRun().activity < 2 || window->lastRun().batches == 400);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The click is the program's own sample, built into it: a short 16-bit mono wave that
    // the sound effect decodes, with or without an audio device.
    void clickSampleIsBuiltIn() {
        ClickSound sound;
        QFile sample(QStringLiteral(":/sound/click.wav"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray bytes = sample.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
        const auto word = [&bytes](int at) {
            return quint16(quint8(bytes[at])) | quint16(quint8(bytes[at + 1])) << 8;
        };
        QCOMPARE(word(22), quint16(1));   // mono
        QCOMPARE(word(34), quint16(16));  // bits per sample
        const double seconds = double(bytes.size() - 44) / 2 / 44100;
        QVERIFY(seconds > 0.002 && seconds < 0.02);
        QCOMPARE(ClickSound::sampleUrl().toString(), QStringLiteral("qrc:/sound/click.wav"));
        QTRY_VERIFY(sound.isReady());
        sound.click();  // silent without an audio device, and returns at once
    }

    void pagePrint() {
        OpenWindow w;
        QCOMPARE(w.pagesPrintedBy("Impression"), 1);
    }

    // Each run is written as it ended, with the curve or sound only: its inputs, its own
    // time, the texts it showed and every waiting time drawn, which make the curve.
    void runsAreRecordedAsShown() {
        InstalledJournal journal{QStringLiteral("Tform9")};
        const SteppedRun steppedRun;
        OpenWindow w;
        Tform9& f = w.window;
        for (bool curve : {true, false}) {
            w.start(curve ? f.Button1 : f.son, curve ? 12 : 10, curve ? 4 : 20);
            const QList<SessionMeasurement> stored = journal.stored();
            QCOMPARE(stored.size(), curve ? 2 : 3);
            const SessionMeasurement& m = stored.last();
            QCOMPARE(m.kind, Tform9::kRunKind);
            QCOMPARE(m.values.value("gridSize").toInt(), f.SpinEdit3->value());
            QCOMPARE(m.values.value("halfLifeS").toInt(), f.SpinEdit4->value());
            QCOMPARE(m.values.value("withCurve").toBool(), curve);
            QCOMPARE(m.values.value("elapsedMs").toInteger(), f.lastRun().elapsedMs);
            const QJsonObject shown = m.values.value("shown").toObject();
            for (const char* edit : {"Edit4", "Edit11", "Edit12", "Edit6", "Edit13", "Edit3"})
                QCOMPARE(shown.value(edit).toString(), w.text(edit));
            const QList<qint32> intervals = m.intArrays.value("intervals");
            QCOMPARE(intervals.size(), 4 * f.lastRun().batches);
            QCOMPARE(std::accumulate(intervals.begin(), intervals.end(), qint64{0}),
                     f.lastRun().totalMs);
            if (curve) {
                // The curve's times are the sums of the intervals, batch by batch.
                qint64 total = 0;
                for (qsizetype k = 1; k < f.Series3->count(); ++k) {
                    for (qsizetype i = 4 * (k - 1); i < 4 * k; ++i) total += intervals[i];
                    QCOMPARE(f.Series3->points()[k].x(), double(total));
                }
            }
        }
    }

    // "Reprendre les mesures" in a new window shows the last visit's window as it was left,
    // pixel for pixel, without a click: a curve, then a sound-only run that hid it. A curve
    // run after it continues the chain, and a third visit brings that one back.
    void reprendreShowsTheRunsAgain() {
        InstalledJournal journal{QStringLiteral("Tform9")};
        const SteppedRun steppedRun;
        QImage left;
        tavrel::DecayClickSummary last;
        visitFromMenu([&](Tform9& f) {
            start(f, f.Button1, 14, 3);
            start(f, f.son, 10, 20);
            left = grabbed(f);
            last = f.lastRun();
        });
        QImage continued;
        visitFromMenu([&](Tform9& f) {
            auto clicks = std::make_shared<int>(0);
            f.setClick(std::make_unique<CountingClick>(clicks));
            QVERIFY(f.Reprendre->isVisible());
            TestSupport::click(f.Reprendre);
            QCOMPARE(*clicks, 0);
            QVERIFY(grabbed(f) == left);
            QCOMPARE(f.lastRun().batches, last.batches);
            QCOMPARE(f.lastRun().totalMs, last.totalMs);
            QVERIFY(!f.Chart2->isVisible());
            start(f, f.Button1, 16, 5);
            continued = grabbed(f);
        });
        QCOMPARE(journal.stored().size(), 4);  // one chain: the mark and three runs
        visitFromMenu([&](Tform9& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == continued);
        });
    }

    // The fields stay editable while a run plays: a student who changes them then has the
    // run recorded with the values it used, and brought back whole.
    void fieldsChangedDuringARunLeaveItsRecordWhole() {
        InstalledJournal journal{QStringLiteral("Tform9")};
        const SteppedRun steppedRun;
        QImage left;
        tavrel::DecayClickSummary last;
        visitFromMenu([&](Tform9& f) {
            auto clicks = std::make_shared<int>(0);
            f.setClick(std::make_unique<CountingClick>(clicks, [&f, clicks] {
                if (*clicks != 1) return;
                f.SpinEdit3->setValue(30);
                f.SpinEdit4->setValue(7);
            }));
            start(f, f.Button1, 12, 4);
            QCOMPARE(f.SpinEdit3->value(), 30);
            left = grabbed(f);
            last = f.lastRun();
        });
        const SessionMeasurement m = journal.stored().last();
        QCOMPARE(m.values.value("gridSize").toInt(), 12);
        QCOMPARE(m.values.value("halfLifeS").toInt(), 4);
        const TestSupport::ErrorCollector errors;
        visitFromMenu([&](Tform9& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
            QCOMPARE(f.lastRun().batches, last.batches);
            QCOMPARE(f.lastRun().totalMs, last.totalMs);
            QVERIFY(grabbed(f) == left);
        });
    }

    // A run left with "Menu" in a wait is not written.
    void runLeftWithMenuIsNotRecorded() {
        InstalledJournal journal{QStringLiteral("Tform9")};
        SteppedRun steppedRun;
        int clicks = 0;
        runInModalWindow(
            10, 20, true, [](Tform9* window) { window->Fin->click(); }, clicks);
        QCOMPARE(journal.journal.measurementCount(), 0);
    }

    // The demonstration writes nothing to the session.
    void demonstrationRecordsNothing() {
        InstalledJournal journal{QStringLiteral("Tform9")};
        const SteppedRun steppedRun;
        session_.settings.setRunMode(QStringLiteral("demo"));
        ExperimentWindow::openForDemo(makeFromWindowTable<Tform9>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(journal.journal.measurementCount(), 0);
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitSon)
#include "tst_soundwindow.moc"
