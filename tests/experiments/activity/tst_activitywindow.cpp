// The activity window used as a student uses it: set the fields, click "Départ Mesures
// Activité", read the fields and the chart's series. Pauses last nothing, errors are
// collected instead of shown, and the uniform source's clock is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/Accessibility.h"
#include "frame/ErrorReporter.h"
#include "frame/FormKit.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "session/SessionJournal.h"
#include "sim/NumberFormat.h"
#include "sim/ProgramWide.h"
#include "sim/UniformSource.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <map>

using tavrel::ActivityModel;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;
using FormKit::general;

/** The window of a test, made from the window table and opened as the menu opens it. */
struct OpenWindow : TableWindow<TForm1> {
    /** The design's size: the window has no layout for a smaller screen. */
    OpenWindow() : TableWindow(QSize()) {}
    void start(int n, int duration, int distance, bool realTime) {
        window.SpinEdit1->setValue(n);
        window.SpinEdit2->setValue(duration);
        window.RadioGroup1->setItemIndex(distance);
        window.RadioGroup2->setItemIndex(realTime ? 0 : 1);
        click(window.Activite);
    }
};

QList<double> xs(const ChartSeries* s) {
    QList<double> out;
    for (const QPointF& p : s->points()) out << p.x();
    return out;
}

QList<double> classes(int from, int to) {
    QList<double> out;
    for (int k = from; k <= to; ++k) out << k;
    return out;
}

/** The counts of a stored run, its pieces put end to end in the order of their names. */
QList<qint32> storedCounts(const SessionMeasurement& m) {
    QList<qint32> counts;
    for (auto it = m.intArrays.cbegin(); it != m.intArrays.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("counts."))) counts += it.value();
    return counts;
}

/** A visit as the menu makes it ("Reprendre" offered or not), then "Menu". */
void visit(const std::function<void(TForm1&)>& inside) { visitFromMenu<TForm1>(inside); }

/**
 * The window as the screen shows it at a laptop's size. The keyboard focus is where the user
 * acted last (the start button, or "Menu" after "Reprendre"), and buttons are drawn with it:
 * it is put on "Menu" first, so that two pictures differ only by what the window shows.
 */
QImage picture(TForm1& w) {
    w.setWindowState(Qt::WindowNoState);
    w.resize(kLaptopScreen);
    w.Fin->setFocus();
    // The pinned row's strip follows the new width one posted layout request after the
    // scroll bar it no longer needs has gone.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}

void setUpRun(TForm1& f, int n, int duration, int distance, bool realTime) {
    f.SpinEdit1->setValue(n);
    f.SpinEdit2->setValue(duration);
    f.RadioGroup1->setItemIndex(distance);
    f.RadioGroup2->setItemIndex(realTime ? 0 : 1);
    click(f.Activite);
}

QList<QVector<QPointF>> seriesPoints(const TForm1& f) {
    return {f.Series1->points(), f.Series5->points(), f.Series3->points(), f.Series2->points()};
}

QStringList readOuts(const TForm1& f) {
    QStringList out;
    for (const QLineEdit* e : {f.Edit5, f.Edit2M, f.Edit3E, f.Edit4th, f.Edit4T, f.Edit1, f.Edit2})
        out << e->text();
    return out;
}

const ChildScenario stopClicked("stop clicked", [] {
    OpenWindow w;
    w.window.Image1->click();
});

}  // namespace

class TestUnitActivite : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<ActivityModel>::resetForTests();
    }

    // The students' names typed in the menu follow the date in the stamp at the top: the
    // field shows them whole, at both screens, so that the printed page says who measured.
    void theStampShowsTheNamesWhole_data() {
        QTest::addColumn<QSize>("screen");
        // The windows' room once a window manager has maximised them (a title bar and a panel).
        QTest::addRow("1024x768") << QSize(1024, 768 - 64);
        QTest::addRow("1920x1080") << QSize(1920, 1080 - 64);
    }
    void theStampShowsTheNamesWhole() {
        QFETCH(QSize, screen);
        session_.settings.setUserNames(QStringLiteral("Élodie Martin, Karim Benali, Zoé Dupont"));
        const TableWindow<TForm1> opened(screen);
        const QLineEdit* stamp = opened.window.Edit2;
        QVERIFY(stamp->text().endsWith(QStringLiteral("Zoé Dupont")));
        QVERIFY2(stamp->width() >= FormKit::readOutWidth(stamp, stamp->text()),
                 qPrintable(QStringLiteral("%1 px for %2 px of text")
                                .arg(stamp->width())
                                .arg(FormKit::readOutWidth(stamp, stamp->text()))));
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names an existing control and property, and its text
    // is what the control shows after activation, also where the user changed it before.
    void captionSetApplied() {
        const std::unique_ptr<TForm1> made(makeFromWindowTable<TForm1>());
        TForm1& window = *made;
        window.show();
        window.Edit6->setText(QStringLiteral("Poisson, bien sûr"));
        window.Init();
        QCOMPARE(window.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm1::FR().rows.size()), 41);
        QCOMPARE(QString::fromUtf8(TForm1::FR().languageCode), QStringLiteral("FR"));
        QCOMPARE(captionMismatches(&window, TForm1::FR()), QStringList{});
        QCOMPARE(window.Series1->title(), QStringLiteral("Mesures"));
        QCOMPARE(window.Series5->title(), QStringLiteral("Mesures"));
        QCOMPARE(window.Memo1->blockCount(), 7);
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
        // Controls without a function stay hidden after activation.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 window.Label2, window.Reste, window.Memo1, window.Impression,
                 window.Button2Fichier, window.Button2, window.Label5})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(window.Image1->isVisible());
    }

    void designValuesAndNames() {
        OpenWindow w;
        TForm1& f = w.window;
        QCOMPARE(spinDesign(&f, "SpinEdit1"), QStringLiteral("2..60000 step 1: 10000"));
        QCOMPARE(spinDesign(&f, "SpinEdit2"), QStringLiteral("50..100000 step 25: 50"));
        QCOMPARE(f.RadioGroup1->currentText(), QStringLiteral("3"));
        QCOMPARE(f.RadioGroup2->currentText(), QStringLiteral("non"));
        QCOMPARE(f.Edit2->hasFrame(), false);
        QCOMPARE(f.Edit2->text().size(), 15);  // the stamp with empty user names
        QCOMPARE(f.Chart1->allSeries(),
                 (QList<ChartSeries*>{f.Series1, f.Series5, f.Series3, f.Series2}));
        QCOMPARE(f.Series1->style().kind, SeriesKind::Bars);
        QCOMPARE(f.Series1->style().color, QColor(Qt::red));
        QCOMPARE(f.Series1->style().outline, QColor(Qt::red));
        QCOMPARE(f.Series1->style().brush, Qt::HorPattern);
        QCOMPARE(f.Series5->style().kind, SeriesKind::Area);
        QCOMPARE(f.Series5->style().color, QColor(Qt::red));
        QCOMPARE(f.Series5->style().brush, Qt::SolidPattern);
        QCOMPARE(f.Series3->style().shape, PointShape::Diamond);
        QCOMPARE(f.Series3->style().color, QColor(Qt::yellow));
        QCOMPARE(f.Series3->style().outline, QColor(Qt::blue));
        QCOMPARE(f.Series2->style().shape, PointShape::Circle);
        QCOMPARE(f.Series2->style().color, QColor(128, 255, 0));
        QCOMPARE(f.Series2->style().outline, QColor(Qt::blue));
        const std::map<QWidget*, QString> names = {
            {f.Edit2M, "Moyenne"},          {f.Edit3E, "EcartType"},
            {f.Edit4th, "EctTh"},           {f.Edit4T, "Total"},
            {f.Edit1, "TempsTotal (sec)"},  {f.Edit5, "No_de_mesure"},
            {f.SpinEdit1, "Nb de mesures"}, {f.SpinEdit2, "Duree Comptage ms"}};
        for (const auto& [field, name] : names) QCOMPARE(field->accessibleName(), name);
        QVERIFY(!f.Edit2->accessibleName().isEmpty());
        QVERIFY(!f.Edit6->accessibleName().isEmpty());
        QCOMPARE(Accessibility::problems(&f), QStringList{});

        QTest::mouseClick(f.RadioGroup1->button(4), Qt::LeftButton);
        QCOMPARE(f.chosenDistance(), QStringLiteral("12"));
        QCOMPARE(f.RadioGroup1->itemIndex(), 4);
    }

    // A run set up and started with the controls: the fields carry the statistics of the
    // counts drawn in their formats; the histogram covers first..hi (bars, or the area above
    // a mean of 5000), the curves lo..hi with the values of the measured mean.
    void runDrivenByControls_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("generatorMean");
        QTest::addColumn<bool>("area");
        QTest::addRow("400 x 50 ms at 8.5 cm") << 400 << 50 << 3 << 2 << false;
        QTest::addRow("10000 x 250 ms at 3 cm") << 10000 << 250 << 0 << 80 << false;
        QTest::addRow("3000 x 50 ms at 12 cm") << 3000 << 50 << 4 << 1 << false;
        QTest::addRow("2000 x 100 s at 3 cm") << 2000 << 100000 << 0 << 32000 << true;
    }
    void runDrivenByControls() {
        QFETCH(int, n);
        QFETCH(int, duration);
        QFETCH(int, distance);
        QFETCH(int, generatorMean);
        QFETCH(bool, area);
        OpenWindow w;
        TForm1& f = w.window;
        f.Edit2->setText(QStringLiteral("old stamp"));
        // The run reads the tick counter when its counting starts and once the curves are
        // computed: the elapsed time is the difference of the two readings.
        PinnedTickClock ticks(5'000'000, 1'250);
        w.start(n, duration, distance, false);

        // Statistics of the counts themselves.
        const auto& counts = f.model().counts();
        std::map<int, int> histogram;
        Real sum = 0, squares = 0;
        for (int i = 1; i <= n; ++i) {
            ++histogram[counts[i]];
            sum += counts[i];
            squares += static_cast<Real>(std::int64_t{counts[i]} * counts[i]);
        }
        const Real mean = sum / n;
        const Real deviation = std::sqrt(squares / n - mean * mean);
        QVERIFY(std::fabs(mean - generatorMean) < 6 * std::sqrt(Real(generatorMean) / n));
        QCOMPARE(f.Edit2M->text(), general(mean, 12, 3));
        QCOMPARE(f.Edit4T->text(), fixed(sum, 12, 0));
        QCOMPARE(f.Edit3E->text(), fixed(deviation, 10, 3));
        QCOMPARE(f.Edit4th->text(), fixed(std::sqrt(mean), 10, 3));
        QVERIFY(f.Edit5->text().isEmpty());  // measurement numbers only in real-time runs
        QCOMPARE(f.Edit1->text(), fixed(1.25L, 12, 2));
        QVERIFY(!f.Label5->isVisible());
        QVERIFY(f.Edit2->text().endsWith('_') && f.Edit2->text().size() == 15);

        const int first = histogram.begin()->first;
        const int hi = histogram.rbegin()->first + 1;
        const int lo = std::max(first - 1, 0);
        ChartSeries* bars = area ? f.Series5 : f.Series1;
        QCOMPARE((area ? f.Series1 : f.Series5)->count(), 0);
        QCOMPARE(xs(bars), classes(first, hi));
        for (const QPointF& p : bars->points())
            QCOMPARE(p.y(), double(histogram.count(int(p.x())) ? histogram[int(p.x())] : 0));
        QCOMPARE(xs(f.Series2), classes(lo, hi));
        QCOMPARE(xs(f.Series3), classes(lo, hi));

        // The curves at the class nearest the measured mean, from the formulas.
        const int k = static_cast<int>(std::lround(static_cast<double>(mean)));
        const Real poisson = n * std::exp(k * std::log(mean) - mean - std::lgamma(k + 1.0L));
        const Real z = (k - mean) / deviation;
        const Real gauss = std::exp(-z * z / 2) / (std::sqrt(6.28318L) * deviation) * n;
        QVERIFY(std::fabs(f.Series2->points()[k - lo].y() - double(poisson)) <
                1e-4 * double(poisson));
        QVERIFY(std::fabs(f.Series3->points()[k - lo].y() - double(gauss)) < 1e-9 * double(gauss));
        QCOMPARE(f.realTimeRedrawCount(), 0);
    }

    // The real-time trace shows the running fields from the first measurement and
    // redraws the histogram from the 6th on, each redraw after a pause of 10 × D steps
    // so that the run goes at the pace of the counting duration; the final chart then
    // replaces the real-time bars by the histogram over first..hi.
    void realTimeTrace_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("redraws");
        QTest::addRow("N = 5 never redraws") << 5 << 0;
        QTest::addRow("N = 6 redraws once") << 6 << 1;
        QTest::addRow("N = 400") << 400 << 395;
    }
    void realTimeTrace() {
        QFETCH(int, n);
        QFETCH(int, redraws);
        OpenWindow w;
        PauseRecorder pauses;
        w.start(n, 75, 3, true);
        QCOMPARE(w.window.realTimeRedrawCount(), redraws);
        QCOMPARE(pauses.steps, QList<long long>(redraws, 750));
        QCOMPARE(w.window.Edit5->text(), QString::number(n));
        QVERIFY(!w.window.Edit2M->text().isEmpty());
        const auto range = *w.window.model().range();
        QCOMPARE(xs(w.window.Series1), classes(range.first, range.hi));
    }

    // A real-time redraw draws bars over the histogram's own range, also for means far
    // above 10000, while the final chart of such a run is the area.
    void realTimeRedrawOfLargeMean() {
        OpenWindow w;
        TForm1& f = w.window;
        w.start(20, 50000, 0, true);
        QCOMPARE(f.realTimeRedrawCount(), 15);
        QVERIFY(f.Series5->count() > 0);
        const auto range = *f.model().range();
        QVERIFY(range.lo > 10000);
        const int areaPoints = f.Series5->count();
        f.TraceTempsReel();
        QCOMPARE(xs(f.Series1), classes(range.lo, range.hi));
        QCOMPARE(f.Series5->count(), areaPoints);
        double total = 0;
        for (const QPointF& p : f.Series1->points()) total += p.y();
        QCOMPARE(total, 20.0);
    }

    // Two zero counts (50 ms at 12 cm, N = 2) give a mean of 0: Poisson N at 0 and 0 at 1,
    // the Gauss curve finite, and no error.
    void seriesOfZeros() {
        int millisecond = 0;
        {
            ActivityModel probe;
            for (; millisecond < 1000; ++millisecond) {
                session_.seedClock.pin(millisecond);
                probe.generate(1, 2);
                if (probe.counts()[1] == 0 && probe.counts()[2] == 0) break;
            }
            QVERIFY(millisecond < 1000);
        }
        OpenWindow w;
        TForm1& f = w.window;
        session_.seedClock.pin(millisecond);
        w.start(2, 50, 4, false);
        QCOMPARE(f.Edit2M->text(), QStringLiteral("0"));
        QCOMPARE(f.Series1->points(), (QVector<QPointF>{{0, 2}, {1, 0}}));
        QCOMPARE(f.Series2->points(), (QVector<QPointF>{{0, 2}, {1, 0}}));
        QCOMPARE(xs(f.Series3), classes(0, 1));
        // N′ / (√6.28318 × 0.00001) with the floored deviation: about 79788.
        QVERIFY(std::fabs(f.Series3->points()[0].y() - 2 / (std::sqrt(6.28318) * 0.00001)) < 1e-6);
        QCOMPARE(f.Series3->points()[1].y(), 0.0);
    }

    // A click on the start button in the middle of a run is refused; once the run is over
    // the button works again.
    void secondStartRefused() {
        OpenWindow w;
        TForm1& f = w.window;
        struct Reclicker : QObject {
            TForm1* form = nullptr;
            bool clicked = false;
            bool nestedRan = false;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Show && !clicked) {
                    clicked = true;  // "Mesure en cours" appears: the run has started
                    QTest::mouseClick(form->Activite, Qt::LeftButton);
                    nestedRan =
                        !form->Label5->isVisible() || form->model().currentMeasurement() != 0;
                }
                return QObject::eventFilter(watched, event);
            }
        } reclicker;
        reclicker.form = &f;
        f.Label5->installEventFilter(&reclicker);
        w.start(1000, 250, 0, false);
        f.Label5->removeEventFilter(&reclicker);
        QVERIFY(reclicker.clicked);
        QVERIFY(!reclicker.nestedRan);
        QCOMPARE(f.model().currentMeasurement(), 1000);
        QVERIFY(!f.Edit2M->text().isEmpty());

        w.start(300, 250, 0, false);
        QCOMPARE(f.model().currentMeasurement(), 300);
    }

    // The demonstration plays both runs with their pauses in order (the real-time run's
    // redraws, three pauses at the end of each run, two after it) and leaves the inputs
    // of the second, then releases the window.
    void demonstrationScript() {
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm1> window = makeFromWindowTable<TForm1>();
        PauseRecorder pauses;
        ExperimentWindow::openForDemo(window);
        QVERIFY(window);
        const QList<long long> afterRun = {10000, 10000, 10000, 20000, 20000};
        QCOMPARE(pauses.steps, QList<long long>(395, 500) + afterRun + afterRun);
        QVERIFY(window->isReleased());
        QCOMPARE(window->SpinEdit1->value(), 10000);
        QCOMPARE(window->SpinEdit2->value(), 250);
        QCOMPARE(window->RadioGroup1->currentText(), QStringLiteral("3"));
        QCOMPARE(window->chosenDistance(), QStringLiteral("3"));
        QCOMPARE(window->RadioGroup2->currentText(), QStringLiteral("non"));
        QCOMPARE(window->model().currentMeasurement(), 10000);
        QCOMPARE(window->Series1->count(),
                 window->model().range()->hi - window->model().range()->first + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The run state belongs to the program, not to a window: a window opened later finds
    // the last run of an earlier one (its fields start empty all the same), and its own run
    // replaces it; the tests' reset leaves a fresh model.
    void runStateOutlivesTheWindow() {
        std::vector<std::int32_t> firstCounts;
        tavrel::HistogramRange firstRange{};
        {
            OpenWindow first;
            first.start(300, 250, 0, false);
            firstCounts = first.window.model().counts();
            firstRange = *first.window.model().range();
        }
        OpenWindow second;
        TForm1& f = second.window;
        QCOMPARE(f.model().currentMeasurement(), 300);
        QVERIFY(f.model().counts() == firstCounts);
        QCOMPARE(f.model().range()->first, firstRange.first);
        QCOMPARE(f.model().range()->hi, firstRange.hi);
        QVERIFY(f.Edit2M->text().isEmpty());
        QCOMPARE(f.Series1->count(), 0);

        session_.seedClock.pin(322);
        second.start(40, 50, 3, false);
        QCOMPARE(f.model().currentMeasurement(), 40);
        QVERIFY(f.model().counts() != firstCounts);

        tavrel::ProgramWide<ActivityModel>::resetForTests();
        QCOMPARE(f.model().currentMeasurement(), 0);
        QVERIFY(!f.model().range().has_value());
    }

    // Every run is in the session as soon as it is shown, read back through a connection of
    // its own: the counts in the order drawn, the inputs and the controls, what the
    // read-outs show, the stamp; a window's first run starts its chain.
    void runRecorded_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("realTime");
        QTest::addRow("400 x 50 ms at 8.5 cm, real time") << 400 << 50 << 3 << true;
        QTest::addRow("60000 x 100 s at 3 cm (the largest)") << 60000 << 100000 << 0 << false;
        QTest::addRow("2 x 50 ms at 12 cm") << 2 << 50 << 4 << false;
    }
    void runRecorded() {
        QFETCH(int, n);
        QFETCH(int, duration);
        QFETCH(int, distance);
        QFETCH(bool, realTime);
        InstalledJournal session{QStringLiteral("TForm1")};
        PinnedTickClock ticks(5'000'000, 1'250);
        OpenWindow w;
        TForm1& f = w.window;
        w.start(n, duration, distance, realTime);

        const QList<SessionMeasurement> stored = session.stored();
        QCOMPARE(session.storedKinds(),
                 (QStringList{MeasurementJournal::kOpened, QStringLiteral("run")}));
        const SessionMeasurement& run = stored.last();
        const auto& counts = f.model().counts();
        QCOMPARE(storedCounts(run), QList<qint32>(counts.begin() + 1, counts.begin() + 1 + n));
        const QJsonObject& v = run.values;
        QCOMPARE(v.value("measurementCount").toInt(), n);
        QCOMPARE(v.value("durationMs").toInt(), duration);
        QCOMPARE(v.value("distanceIndex").toInt(), distance);
        QCOMPARE(v.value("realTime").toBool(), realTime);
        QCOMPARE(v.value("generatorMean").toInt(), ActivityModel::meanFor(duration, distance));
        QCOMPARE(v.value("elapsedMs").toInteger(), 1'250);
        QCOMPARE(v.value("stamp").toString(), f.Edit2->text());
        QCOMPARE(v.value("realTimeRedraws").toInt(), f.realTimeRedrawCount());
        const QJsonObject fields = v.value("fields").toObject();
        QCOMPARE(fields.value("SpinEdit1").toInt(), n);
        QCOMPARE(fields.value("SpinEdit2").toInt(), duration);
        QCOMPARE(fields.value("RadioGroup1").toInt(), distance);
        QCOMPARE(fields.value("RadioGroup2").toInt(), realTime ? 0 : 1);
        const QJsonObject shown = v.value("shown").toObject();
        for (const char* name : {"Edit5", "Edit2M", "Edit3E", "Edit4th", "Edit4T", "Edit1"})
            QCOMPARE(shown.value(name).toString(), w.text(name));
        // A piece of counts stays below the journal's compression size: written as it is.
        for (const QList<qint32>& piece : run.intArrays) QVERIFY(piece.size() * 4 < 4096);
    }

    // "Reprendre les mesures" in a later visit shows the last run as the window showed it,
    // pixel for pixel, its counts counted again (never drawn again); a run after it continues
    // the chain, and a third visit brings that one back.
    void restoreShowsTheLastRunAsItWasShown() {
        InstalledJournal session{QStringLiteral("TForm1")};
        PinnedTickClock ticks(5'000'000, 1'250);
        QImage left;
        QList<QVector<QPointF>> leftSeries;
        std::vector<std::int32_t> leftCounts;
        visit([&](TForm1& f) {
            QVERIFY(!f.Reprendre->isVisible());   // nothing in the session yet
            setUpRun(f, 2000, 100000, 0, false);  // the area of a large mean, then replaced
            setUpRun(f, 400, 50, 3, true);
            leftSeries = seriesPoints(f);
            leftCounts = f.model().counts();
            left = picture(f);
        });
        QCOMPARE(session.storedKinds(), (QStringList{"opened", "run", "run"}));
        // Another window's run in between: the program-wide counts are no longer the last run's;
        // and names typed since: the stamp shown is the one the run ended under.
        session_.seedClock.pin(500);
        tavrel::ProgramWide<ActivityModel>::instance().generate(7, 30);
        session_.settings.setUserNames(QStringLiteral("Ada Emmy"));

        QImage secondLeft;
        QStringList secondReadOuts;
        visit([&](TForm1& f) {
            QVERIFY(f.Reprendre->isVisible());
            QVERIFY(f.Edit2M->text().isEmpty());
            click(f.Reprendre);
            QVERIFY(!f.Reprendre->isVisible());
            QCOMPARE(seriesPoints(f), leftSeries);
            QVERIFY(f.model().counts() == leftCounts);
            QCOMPARE(f.realTimeRedrawCount(), 395);
            QCOMPARE(f.Edit5->text(), QStringLiteral("400"));
            const QImage restored = picture(f);
            QCOMPARE(restored.size(), left.size());
            QVERIFY(restored == left);
            // Measuring again continues the chain brought back.
            setUpRun(f, 3000, 50, 4, false);
            secondReadOuts = readOuts(f);
            secondLeft = picture(f);
        });
        QCOMPARE(session.storedKinds(), (QStringList{"opened", "run", "run", "run"}));

        visit([&](TForm1& f) {
            QVERIFY(f.Reprendre->isVisible());
            click(f.Reprendre);
            QCOMPARE(readOuts(f), secondReadOuts);
            QCOMPARE(f.SpinEdit1->value(), 3000);
            QCOMPARE(f.RadioGroup1->currentText(), QStringLiteral("12"));
            QCOMPARE(f.chosenDistance(), QStringLiteral("12"));
            QVERIFY(picture(f) == secondLeft);
        });
    }

    // A run whose counts did not all reach the session is not shown half: the window stays
    // as it opened, and says why.
    void restoreOfAnIncompleteRunIsRefused() {
        InstalledJournal session{QStringLiteral("TForm1")};
        SessionMeasurement opened;
        opened.window = QStringLiteral("TForm1");
        opened.kind = MeasurementJournal::kOpened;
        QVERIFY(session.journal.record(opened).ok());
        SessionMeasurement run;
        run.window = QStringLiteral("TForm1");
        run.kind = QStringLiteral("run");
        run.values = {{"measurementCount", 1500}};
        run.intArrays.insert("counts.000", QList<qint32>(1000, 3));  // counts.001 is missing
        QVERIFY(session.journal.record(run).ok());
        visit([&](TForm1& f) {
            click(f.Reprendre);
            QVERIFY(f.Edit2M->text().isEmpty());
            QCOMPARE(f.Series1->count(), 0);
        });
        QCOMPARE(session_.errors.texts, QStringList{"Erreur de vérification d'étendue"});
        session_.errors.texts.clear();
    }

    // The demonstration's runs are not the students' measurements: nothing is recorded.
    void demonstrationRecordsNothing() {
        InstalledJournal session{QStringLiteral("TForm1")};
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm1> window = makeFromWindowTable<TForm1>();
        ExperimentWindow::openForDemo(window);
        QVERIFY(window->isReleased());
        QCOMPARE(session.journal.measurementCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Impression_page" prints the window as one page.
    void pagePrint() {
        OpenWindow w;
        QCOMPARE(w.pagesPrintedBy("Button1"), 1);
    }

    // The stop picture ends the program at once with exit status 1.
    void stopExitStatus() { QCOMPARE(exitStatusInChild("stop clicked"), 1); }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitActivite)
#include "tst_activitywindow.moc"
