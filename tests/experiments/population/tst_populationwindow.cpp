// The population window used as a student uses it: set the three fields, press "Départ ",
// read the fields, the grid chart and the N(t) curve. Pauses last nothing, errors are
// collected instead of shown, and the uniform source's clock is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/population/UnitReseau.h"
#include "frame/Accessibility.h"
#include "frame/FormKit.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "session/SessionJournal.h"
#include "sim/NumberFormat.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <qcustomplot.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <optional>

using tavrel::PopulationModel;
using namespace TestSupport;
using Axis = ChartPanel::Axis;

namespace {

using FormKit::general;

/** The window of a test, made from the window table and opened at a laptop's size as the menu opens
 * it. */
struct OpenWindow : TableWindow<TForm8> {
    OpenWindow() : TableWindow(kLaptopScreen) {}
    void start(int n, int k, int d, bool semiLog = false) {
        window.SpinEdit3->setValue(n);
        window.SpinEdit1->setValue(k);
        window.SpinEdit2->setValue(d);
        window.RadioGroup1->setItemIndex(semiLog ? 1 : 0);
        click(window.Button1);
    }
};

QVector<QPointF> sweep(int n) {
    QVector<QPointF> all;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) all.append(QPointF(a, b));
    return all;
}

std::pair<double, double> range(ChartPanel* chart, Axis axis) { return chart->axisRange(axis); }

/** A visit as the menu makes one, at a laptop's size. */
void visitFromMenu(const std::function<void(TForm8&)>& visit) {
    TestSupport::visitFromMenu<TForm8>(visit, kLaptopScreen);
}

/** The window as it is on screen, the focus where it is in every grab. */
QImage grabbed(TForm8& window) {
    window.Fin->setFocus();
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

void start(TForm8& f, int n, int k, int d) {
    f.SpinEdit3->setValue(n);
    f.SpinEdit1->setValue(k);
    f.SpinEdit2->setValue(d);
    TestSupport::click(f.Button1);
}

const ChildScenario stopClicked("stop clicked", [] {
    OpenWindow w;
    w.window.Image1->click();
});

}  // namespace

class TestUnitReseau : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<PopulationModel>::resetForTests();
        // Runs are paced on the tick counter: one that moves on at each reading plays them
        // in no time.
        ticks_.emplace(1'000'000, 1);
    }
    void cleanup() {
        ticks_.reset();
        QCOMPARE(session_.errors.texts, QStringList{});
    }

    void designValuesAndNames() {
        OpenWindow w;
        TForm8& f = w.window;
        QCOMPARE(f.windowTitle(), QStringLiteral("Population de noyaux radioactifs"));
        QCOMPARE(f.captionProblems(), QStringList{});
        const struct {
            SpinEdit* spin;
            int min, max, value;
            const char* hint;
        } spins[] = {{f.SpinEdit1, 1, 1000, 23, "entre 1 et 1000"},
                     {f.SpinEdit3, 10, 100, 40, "entre 2 et 100"},
                     {f.SpinEdit2, 10, 1000, 100, "entre 10 et 1000"}};
        for (const auto& s : spins) {
            QCOMPARE(s.spin->minimum(), s.min);
            QCOMPARE(s.spin->maximum(), s.max);
            QCOMPARE(s.spin->value(), s.value);
            QCOMPARE(s.spin->toolTip(), QString::fromUtf8(s.hint));
        }
        QCOMPARE(f.Button1->text(), QStringLiteral("Départ "));
        QVERIFY(f.Button1->isDefault());
        QCOMPARE(f.Impression->text(), QStringLiteral("Impression 1page"));
        QCOMPARE(f.Fin->text(), QStringLiteral("Menu"));
        QCOMPARE(f.Image1->toolTip(), QStringLiteral("Arret d'urgence et sortie du programme"));
        QVERIFY(f.Image1->isVisible());
        QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Tracé"));
        QCOMPARE(f.RadioGroup1->itemText(0), QStringLiteral("Linéaire"));
        QCOMPARE(f.RadioGroup1->itemText(1), QStringLiteral("Semi-log"));
        QCOMPARE(f.RadioGroup1->itemIndex(), 0);
        QCOMPARE(f.Label1->text(), QStringLiteral("proba*1000"));
        QCOMPARE(f.Label5->text(), QStringLiteral("Probabilité de désintégration"));
        QCOMPARE(f.Label6->text(), QStringLiteral("pendant        t"));
        QCOMPARE(f.Label7->symbolText(), QStringLiteral("D"));
        QCOMPARE(f.Label7->text(), QStringLiteral("Δ"));
        QCOMPARE(f.Taille->text(), QStringLiteral("Taille"));
        QCOMPARE(f.Label3->text(), QStringLiteral("Durée"));
        QCOMPARE(f.Label2->text(), QStringLiteral("t"));
        QCOMPARE(f.Edit3->toolTip(), QStringLiteral("nb de noyaux présents"));
        QVERIFY(f.Edit1->isReadOnly() && f.Edit2->isReadOnly() && f.Edit3->isReadOnly() &&
                f.Edit5->isReadOnly());
        QVERIFY(!f.Edit4->hasFrame() && !f.Edit5->hasFrame() && !f.Edit6->hasFrame() &&
                !f.Edit3->hasFrame());
        // The Δ stands in the gap of "pendant        t", right before the t.
        const int gapStart =
            QFontMetrics(f.Label6->font()).horizontalAdvance(QStringLiteral("pendant"));
        QVERIFY(f.Label7->parentWidget() == f.Label6);
        QVERIFY(f.Label7->x() > gapStart && f.Label7->geometry().right() < f.Label6->width());

        QCOMPARE(f.Chart1->titleLines(), QStringList{"Position des noyaux radioactifs"});
        QVERIFY(!f.Chart1->isLegendVisible());
        QCOMPARE(range(f.Chart1, Axis::Bottom), std::make_pair(0.0, 100.0));
        QCOMPARE(range(f.Chart1, Axis::Left), std::make_pair(0.0, 100.0));
        QCOMPARE(f.Chart1->allSeries(), (QList<ChartSeries*>{f.Series1, f.Series2}));
        QCOMPARE(f.Series1->style().color, QColor(Qt::red));
        QCOMPARE(f.Series2->style().color, QColor(0, 255, 128));
        for (ChartSeries* s : {f.Series1, f.Series2}) {
            QCOMPARE(s->style().kind, SeriesKind::GrowingPoints);
            QCOMPARE(s->style().pointSize, 7);  // half-size 3 px
        }
        QCOMPARE(f.Chart2->titleLines(),
                 QStringList{"Evolution du nombre de noyaux radioactifs en fontion du temps"});
        QVERIFY(!f.Chart2->isLegendVisible());
        QCOMPARE(range(f.Chart2, Axis::Left), std::make_pair(0.0, 1000.0));
        QCOMPARE(range(f.Chart2, Axis::Bottom), std::make_pair(0.0, 1000.0));
        QCOMPARE(f.Series3->style().kind, SeriesKind::FastLine);
        QCOMPARE(f.Series3->style().color, QColor(Qt::red));
        QCOMPARE(f.Series3->style().penWidth, 2);
        QVERIFY(f.Chart2->isAncestorOf(f.Edit3));
        QCOMPARE(Accessibility::problems(&f), QStringList{});
        QCOMPARE(f.Edit1->accessibleName(),
                 QStringLiteral("Probabilité de désintégration pendant Δt"));
    }

    // Activation writes the grid product; editing the grid size empties it, and the next
    // activation writes it again for the new size.
    void gridProductText() {
        OpenWindow w;
        TForm8& f = w.window;
        QCOMPARE(f.Edit4->text(), QStringLiteral("(40x40)=1600"));
        f.SpinEdit3->setValue(57);
        QCOMPARE(f.Edit4->text(), QString());
        f.Init();
        QCOMPARE(f.Edit4->text(), QStringLiteral("(57x57)=3249"));
        w.start(12, 23, 10);
        QCOMPARE(f.Edit4->text(), QStringLiteral("(No=12x12)=144"));
        // Leaving the field after typing empties it as well.
        f.SpinEdit3->setFocus();
        QTest::keyClick(f.SpinEdit3, Qt::Key_End);
        QTest::keyClick(f.SpinEdit3, Qt::Key_Backspace);
        QTest::keyClick(f.SpinEdit3, Qt::Key_Tab);
        QCOMPARE(f.Edit4->text(), QString());
    }

    // A run from the controls: the read-outs, the full grid in red with the decays in green
    // over it, exactly the decayed positions of the model, and the curve from (0, N0) to
    // (D, N) on the axes of the chosen scale.
    void runDrivenByControls_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("semiLog");
        QTest::addRow("design values, linear") << 40 << 23 << 100 << false;
        QTest::addRow("smallest grid, semi-log") << 10 << 50 << 30 << true;
        QTest::addRow("largest grid and run") << 100 << 1 << 1000 << false;
    }
    void runDrivenByControls() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, d);
        QFETCH(bool, semiLog);
        OpenWindow w;
        TForm8& f = w.window;
        PinnedTickClock ticks(2'000'000, 37);
        w.start(n, k, d, semiLog);
        const int n0 = n * n;
        const double p = PopulationModel::probabilityFor(k);
        const int left = f.model().present();

        QCOMPARE(f.Edit4->text(), QStringLiteral("(No=%1x%1)=%2").arg(n).arg(n0));
        QCOMPARE(f.Edit1->text(), general(p));
        QCOMPARE(f.Edit5->text(), QStringLiteral("No x p(t)=") + general(tavrel::Real(n0) * p));
        QCOMPARE(f.Edit2->text(), QString::number(d));
        QCOMPARE(f.Edit3->text(), QString::number(left));
        // The elapsed time includes the steps' time on screen, on the stepping clock.
        QVERIFY2(f.Edit6->text().toLongLong() > qint64{d} * TForm8::stepOnScreenMs(d),
                 qPrintable(f.Edit6->text()));
        QVERIFY(f.RadioGroup1->isVisible());

        QCOMPARE(f.Series1->points(), sweep(n));
        QVector<QPointF> decayed;
        for (const QPointF& q : f.Series2->points()) decayed.append(q);
        std::sort(decayed.begin(), decayed.end(), [](const QPointF& x, const QPointF& y) {
            return std::make_pair(x.x(), x.y()) < std::make_pair(y.x(), y.y());
        });
        QVector<QPointF> expected;
        for (const QPointF& q : sweep(n))
            if (f.model().flag(int(q.x()), int(q.y())) == 0) expected.append(q);
        QCOMPARE(decayed, expected);
        QCOMPARE(f.Series2->count(), n0 - left);

        const auto& curve = f.Series3->points();
        QCOMPARE(curve.size(), d + 1);
        QCOMPARE(curve.front(), QPointF(0, n0));
        QCOMPARE(curve.back(), QPointF(d, left));
        for (int t = 1; t <= d; ++t) {
            QCOMPARE(curve[t].x(), double(t));
            QVERIFY(curve[t].y() <= curve[t - 1].y());
        }

        QCOMPARE(range(f.Chart1, Axis::Bottom), std::make_pair(0.0, n + 1.0));
        QCOMPARE(range(f.Chart1, Axis::Left), std::make_pair(0.0, n + 1.0));
        QCOMPARE(range(f.Chart2, Axis::Bottom), std::make_pair(0.0, double(d)));
        if (semiLog) {
            QVERIFY(f.Chart2->isAxisAutomatic(Axis::Left));
            f.Chart2->replotNow();
            const auto [lo, hi] = range(f.Chart2, Axis::Left);
            QVERIFY(lo > 0 && lo <= left && hi >= n0);
        } else {
            QCOMPARE(range(f.Chart2, Axis::Left), std::make_pair(0.0, double(n0)));
        }
    }

    // p = 1: the whole grid turns green in step 1 and the curve drops from N0 to 0 for the
    // rest of the run; on the semi-log axis only (0, N0) can be drawn.
    void certainDecay_data() {
        QTest::addColumn<bool>("semiLog");
        QTest::addRow("linear") << false;
        QTest::addRow("semi-log") << true;
    }
    void certainDecay() {
        QFETCH(bool, semiLog);
        OpenWindow w;
        TForm8& f = w.window;
        w.start(10, 1000, 1000, semiLog);
        QCOMPARE(f.Series2->points(), sweep(10));
        QCOMPARE(f.Edit3->text(), QStringLiteral("0"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("1"));
        QCOMPARE(f.Edit5->text(), QStringLiteral("No x p(t)=100"));
        QVector<QPointF> curve{{0, 100}};
        if (!semiLog)
            for (int t = 1; t <= 1000; ++t) curve.append(QPointF(t, 0));
        QCOMPARE(f.Series3->points(), curve);
    }

    // Above a grid of 40 the points shrink to half-size 1 px and stay so for the rest of
    // the visit; a new visit starts with the design size again.
    void pointSizeWithinAVisit() {
        {
            OpenWindow w;
            w.start(41, 23, 10);
            QCOMPARE(w.window.Series1->style().pointSize, 3);
            QCOMPARE(w.window.Series2->style().pointSize, 3);
            w.start(40, 23, 10);
            QCOMPARE(w.window.Series1->style().pointSize, 3);
            QCOMPARE(w.window.Series2->style().pointSize, 3);
        }
        OpenWindow fresh;
        fresh.start(40, 23, 10);
        QCOMPARE(fresh.window.Series1->style().pointSize, 7);
        QCOMPARE(fresh.window.Series2->style().pointSize, 7);
    }

    // "Semi-log" after a run empties the curve at once and leaves the grid and read-outs;
    // the next run draws on the logarithmic axis.
    void scaleChoiceEmptiesOnlyTheCurve() {
        OpenWindow w;
        TForm8& f = w.window;
        w.start(40, 23, 100);
        const auto grid = f.Series1->points();
        const auto decays = f.Series2->points();
        const QString present = f.Edit3->text();
        QTest::mouseClick(f.RadioGroup1->button(1), Qt::LeftButton);
        QCOMPARE(f.Series3->count(), 0);
        QCOMPARE(f.Series1->points(), grid);
        QCOMPARE(f.Series2->points(), decays);
        QCOMPARE(f.Edit3->text(), present);
        QCOMPARE(range(f.Chart2, Axis::Left), std::make_pair(0.0, 1600.0));  // until the next run

        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QVERIFY(f.Chart2->isAxisAutomatic(Axis::Left));
        QCOMPARE(f.Series3->count(), 101);
    }

    // During a run the "Tracé" group is hidden and a second start is refused; the run goes
    // on to its end and the group comes back.
    void duringARun() {
        OpenWindow w;
        TForm8& f = w.window;
        f.SpinEdit3->setValue(60);
        f.SpinEdit2->setValue(1000);
        bool checked = false, hidden = false, refused = false;
        // Every pump point is a pass: the probe below comes at the run's first one.
        const PinnedPumpInterval everyPumpPoint;
        QTimer::singleShot(0, &f, [&] {
            checked = true;
            hidden = f.RadioGroup1->isHidden();
            const int step = f.model().step();
            QTest::mouseClick(f.Button1, Qt::LeftButton);
            refused = f.model().step() == step;
        });
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QVERIFY(checked);
        QVERIFY(hidden);
        QVERIFY(refused);
        QCOMPARE(f.model().step(), 1000);
        QCOMPARE(f.Series3->count(), 1001);
        QVERIFY(f.RadioGroup1->isVisible());
    }

    // A rectangle dragged over the grid shows that part of it; dragged back, the whole grid
    // again. A new run sets the axes of its grid whatever the zoom.
    void gridZoom() {
        OpenWindow w;
        TForm8& f = w.window;
        w.start(40, 23, 10);
        QCustomPlot* plot = f.Chart1->plot();
        f.Chart1->replotNow();
        const auto drag = [plot](QPointF from, QPointF to) {
            const QPoint a(plot->xAxis->coordToPixel(from.x()),
                           plot->yAxis->coordToPixel(from.y()));
            const QPoint b(plot->xAxis->coordToPixel(to.x()), plot->yAxis->coordToPixel(to.y()));
            QTest::mousePress(plot, Qt::LeftButton, {}, a);
            QMouseEvent move(QEvent::MouseMove, b, plot->mapToGlobal(b), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(plot, &move);
            QTest::mouseRelease(plot, Qt::LeftButton, {}, b);
        };
        drag({5, 20}, {15, 10});
        const auto [x0, x1] = range(f.Chart1, Axis::Bottom);
        const auto [y0, y1] = range(f.Chart1, Axis::Left);
        QVERIFY(std::fabs(x0 - 5) < 0.2 && std::fabs(x1 - 15) < 0.2);
        QVERIFY(std::fabs(y0 - 10) < 0.2 && std::fabs(y1 - 20) < 0.2);
        drag({12, 12}, {8, 16});
        QCOMPARE(range(f.Chart1, Axis::Bottom), std::make_pair(0.0, 41.0));
        QCOMPARE(range(f.Chart1, Axis::Left), std::make_pair(0.0, 41.0));

        drag({5, 20}, {15, 10});
        w.start(20, 23, 10);
        QCOMPARE(range(f.Chart1, Axis::Bottom), std::make_pair(0.0, 21.0));
        drag({12, 12}, {8, 16});
        QCOMPARE(range(f.Chart1, Axis::Bottom), std::make_pair(0.0, 21.0));
    }

    // Enter in a field starts a run: the start button is the default button.
    void enterStartsARun() {
        OpenWindow w;
        TForm8& f = w.window;
        f.SpinEdit2->setValue(10);
        f.activateWindow();
        f.SpinEdit1->setFocus();
        QTest::keyClick(f.SpinEdit1, Qt::Key_Return);
        QCOMPARE(f.model().step(), 10);
        QCOMPARE(f.Edit2->text(), QStringLiteral("10"));
    }

    // The demonstration: one run of 60 steps with the design values, then the window is
    // released.
    void demonstration() {
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm8> window = makeFromWindowTable<TForm8>();
        ExperimentWindow::openForDemo(window);
        QVERIFY(window);
        QVERIFY(window->isReleased());
        QCOMPARE(window->SpinEdit2->value(), 60);
        QCOMPARE(window->model().step(), 60);
        QCOMPARE(window->Series1->count(), 1600);
        QCOMPARE(window->Series3->count(), 61);
        QCOMPARE(window->Edit4->text(), QStringLiteral("(No=40x40)=1600"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // "Impression 1page" prints the window as one page.
    void pagePrint() {
        OpenWindow w;
        w.start(40, 23, 20);
        QCOMPARE(w.pagesPrintedBy("Impression"), 1);
    }

    // A click on "Départ " with the focus in a field starts the run with the value typed
    // there, the field confirmed first as Tab confirms it. When a student clicks, the
    // button's release already waits in the queue while its press moves the focus out of
    // the field: here it is queued before the press. Every pump point is a pass, as it is
    // after the moments a student takes to type.
    void clickAfterTypingStartsTheRun_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("perMille");
        QTest::addRow("Taille") << "SpinEdit3"
                                << "20" << 20 << 23;
        QTest::addRow("Taille below its range") << "SpinEdit3"
                                                << "5" << 10 << 23;
        QTest::addRow("proba*1000") << "SpinEdit1"
                                    << "500" << 40 << 500;
    }
    void clickAfterTypingStartsTheRun() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, gridSize);
        QFETCH(int, perMille);
        OpenWindow w;
        TForm8& f = w.window;
        f.SpinEdit2->setValue(10);
        const PinnedPumpInterval everyPumpPoint;
        auto* spin = w.child<SpinEdit>(qPrintable(field));
        spin->setFocus();
        QVERIFY(spin->hasFocus());
        spin->selectAll();
        QTest::keyClicks(spin, typed);

        QMetaObject::invokeMethod(
            f.Button1, [&f] { QTest::mouseRelease(f.Button1, Qt::LeftButton); },
            Qt::QueuedConnection);
        QTest::mousePress(f.Button1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(f.Button1, QEvent::MetaCall);

        QCOMPARE(spin->value(), field == QLatin1String("SpinEdit3") ? gridSize : perMille);
        QCOMPARE(f.model().step(), 10);
        QCOMPARE(f.Series1->count(), gridSize * gridSize);
        QCOMPARE(f.Edit4->text(),
                 QStringLiteral("(No=%1x%1)=%2").arg(gridSize).arg(gridSize * gridSize));
        QCOMPARE(f.Edit1->text(), general(PopulationModel::probabilityFor(perMille)));
        QVERIFY(!f.Button1->isDown());
    }

    // A run is written as it ended: its inputs and scale, its time, the texts it showed, the
    // place of every decay in the order the grid turned green and the decays of each step,
    // which make the curve. A choice of scale is written as the curve it emptied.
    void runAndScaleAreRecordedAsShown() {
        InstalledJournal journal{QStringLiteral("TForm8")};
        OpenWindow w;
        TForm8& f = w.window;
        QTest::mouseClick(f.RadioGroup1->button(1), Qt::LeftButton);
        start(f, 30, 40, 60);
        QList<SessionMeasurement> stored = journal.stored();
        QCOMPARE(stored.size(), 3);  // the chain's mark, the scale, the run
        QCOMPARE(stored[1].kind, TForm8::kScaleKind);
        const SessionMeasurement run = stored.last();
        QCOMPARE(run.kind, TForm8::kRunKind);
        QCOMPARE(run.values.value("gridSize").toInt(), 30);
        QCOMPARE(run.values.value("perMille").toInt(), 40);
        QCOMPARE(run.values.value("steps").toInt(), 60);
        QCOMPARE(run.values.value("scale").toInt(), 1);
        QCOMPARE(QString::number(run.values.value("elapsedMs").toInteger()), f.Edit6->text());
        const QJsonObject shown = run.values.value("shown").toObject();
        for (const char* edit : {"Edit1", "Edit4", "Edit6", "Edit2", "Edit5", "Edit3"})
            QCOMPARE(shown.value(edit).toString(), w.text(edit));
        const QList<qint32> columns = run.intArrays.value("decayColumns");
        const QList<qint32> rows = run.intArrays.value("decayRows");
        QCOMPARE(columns.size(), f.Series2->count());
        QCOMPARE(rows.size(), columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i)
            QCOMPARE(QPointF(columns[i], rows[i]), f.Series2->points()[i]);
        const QList<qint32> stepDecays = run.intArrays.value("stepDecays");
        QCOMPARE(stepDecays.size(), 60);
        QVector<QPointF> curve{{0, 900}};
        for (int t = 1; t <= 60; ++t)
            curve.append(QPointF(t, curve.last().y() - stepDecays[t - 1]));
        QCOMPARE(f.Series3->allPoints(), curve);

        QTest::mouseClick(f.RadioGroup1->button(0), Qt::LeftButton);
        stored = journal.stored();
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored.last().kind, TForm8::kScaleKind);
        QCOMPARE(stored.last().values.value("scale").toInt(), 0);
    }

    // "Reprendre les mesures" in a new window shows the last visit's window as it was left,
    // pixel for pixel: the last grid with the small points of an earlier large grid, the
    // curve of the scale chosen, the fields; the model's grid is put back. A run after it
    // continues the chain, and a third visit brings that one back.
    void reprendreShowsTheRunsAgain() {
        InstalledJournal journal{QStringLiteral("TForm8")};
        // Every pump point a pass: the curve's axis takes the room for its labels at the
        // run's first pass after a new scale (QCustomPlot keeps it), the same on any machine.
        const PinnedPumpInterval everyPumpPoint;
        QImage left;
        std::vector<std::int32_t> flags;
        visitFromMenu([&](TForm8& f) {
            start(f, 50, 23, 20);
            QTest::mouseClick(f.RadioGroup1->button(1), Qt::LeftButton);
            start(f, 20, 60, 40);
            left = grabbed(f);
            for (int a = 1; a <= 20; ++a)
                for (int b = 1; b <= 20; ++b) flags.push_back(f.model().flag(a, b));
        });
        tavrel::ProgramWide<PopulationModel>::resetForTests();
        QImage continued;
        visitFromMenu([&](TForm8& f) {
            QVERIFY(f.Reprendre->isVisible());
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == left);
            std::vector<std::int32_t> restored;
            for (int a = 1; a <= 20; ++a)
                for (int b = 1; b <= 20; ++b) restored.push_back(f.model().flag(a, b));
            QVERIFY(restored == flags);
            QCOMPARE(f.model().step(), 40);
            start(f, 30, 23, 30);
            continued = grabbed(f);
        });
        QCOMPARE(journal.stored().size(), 5);  // one chain: the mark, three runs, the scale
        visitFromMenu([&](TForm8& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == continued);
        });
    }

    // The curve's axis lays itself out on the scale and the runs drawn before: whatever
    // came before the last run, the restored window is the one left.
    void reprendreAfterEarlierRuns_data() {
        QTest::addColumn<bool>("linearFirst");
        QTest::addColumn<bool>("semiLogBefore");
        QTest::addRow("one run") << false << false;
        QTest::addRow("after a linear run") << true << false;
        QTest::addRow("after a semi-log run") << false << true;
        QTest::addRow("after a linear and a semi-log run") << true << true;
    }
    void reprendreAfterEarlierRuns() {
        QFETCH(bool, linearFirst);
        QFETCH(bool, semiLogBefore);
        InstalledJournal journal{QStringLiteral("TForm8")};
        QImage left;
        {
            const PinnedPumpInterval everyPumpPoint;
            visitFromMenu([&](TForm8& f) {
                if (linearFirst) start(f, 50, 23, 20);
                QTest::mouseClick(f.RadioGroup1->button(1), Qt::LeftButton);
                if (semiLogBefore) start(f, 20, 60, 40);
                QTest::mouseClick(f.RadioGroup1->button(1), Qt::LeftButton);
                start(f, 30, 23, 30);
                left = grabbed(f);
            });
        }
        // Brought back with no pass of the pump at all: the restore draws where a run does.
        const PinnedPumpClock noPass;
        visitFromMenu([&](TForm8& f) {
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == left);
        });
    }

    // A run left with "Menu" before its last step is no measurement: nothing is written,
    // and the next visit brings back the last run that was completed. (The students left
    // the run they stopped; its steps so far are not an experiment they can work on.)
    void runLeftWithMenuIsNotRecorded() {
        InstalledJournal journal{QStringLiteral("TForm8")};
        const PinnedPumpInterval everyPumpPoint;
        QImage completed;
        visitFromMenu([&](TForm8& f) {
            start(f, 20, 23, 30);
            completed = grabbed(f);
        });
        visitFromMenu([&](TForm8& f) {
            QTimer* probe = duringTheRun(
                f, [&f] { TestSupport::click(f.Fin); }, [&f] { return f.model().step() >= 10; });
            start(f, 40, 23, 1000);
            delete probe;
            QVERIFY(f.model().step() < 1000);
        });
        QCOMPARE(journal.stored().size(), 2);
        visitFromMenu([&](TForm8& f) {
            QVERIFY(f.Reprendre->isVisible());
            TestSupport::click(f.Reprendre);
            QVERIFY(grabbed(f) == completed);
        });
    }

    // The demonstration writes nothing to the session.
    void demonstrationRecordsNothing() {
        InstalledJournal journal{QStringLiteral("TForm8")};
        session_.settings.setRunMode(QStringLiteral("demo"));
        ExperimentWindow::openForDemo(makeFromWindowTable<TForm8>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(journal.journal.measurementCount(), 0);
    }

    // The stop picture ends the program at once with exit status 0.
    void stopExitStatus() { QCOMPARE(exitStatusInChild("stop clicked"), 0); }

private:
    WindowTestSession session_{654};
    std::optional<PinnedTickClock> ticks_;
};

TAVREL_TEST_MAIN(TestUnitReseau)
#include "tst_populationwindow.moc"
