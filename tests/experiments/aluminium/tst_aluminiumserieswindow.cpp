// The aluminium series window used as a teacher uses it: set the class, press "Départ",
// read the durations, the estimate, the order grid and the means. Pauses last nothing,
// errors are collected, every generator call gets a seed of its own.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/FormKit.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"
#include "sim/NumberFormat.h"
#include "sim/ProgramWide.h"
#include "sim/UniformSource.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <functional>

using tavrel::AluminiumSeriesModel;
using tavrel::Order;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;
using FormKit::general;

constexpr Order kOrders[] = {Order::CBA, Order::CAB, Order::BAC,
                             Order::BCA, Order::ABC, Order::ACB};

/** The window of a test, made from the window table and opened as the menu opens it. */
struct OpenWindow : TableWindow<TForm7> {
    void run(int n, int duration, int students) {
        window.SpinEdit1->setValue(n);
        window.SpinEdit2->setValue(duration);
        window.SpinEdit3->setValue(students);
        click(window.Button15);
    }
    /** The grid as it reads after the last run: each order's two fields against its count. */
    void checkGrid(int students) const {
        const tavrel::AluminiumResult& r = window.lastResult();
        for (Order o : kOrders) {
            const Real count = r.counts[static_cast<std::size_t>(o)];
            const QString name = window.countEdit(o)->objectName();
            if (count == 0) {
                QVERIFY2(window.countEdit(o)->text().isEmpty(), qPrintable(name));
                QVERIFY2(window.fractionEdit(o)->text().isEmpty(), qPrintable(name));
            } else {
                QCOMPARE(window.countEdit(o)->text(), general(count));
                QCOMPARE(window.fractionEdit(o)->text(), general(count / students));
            }
        }
        Real seen = 0;
        for (Real c : r.counts) seen += c;
        QCOMPARE(seen + r.ties, Real(students));
        QCOMPARE(window.Edit10->text(), fixed(r.meanOfMeans[0], 12, 3));
        QCOMPARE(window.Edit11->text(), fixed(r.meanOfMeans[1], 12, 3));
        QCOMPARE(window.Edit12->text(), fixed(r.meanOfMeans[2], 12, 3));
    }
    /** Every field a run writes. */
    QList<QLineEdit*> resultEdits() const {
        QList<QLineEdit*> edits;
        for (Order o : kOrders) edits << window.countEdit(o) << window.fractionEdit(o);
        edits << window.Edit10 << window.Edit11 << window.Edit12 << window.Edit39 << window.Edit40
              << window.Edit5 << window.Edit1 << window.Edit2 << window.Edit3 << window.Edit4
              << window.Edit6;
        return edits;
    }
};

/** A visit as the menu makes one, at a laptop's size. */
void visitFromMenu(const std::function<void(TForm7&)>& visit) {
    TestSupport::visitFromMenu<TForm7>(visit, kLaptopScreen);
}

/** The window as it is on screen, the focus where it is in every grab. */
QImage grabbed(TForm7& window) {
    window.Fin->setFocus();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

void run(TForm7& f, int n, int duration, int students) {
    f.SpinEdit1->setValue(n);
    f.SpinEdit2->setValue(duration);
    f.SpinEdit3->setValue(students);
    TestSupport::click(f.Button15);
}

// A large class whose run the stop picture ends: it answers in the middle of the counts.
const ChildScenario stopDuringRun("stop during a run", [] {
    OpenWindow w;
    TForm7& f = w.window;
    // Counting has begun (the durations are written) and the means are not there yet.
    duringTheRun(
        f, [&f] { f.Image1->click(); },
        [&f] { return !f.Edit1->text().isEmpty() && f.Edit10->text().isEmpty(); });
    w.run(10, 500, 100000);
});

}  // namespace

class TestUnitAbsorption123 : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        session_.seedClock.moveOn(321);
        tavrel::ProgramWide<AluminiumSeriesModel>::resetForTests();
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names an existing control and property and its text is
    // what the control shows; the controls of the design without a function stay hidden.
    void captionSetApplied() {
        OpenWindow w;
        TForm7& f = w.window;
        QCOMPARE(f.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm7::FR().rows.size()), 37);
        QCOMPARE(captionMismatches(&f, TForm7::FR()), QStringList{});
        QCOMPARE(f.Label6->text(), QStringLiteral("La distance est de 3mm"));
        QCOMPARE(f.Label26->text(), QStringLiteral("Nb de séries de mesures := Nb d'étudiants"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Absorption Aluminium"));
        for (const char* hidden : {"N", "Moyenne_", "EcartType", "Total", "No_de_mesure", "Label3"})
            QVERIFY2(!f.findChild<QWidget*>(hidden)->isVisible(), hidden);
    }

    // Opening: the design inputs, every result field empty, the column headings and the
    // means greyed out, the stop picture shown, every control named and reachable, each
    // spin field's hint shown on hovering. A second activation empties the means again.
    void opening() {
        OpenWindow w;
        TForm7& f = w.window;
        QCOMPARE(spinDesign(&f, "SpinEdit1"), QStringLiteral("2..10000 step 1: 5"));
        QCOMPARE(spinDesign(&f, "SpinEdit2"), QStringLiteral("500..1000000 step 25: 10000"));
        QCOMPARE(spinDesign(&f, "SpinEdit3"), QStringLiteral("1..100000 step 1: 10"));
        QVERIFY(f.Fin->isDefault());
        QVERIFY(f.Fin->hasFocus());
        for (QLineEdit* e : w.resultEdits())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        for (QWidget* grey : std::initializer_list<QWidget*>{f.Button10, f.Button11, f.Button12,
                                                             f.Edit10, f.Edit11, f.Edit12})
            QVERIFY2(!grey->isEnabled() && grey->isVisible(), qPrintable(grey->objectName()));
        QVERIFY(f.Image1->isVisible());
        QCOMPARE(Accessibility::problems(&f).join(';'), QString());
        QCOMPARE(f.Edit10->accessibleName(), QStringLiteral("Moyenne des moyennes 1mm"));
        QCOMPARE(f.SpinEdit3->accessibleName(),
                 QStringLiteral("Nb de séries de mesures := Nb d'étudiants"));
        for (SpinEdit* spin : {f.SpinEdit1, f.SpinEdit2, f.SpinEdit3}) {
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), spin->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(spin, &hover);
            QCOMPARE(QToolTip::text(), spin->toolTip());
        }
        QCOMPARE(f.SpinEdit3->toolTip(), QStringLiteral("entre 1 et 100 000"));

        w.run(5, 10000, 10);
        QVERIFY(!f.Edit10->text().isEmpty());
        f.Init();
        QVERIFY(f.Edit10->text().isEmpty() && f.Edit11->text().isEmpty() &&
                f.Edit12->text().isEmpty());
        QVERIFY(!f.Edit1->text().isEmpty());  // the durations stay
    }

    // A run shows D in minutes, the class as counted, T in five units, E, the order grid and
    // the means; the time taken is read on the tick counter.
    void runsShowTheirFigures_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("students");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("durations");  // Edit5, Edit1, Edit2, Edit3, Edit4, Edit6
        QTest::addColumn<QString>("estimate");
        const QString s = FormKit::decimalSeparator();
        QTest::addRow("defaults") << 5 << 10000 << 10 << 10
                                  << QStringList{"0" + s + "17 min", "500 s",
                                                 "8" + s + "3 min",  "0" + s + "139 h",
                                                 "0" + s + "006 j",  "0" + s + "000 an"}
                                  << "2s";
        QTest::addRow("demonstration")
            << 100 << 1000000 << 800 << 800
            << QStringList{"16" + s + "67 min",   "80000000 s",        "1333333" + s + "3 min",
                           "22222" + s + "222 h", "925" + s + "926 j", "2" + s + "537 an"}
            << "8s";
        QTest::addRow("one student")
            << 2 << 500 << 1 << 1 << QStringList{"0" + s + "01 min", "1 s",
                                                 "0" + s + "0 min",  "0" + s + "000 h",
                                                 "0" + s + "000 j",  "0" + s + "000 an"}
            << "2s";
    }
    void runsShowTheirFigures() {
        QFETCH(int, n);
        QFETCH(int, duration);
        QFETCH(int, students);
        QFETCH(int, kept);
        QFETCH(QStringList, durations);
        QFETCH(QString, estimate);
        PinnedTickClock ticks(1'000'000, 1234);
        OpenWindow w;
        TForm7& f = w.window;
        w.run(n, duration, students);
        QCOMPARE(f.SpinEdit3->value(), kept);
        const QStringList shown = {f.Edit5->text(), f.Edit1->text(), f.Edit2->text(),
                                   f.Edit3->text(), f.Edit4->text(), f.Edit6->text()};
        QCOMPARE(shown, durations);
        QCOMPARE(f.Edit40->text(), estimate);
        QCOMPARE(f.Edit39->text(), "1" + FormKit::decimalSeparator() + "234 s");
        w.checkGrid(kept);
    }

    // The demonstration's long practical: A is the largest mean for nearly every student,
    // so the rows C < B < A and B < C < A hold nearly the whole class.
    void longPracticalFavoursTheThinnestScreen() {
        OpenWindow w;
        TForm7& f = w.window;
        w.run(100, 1000000, 800);
        const int aLargest = f.Edit33->text().toInt() + f.Edit36->text().toInt();
        QVERIFY2(aLargest >= 795, qPrintable(QString::number(aLargest)));
        QVERIFY(f.Edit10->text().startsWith(QStringLiteral("1810")));
        QVERIFY(f.Edit11->text().startsWith(QStringLiteral("1800")));
    }

    // The table export: each order's count of students and its fraction of the class, as the
    // grid shows them; with a seed clock that moves on, the three thicknesses draw counts of
    // their own and the students spread over the orders.
    void tableExportCountsEveryStudent() {
        constexpr int students = 40;
        OpenWindow w;
        TForm7& f = w.window;
        w.run(5, 10000, students);
        ExportAnswers answers;
        answers.path = answers.filePath(QStringLiteral("orders.csv"));
        QVERIFY(DataExport::exportTables(f.findChild<QWidget*>("Label11")->parentWidget()));
        QFile file(answers.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const int first =
            static_cast<int>(lines.indexOf(QStringLiteral("Ordre (min < moy < max);"
                                                          "Nombre d'étudiants;"
                                                          "Fraction des étudiants"))) +
            1;
        QVERIFY(first > 0);
        const Order inFileOrder[] = {Order::CBA, Order::BCA, Order::BAC,
                                     Order::CAB, Order::ACB, Order::ABC};
        const DataExport::CsvConvention csv = DataExport::csvConvention();
        const tavrel::AluminiumResult& r = f.lastResult();
        Real seen = r.ties;
        int ordersSeen = 0;
        for (int i = 0; i < 6; ++i) {
            const QStringList row = lines.value(first + i).split(csv.fieldSeparator);
            QCOMPARE(row.size(), 3);
            const Real count = r.counts[static_cast<std::size_t>(inFileOrder[i])];
            seen += count;
            if (count > 0) ++ordersSeen;
            QCOMPARE(row[1], DataExport::number(double(count), NumberStyle::general(),
                                                csv.decimalSeparator));
            QCOMPARE(row[2], DataExport::number(double(count / students), NumberStyle::general(),
                                                csv.decimalSeparator));
        }
        QCOMPARE(seen, Real(students));
        QVERIFY2(ordersSeen >= 2, qPrintable(QString::number(ordersSeen)));
    }

    // One student: exactly one order's pair reads 1 and 1 (none on a tie), and what an
    // earlier run of a whole class wrote in the other rows is gone.
    void oneStudentFillsOneRow() {
        OpenWindow w;
        TForm7& f = w.window;
        w.run(5, 10000, 200);
        for (int attempt = 0; attempt < 3; ++attempt) {
            w.run(2, 500, 1);
            int filled = 0;
            for (Order o : kOrders) {
                if (f.countEdit(o)->text().isEmpty()) {
                    QVERIFY(f.fractionEdit(o)->text().isEmpty());
                    continue;
                }
                ++filled;
                QCOMPARE(f.countEdit(o)->text(), QStringLiteral("1"));
                QCOMPARE(f.fractionEdit(o)->text(), QStringLiteral("1"));
            }
            QCOMPARE(filled, 1 - f.lastResult().ties);
        }
    }

    // The size limit: 11 counts for 100000 students would pass 1000002 counts, the class
    // becomes Trunc(1000000 / 11) and SpinEdit3 shows it; the next run starts from there.
    void sizeLimitLowersTheClass() {
        OpenWindow w;
        TForm7& f = w.window;
        w.run(11, 500, 100000);
        QCOMPARE(f.SpinEdit3->value(), 90909);
        // 999999 counts of 0.5 s: T = 499999.5 s in extended reals, just below the half.
        QCOMPARE(f.Edit1->text(), fixed(999999 * 500 * 0.001L, 12, 0) + " s");
        w.checkGrid(90909);
    }

    // "Départ" pressed while a run is in progress is refused: the run goes on alone.
    void startRefusedDuringARun() {
        OpenWindow w;
        TForm7& f = w.window;
        bool nestedTried = false;
        // In the middle of the counts: the run has written the practical's duration.
        duringTheRun(
            f,
            [&] {
                nestedTried = true;
                f.SpinEdit1->setValue(2);
                f.SpinEdit2->setValue(500);
                f.SpinEdit3->setValue(1);
                QTest::mouseClick(f.Button15, Qt::LeftButton);
            },
            [&] { return !f.Edit1->text().isEmpty(); });
        w.run(1000, 1000000, 800);  // 2.4 million counts: many passes
        QVERIFY(nestedTried);
        // A second run would have written its own durations ("1 s") after the first's.
        QCOMPARE(f.Edit1->text(), QStringLiteral("800000000 s"));
        QCOMPARE(f.SpinEdit3->value(), 1);
        w.checkGrid(800);
    }

    // "Impression_page" prints the window as one page.
    void pagePrint() {
        OpenWindow w;
        w.run(5, 10000, 10);
        QCOMPARE(w.pagesPrintedBy("Button1"), 1);
    }

    // The demonstration: a run with the current settings, six pauses, the long practical,
    // six pauses, then the window is released.
    void demonstrationScript() {
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm7> window = makeFromWindowTable<TForm7>();
        PauseRecorder pauses;
        ExperimentWindow::openForDemo(window);
        QVERIFY(window);
        QCOMPARE(pauses.steps, QList<long long>(12, 10000));
        QVERIFY(window->isReleased());
        QCOMPARE(window->SpinEdit1->value(), 100);
        QCOMPARE(window->SpinEdit2->value(), 1000000);
        QCOMPARE(window->SpinEdit3->value(), 800);
        QCOMPARE(window->Edit40->text(), QStringLiteral("8s"));
        QCOMPARE(window->Edit1->text(), QStringLiteral("80000000 s"));
        QVERIFY(!window->Edit39->text().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // Each run is written once, as it ended: its inputs, its own time, the texts of every
    // field it filled, and each student's series sums, from which the window's means come.
    // The second run is made smaller by the size limit: the arrays follow the class it ran.
    void runsAreRecordedAsShown() {
        InstalledJournal journal{QStringLiteral("TForm7")};
        const PinnedTickClock ticks;
        OpenWindow w;
        TForm7& f = w.window;
        const struct { int n, duration, students; } runs[] = {{5, 10000, 10}, {11, 500, 100000}};
        for (const auto& r : runs) {
            w.run(r.n, r.duration, r.students);
            const QList<SessionMeasurement> stored = journal.stored();
            const SessionMeasurement& m = stored.last();
            QCOMPARE(stored.size(), 2 + (&r - runs));  // the chain's mark, then the runs
            QCOMPARE(stored.first().kind, MeasurementJournal::kOpened);
            QCOMPARE(m.kind, TForm7::kRunKind);
            QCOMPARE(m.values.value("n").toInt(), r.n);
            QCOMPARE(m.values.value("durationMs").toInt(), r.duration);
            QCOMPARE(m.values.value("students").toInt(), r.students);
            QCOMPARE(m.values.value("elapsedMs").toInteger(), f.lastResult().elapsedMs);
            const QJsonObject shown = m.values.value("shown").toObject();
            QCOMPARE(shown.value("SpinEdit3").toInt(), f.SpinEdit3->value());
            for (QLineEdit* edit : w.resultEdits())
                QCOMPARE(shown.value(edit->objectName()).toString(), edit->text());
            for (int t = 1; t <= 3; ++t) {
                const QList<qint32> sums = m.intArrays.value(QStringLiteral("sums%1mm").arg(t));
                QCOMPARE(sums.size(), f.SpinEdit3->value());
                for (std::int32_t s = 1; s <= sums.size(); ++s)
                    QCOMPARE(Real(sums[s - 1]) / r.n, f.model().seriesMean(t, s));
            }
        }
    }

    // "Reprendre les mesures" in a new window shows the last visit's window as it was left,
    // pixel for pixel, its result and the model's series means again; the run measured
    // after it continues the chain, and a third visit brings that one back.
    void reprendreShowsTheRunsAgain() {
        InstalledJournal journal{QStringLiteral("TForm7")};
        const PinnedTickClock ticks(0, 1);  // each run takes a few ms of its own
        QImage left;
        tavrel::AluminiumResult result;
        std::vector<Real> means;
        visitFromMenu([&](TForm7& f) {
            QVERIFY(!f.Reprendre->isVisible());
            run(f, 5, 10000, 10);
            run(f, 20, 2000, 300);
            left = grabbed(f);
            result = f.lastResult();
            for (std::int32_t s = 1; s <= 300; ++s) means.push_back(f.model().seriesMean(2, s));
        });
        tavrel::ProgramWide<AluminiumSeriesModel>::resetForTests();
        QImage continued;
        visitFromMenu([&](TForm7& f) {
            QVERIFY(f.Reprendre->isVisible());
            TestSupport::click(f.Reprendre);
            QVERIFY(!f.Reprendre->isVisible());
            const QImage restored = grabbed(f);
            QCOMPARE(restored.size(), kLaptopScreen);
            QVERIFY(restored == left);
            QCOMPARE(f.lastResult().counts, result.counts);
            QCOMPARE(f.lastResult().meanOfMeans, result.meanOfMeans);
            for (std::int32_t s = 1; s <= 300; ++s)
                QCOMPARE(f.model().seriesMean(2, s), means[s - 1]);
            run(f, 7, 500, 40);
            continued = grabbed(f);
        });
        QCOMPARE(journal.stored().size(), 4);  // one chain: the mark and three runs
        visitFromMenu([&](TForm7& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == continued);
            QCOMPARE(f.SpinEdit1->value(), 7);
        });
    }

    // The class size changed while the run counts: the run is recorded with its own class
    // and brought back whole, the field as it was left.
    void classChangedDuringARunLeavesItsRecordWhole() {
        InstalledJournal journal{QStringLiteral("TForm7")};
        const PinnedTickClock ticks(0, 1);
        const PinnedPumpInterval everyPumpPoint;
        QImage left;
        tavrel::AluminiumResult result;
        visitFromMenu([&](TForm7& f) {
            duringTheRun(
                f, [&f] { f.SpinEdit3->setValue(3); }, [&f] { return !f.Edit1->text().isEmpty(); });
            run(f, 20, 2000, 300);
            QCOMPARE(f.SpinEdit3->value(), 3);
            left = grabbed(f);
            result = f.lastResult();
        });
        tavrel::ProgramWide<AluminiumSeriesModel>::resetForTests();
        const TestSupport::ErrorCollector errors;
        visitFromMenu([&](TForm7& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
            QCOMPARE(f.lastResult().meanOfMeans, result.meanOfMeans);
            QVERIFY(grabbed(f) == left);
        });
    }

    // The demonstration writes nothing to the session.
    void demonstrationRecordsNothing() {
        InstalledJournal journal{QStringLiteral("TForm7")};
        session_.settings.setRunMode(QStringLiteral("demo"));
        ExperimentWindow::openForDemo(makeFromWindowTable<TForm7>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(journal.journal.measurementCount(), 0);
    }

    // The stop picture ends the program at once with exit status 0, also in a long run.
    void stopDuringARunExitStatus() { QCOMPARE(exitStatusInChild("stop during a run"), 0); }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitAbsorption123)
#include "tst_aluminiumserieswindow.moc"
