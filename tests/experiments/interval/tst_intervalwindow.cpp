// The time-interval window used as a student uses it: set the fields, click the run and the
// re-trace, read the fields and the chart series, scroll, print. Pauses last nothing, errors
// are collected instead of shown, and the uniform source's clock is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/WindowTable.h"
#include "experiments/interval/UnitInterval.h"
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
#include "widgets/ProgramZoom.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <map>

using tavrel::IntervalModel;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;

/** The window of a test, made from the window table and opened at a laptop's size as the menu opens
 * it. */
struct OpenWindow : TableWindow<TForm2> {
    OpenWindow() : TableWindow(kLaptopScreen) {}
    void setUp(int n, int tr, int distance, int distribution) {
        window.SpinEdit1->setValue(n);
        window.SpinEdit3->setValue(tr);
        window.RadioGroup1->setItemIndex(distance);
        window.RadioGroup2->setItemIndex(distribution);
    }
    void run(int n, int tr, int distance, int distribution = 0) {
        setUp(n, tr, distance, distribution);
        click(window.Button1intervalles);
    }
    void retrace() { click(window.Button1ReTrace); }
};

QVector<QPointF> points(const std::vector<tavrel::IntervalPoint>& list) {
    QVector<QPointF> out;
    for (const auto& p : list) out << QPointF(p.x, p.y);
    return out;
}

QScrollArea* scrollAreaOf(QWidget* window) {
    return window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
}

/** The intervals a stored measurement holds, its pieces end to end in the order of their names. */
QList<qint32> storedIntervals(const SessionMeasurement& m) {
    QList<qint32> intervals;
    for (auto it = m.intArrays.cbegin(); it != m.intArrays.cend(); ++it)
        if (it.key().startsWith(QStringLiteral("intervals."))) intervals += it.value();
    return intervals;
}

QList<qint32> drawing(const IntervalModel& model) {
    const auto& store = model.intervals();
    return QList<qint32>(store.begin() + 1, store.begin() + 1 + model.drawnCount());
}

const char* const kResultFields[] = {"Edit9",  "Edit1min", "EditRecap", "Edit4", "Edit7",
                                     "Edit10", "Edit11",   "Edit1",     "Edit3", "Edit2"};

/** What the stored measurement says the result fields showed equals what they show. */
void compareShown(const SessionMeasurement& m, const QWidget* window) {
    const QJsonObject shown = m.values.value("shown").toObject();
    for (const char* name : kResultFields)
        QCOMPARE(shown.value(name).toString(), shownText(window, name));
}

/** A visit as the menu makes it ("Reprendre" offered or not), then "Menu". */
void visit(const std::function<void(TForm2&)>& inside) { visitFromMenu<TForm2>(inside); }

/**
 * The window as the screen shows it at a laptop's size, and its whole page with the lower
 * charts below the fold. The keyboard focus is where the user acted last (the button
 * clicked, or "Menu" after "Reprendre"), and buttons are drawn with it: it is put on "Menu"
 * first, so that two pictures differ only by what the window shows.
 */
QList<QImage> pictures(TForm2& w) {
    w.setWindowState(Qt::WindowNoState);
    w.resize(kLaptopScreen);
    w.Fin->setFocus();
    // The pinned row's strip follows the new width one posted layout request after the
    // scroll bar it no longer needs has gone.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return {w.grab().toImage(), scrollAreaOf(&w)->widget()->grab().toImage()};
}

QList<QVector<QPointF>> seriesPoints(const TForm2& f) {
    QList<QVector<QPointF>> out;
    for (const ChartSeries* s : {f.Series4, f.Series1, f.Series2, f.Series3, f.Series5, f.Series6})
        out << s->points();
    return out;
}

void setUp(TForm2& f, int n, int tr, int distance, int distribution) {
    f.SpinEdit1->setValue(n);
    f.SpinEdit3->setValue(tr);
    f.RadioGroup1->setItemIndex(distance);
    f.RadioGroup2->setItemIndex(distribution);
}

const ChildScenario stopClicked("stop clicked", [] {
    OpenWindow w;
    w.window.Image1->click();
});

}  // namespace

class TestUnitInterval : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<IntervalModel>::resetForTests();
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names an existing control and property, and its text is
    // what the window shows after activation, where the design differs too; another code
    // without a translation applies nothing and leaves the design texts.
    void captionSetApplied() {
        {
            session_.settings.setLanguageCode(QStringLiteral("XX"));
            OpenWindow w;
            QCOMPARE(w.window.Compte_I->text(), QStringLiteral("Compte_I"));
            QCOMPARE(w.window.Label3->text(),
                     QStringLiteral("Largeur des classes de l'histogramme en ms (tr) "));
            session_.settings.setLanguageCode(QStringLiteral("FR"));
        }
        OpenWindow w;
        TForm2& f = w.window;
        QCOMPARE(f.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm2::FR().rows.size()), 40);
        QCOMPARE(QString::fromUtf8(TForm2::FR().languageCode), QStringLiteral("FR"));
        QCOMPARE(captionMismatches(&f, TForm2::FR()), QStringList{});
        QCOMPARE(f.Compte_I->text(), QStringLiteral("Compte I"));
        QCOMPARE(f.Image1->toolTip(), QStringLiteral("Arret d'urgence et sortie du programme"));
        QCOMPARE(f.Label3->text(),
                 QStringLiteral("Largeur des classes de l'histogramme en microseconde=tr "));
        QCOMPARE(f.RadioGroup2->toolTip(),
                 QStringLiteral("Le compteur Geiger a un temps mort de 0,1ms"));
        QCOMPARE(f.windowTitle(),
                 QStringLiteral("Intervalles de temps entre deux désintégrations"));
        QCOMPARE(f.Memo2->document()->blockCount(), 1);
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{f.Button1imp, f.Imprime2, f.Button1Fichier})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(f.Image1->isVisible());
    }

    void designValuesAndLooks() {
        OpenWindow w;
        TForm2& f = w.window;
        QCOMPARE(spinDesign(&f, "SpinEdit1"), QStringLiteral("100..64000 step 100: 4000"));
        QCOMPARE(spinDesign(&f, "SpinEdit3"), QStringLiteral("25..1000 step 25: 100"));
        QCOMPARE(f.RadioGroup1->currentText(), QStringLiteral("8.5"));
        QCOMPARE(f.RadioGroup1->count(), 5);
        QCOMPARE(f.RadioGroup2->itemIndex(), 0);

        QCOMPARE(f.Chart2->titleLines(),
                 (QStringList{"Liste des intervalles de temps (microseconde)",
                              " entre 2 désintégrations successives"}));
        QCOMPARE(f.Chart4->titleLines().size(), 1);
        for (ChartPanel* chart : {f.Chart2, f.Chart1, f.Chart4, f.Chart3})
            QVERIFY(!chart->isLegendVisible());
        QCOMPARE(f.Chart4->allSeries(), (QList<ChartSeries*>{f.Series2, f.Series3}));
        QCOMPARE(f.Chart3->allSeries(), (QList<ChartSeries*>{f.Series5, f.Series6}));
        const SeriesStyle& list = f.Series4->style();
        QCOMPARE(list.kind, SeriesKind::Points);
        QCOMPARE(list.color, QColor(Qt::red));
        QCOMPARE(list.pointSize, 1);
        QCOMPARE(f.Series1->style().kind, SeriesKind::Area);
        QCOMPARE(f.Series1->style().brush, Qt::NoBrush);
        QCOMPARE(f.Series1->style().outline, QColor(Qt::red));
        QVERIFY(!f.Series1->style().inLegend);
        QCOMPARE(f.Series2->style().shape, PointShape::Square);
        QCOMPARE(f.Series2->style().color, QColor(0, 255, 0));
        QCOMPARE(f.Series2->style().pointSize, 2);
        QCOMPARE(f.Series3->style().kind, SeriesKind::Line);
        QCOMPARE(f.Series3->style().color, QColor(Qt::blue));
        QCOMPARE(f.Series3->style().shape, PointShape::Square);
        QCOMPARE(f.Series5->style().color, QColor(Qt::red));
        QCOMPARE(f.Series5->style().penWidth, 2);
        QCOMPARE(f.Series6->style().penStyle, Qt::DashDotDotLine);
        QCOMPARE(f.Series6->style().color, QColor(0, 128, 0));

        // The fit results sit inside their charts; the squared correlation reads ρ^2.
        for (QWidget* field : {f.Edit7, f.Edit10, f.Edit11}) QVERIFY(f.Chart4->isAncestorOf(field));
        for (QWidget* field : {f.Edit1, f.Edit3, f.Edit2}) QVERIFY(f.Chart3->isAncestorOf(field));
        QCOMPARE(f.Label8->text(), QStringLiteral("ρ"));
        QCOMPARE(f.Label9->text(), QStringLiteral("ρ"));
        const std::map<QWidget*, QString> names = {{f.Edit7, "pente"},
                                                   {f.Edit10, "ordonnée à l'origine"},
                                                   {f.Edit11, "ρ^2"},
                                                   {f.Edit1, "penteX"},
                                                   {f.Edit3, "penteY"},
                                                   {f.Edit2, "ρ^2"},
                                                   {f.Edit9, "Moyenne en microseconde"},
                                                   {f.EditRecap, "max"},
                                                   {f.Edit1min, "min"},
                                                   {f.Edit4, "1/Moyenne"},
                                                   {f.SpinEdit1, "Nb de mesures"},
                                                   {f.Edit8, "Compte I"}};
        for (const auto& [field, name] : names) QCOMPARE(field->accessibleName(), name);
        QCOMPARE(Accessibility::problems(&f), QStringList{});

        // Taller than the screen: the lower charts lie below the fold, with room to scroll
        // to the demonstration's position.
        QScrollArea* area = scrollAreaOf(&f);
        QCoreApplication::processEvents();
        const int visible = area->viewport()->height();
        QVERIFY(area->verticalScrollBar()->maximum() >= 300);
        for (ChartPanel* chart : {f.Chart4, f.Chart3})
            QVERIFY2(chart->mapTo(area->widget(), QPoint(0, 0)).y() >= visible - 20,
                     qPrintable(chart->objectName()));
        for (ChartPanel* chart : {f.Chart2, f.Chart1})
            QVERIFY(chart->mapTo(area->widget(), QPoint(0, chart->height())).y() <= visible);
    }

    // Right after opening, the focus is on "Menu", the default button: Enter leaves.
    void enterReturnsToTheMenu() {
        QPointer<TForm2> window = makeFromWindowTable<TForm2>();
        window->show();
        window->Init();
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(window->Fin));
        QVERIFY(window->Fin->isDefault());
        QTest::keyClick(window.data(), Qt::Key_Return);
        QVERIFY(!window || !window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // A run: the fields carry the model's results in their formats, the six series its
    // point lists; the slopes estimate −A. At 12 cm with 64000 intervals the sum passes
    // 2³¹ µs and the run completes all the same.
    void runFillsFieldsAndCharts_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("tr");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("distribution");
        QTest::addRow("design values") << 4000 << 100 << 3 << 0;
        QTest::addRow("counter at 3 cm, tr 25") << 4000 << 25 << 0 << 1;
        QTest::addRow("64000 at 12 cm, tr 25") << 64000 << 25 << 4 << 0;
    }
    void runFillsFieldsAndCharts() {
        QFETCH(int, n);
        QFETCH(int, tr);
        QFETCH(int, distance);
        QFETCH(int, distribution);
        OpenWindow w;
        TForm2& f = w.window;
        w.run(n, tr, distance, distribution);
        const IntervalModel& m = f.model();
        QCOMPARE(m.summary().count, n);
        QCOMPARE(m.classWidthUs(), tr);
        QCOMPARE(m.rate(), IntervalModel::rateFor(distance));
        if (distribution == 1) QVERIFY(m.summary().min >= 100);

        QCOMPARE(f.Edit9->text(), fixed(m.summary().mean, 12, 1));
        QCOMPARE(f.Edit1min->text(), QString::number(m.summary().min));
        QCOMPARE(f.EditRecap->text(), QString::number(m.summary().max));
        QCOMPARE(f.Edit4->text(), fixed(1e6L / m.summary().mean, 12, 2));
        const auto& h = m.histogramFit();
        QCOMPARE(f.Edit7->text(), fixed(h.penteX * 1000, 10, 2));
        QCOMPARE(f.Edit10->text(), fixed(h.ordX, 10, 3));
        QCOMPARE(f.Edit11->text(), fixed(h.r2, 7, 5));
        const auto& s = m.survivalFit();
        QCOMPARE(f.Edit1->text(), fixed(s.penteX * 1000, 10, 2));
        QCOMPARE(f.Edit3->text(), fixed(s.penteY * 1000, 10, 2));
        QCOMPARE(f.Edit2->text(), fixed(s.r2, 7, 5));
        const double rate = m.rate();
        QVERIFY(std::fabs(f.Edit1->text().replace(',', '.').toDouble() + rate) < 0.15 * rate);

        QCOMPARE(f.Series4->points(), points(m.intervalList()));
        QCOMPARE(f.Series1->points(), points(m.histogramPoints()));
        QCOMPARE(f.Series2->points(), points(m.logHistogramPoints()));
        QCOMPARE(f.Series3->points(), points(m.fittedLine(h)));
        QCOMPARE(f.Series5->points(), points(m.logSurvivalPoints()));
        QCOMPARE(f.Series6->points(), points(m.fittedLine(s)));
        QCOMPARE(f.Series5->count(), m.fitClassCount() + 1);
        QCOMPARE(f.Series1->count(), m.lastShownClass() + 1);
        for (QLineEdit* empty : {f.Edit8, f.Edit5, f.Edit_decompte})
            QVERIFY(empty->text().isEmpty());
    }

    // A new run empties the last run's results before it draws: at its first pump point the
    // rate and the fit fields are empty and the charts bare, until the new results come.
    void aNewRunEmptiesTheLastResults() {
        OpenWindow w;
        TForm2& f = w.window;
        const char* const results[] = {"Edit4", "Edit7", "Edit10", "Edit11",
                                       "Edit1", "Edit3", "Edit2"};
        w.run(4000, 100, 3);
        for (const char* name : results) QVERIFY2(!w.text(name).isEmpty(), name);

        QStringList shownAtFirstPump;
        int pointsAtFirstPump = -1;
        QTimer* probe = duringTheRun(f, [&] {
            for (const char* name : results) shownAtFirstPump << w.text(name);
            pointsAtFirstPump = 0;
            for (const ChartSeries* series : f.findChildren<ChartSeries*>())
                pointsAtFirstPump += series->count();
        });
        // Every pump point is a pass: the run's first one hands control to the probe.
        const PinnedPumpInterval everyPumpPoint;
        session_.seedClock.pin(700);
        w.run(4000, 100, 3);
        delete probe;
        QCOMPARE(shownAtFirstPump, QStringList(std::size(results), QString()));
        QCOMPARE(pointsAtFirstPump, 0);
        for (const char* name : results) QVERIFY2(!w.text(name).isEmpty(), name);
    }

    // The re-trace after a change of tr: the same intervals and interval list, a new
    // histogram and new fits; with N raised it analyses the drawn intervals only, with N
    // lowered the first N. The reuse flag is down again after each.
    void retraceReanalysesTheStoredIntervals() {
        OpenWindow w;
        TForm2& f = w.window;
        w.run(4000, 100, 3);
        const QVector<QPointF> list = f.Series4->points();
        const QVector<QPointF> histogram = f.Series1->points();
        const QString slope = f.Edit7->text();
        const Real survivalSlope = f.model().survivalFit().penteX;  // steadier than 2 decimals
        const QString mean = f.Edit9->text();

        session_.seedClock.pin(999);  // a new drawing would differ
        f.SpinEdit3->setValue(50);
        w.retrace();
        QVERIFY(!f.model().reuse());
        QCOMPARE(f.Series4->points(), list);
        QCOMPARE(f.Edit9->text(), mean);
        QCOMPARE(f.Series1->count(), f.model().lastShownClass() + 1);
        QVERIFY(f.Series1->points() != histogram);
        QCOMPARE(f.Series1->points()[1].x(), 0.05);
        QVERIFY(f.Edit7->text() != slope);
        QVERIFY(f.model().survivalFit().penteX != survivalSlope);
        QCOMPARE(f.Edit1->text(), fixed(f.model().survivalFit().penteX * 1000, 10, 2));

        f.SpinEdit1->setValue(6000);
        w.retrace();
        QCOMPARE(f.Series4->points(), list);
        f.SpinEdit1->setValue(1000);
        w.retrace();
        QCOMPARE(f.Series4->points(), list.mid(0, 1000));

        // The run button itself draws again.
        f.SpinEdit1->setValue(4000);
        QTest::mouseClick(f.Button1intervalles, Qt::LeftButton);
        QVERIFY(f.Series4->points() != list);
    }

    // A re-trace before anything was drawn says so in a message and changes nothing.
    void retraceBeforeAnyDrawing() {
        OpenWindow w;
        TForm2& f = w.window;
        w.retrace();
        QCOMPARE(session_.errors.texts.size(), 1);
        QVERIFY(session_.errors.texts[0].startsWith(QStringLiteral("Aucun intervalle de temps")));
        session_.errors.texts.clear();
        QVERIFY(!f.model().reuse());
        QCOMPARE(f.Series4->count(), 0);
        QVERIFY(f.Edit9->text().isEmpty());
    }

    // A start in the middle of a run (here when the first result is shown) is refused: the
    // run goes on with its own intervals, and the buttons work again afterwards.
    void secondStartRefused() {
        OpenWindow w;
        TForm2& f = w.window;
        std::vector<std::int32_t> during;
        bool clicked = false;
        const auto connection = connect(f.Edit9, &QLineEdit::textChanged, [&](const QString& text) {
            if (text.isEmpty() || clicked) return;
            clicked = true;
            during = f.model().intervals();
            QTest::mouseClick(f.Button1intervalles, Qt::LeftButton);
            QTest::mouseClick(f.Button1ReTrace, Qt::LeftButton);
            QVERIFY(f.model().intervals() == during);
            QVERIFY(!f.model().reuse());
        });
        w.run(4000, 100, 3);
        disconnect(connection);
        QVERIFY(clicked);
        QVERIFY(f.model().intervals() == during);
        QCOMPARE(f.Series4->count(), 4000);
        session_.seedClock.pin(700);
        w.run(2000, 100, 3);
        QCOMPARE(f.Series4->count(), 2000);
    }

    // The demonstration: a run with the design values, a pause, the reuse flag set and the
    // window scrolled so that the two lower charts show whole, at the zoom in use on its
    // screen, four pauses, then the release.
    void demonstrationScript_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        QTest::addRow("1024x768") << QSize(1024, 768) << 100;
        QTest::addRow("1280x800 at 125 %%") << QSize(1280, 800) << 125;
        QTest::addRow("1920x1080 at 150 %%") << QSize(1920, 1080) << 150;
    }
    void demonstrationScript() {
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        ProgramZoom::setPercent(percent);
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm2> window = makeFromWindowTable<TForm2>();
        QList<QRect> lowerChartsSeen;
        QList<QRect> viewports;
        Pauses::setSleeper([&](std::chrono::nanoseconds) {
            // The window as large as the screen the test stands for (offscreen, it was
            // maximised on a small screen of its own), before the script scrolls.
            if (viewports.isEmpty()) {
                window->setGeometry(QRect(QPoint(0, 0), screen));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            QScrollArea* area = scrollAreaOf(window);
            viewports << QRect(QPoint(0, 0), area->viewport()->size());
            for (const char* name : {"Chart3", "Chart4"}) {
                auto* chart = window->findChild<QWidget*>(name);
                lowerChartsSeen << QRect(chart->mapTo(area->viewport(), QPoint(0, 0)),
                                         chart->size());
            }
        });
        ExperimentWindow::openForDemo(window);
        Pauses::setSleeper({});
        ProgramZoom::setPercent(100);
        QVERIFY(window);
        QCOMPARE(lowerChartsSeen.size(), 10);
        QVERIFY(window->isReleased());
        QCOMPARE(window->model().summary().count, 4000);
        QCOMPARE(window->model().classWidthUs(), 100);
        QCOMPARE(window->model().rate(), 40);
        QCOMPARE(window->Series4->count(), 4000);
        QVERIFY(window->model().reuse());
        // From the second pause on, both lower charts whole on the screen.
        for (qsizetype i = 2; i < lowerChartsSeen.size(); ++i) {
            const QRect viewport = viewports[i / 2];
            QVERIFY2(viewport.contains(lowerChartsSeen[i]),
                     qPrintable(QStringLiteral("pause %1: %2,%3 %4x%5 in %6x%7")
                                    .arg(i / 2 + 1)
                                    .arg(lowerChartsSeen[i].x())
                                    .arg(lowerChartsSeen[i].y())
                                    .arg(lowerChartsSeen[i].width())
                                    .arg(lowerChartsSeen[i].height())
                                    .arg(viewport.width())
                                    .arg(viewport.height())));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The store belongs to the program: a later visit starts with empty fields and charts
    // and the reuse flag down, and its re-trace analyses what the earlier visit drew.
    void storeOutlivesTheWindow() {
        QVector<QPointF> list;
        {
            OpenWindow first;
            first.run(3000, 100, 2);
            list = first.window.Series4->points();
            tavrel::ProgramWide<IntervalModel>::instance().setReuse(true);  // as a demo leaves it
        }
        OpenWindow second;
        TForm2& f = second.window;
        QVERIFY(!f.model().reuse());
        QVERIFY(f.Edit9->text().isEmpty());
        QCOMPARE(f.Series4->count(), 0);
        QCOMPARE(f.model().drawnCount(), 3000);
        f.SpinEdit1->setValue(3000);
        f.SpinEdit3->setValue(200);
        second.retrace();
        QCOMPARE(f.Series4->points(), list);
        QCOMPARE(f.model().classWidthUs(), 200);
    }

    // The demonstration's script leaves the program-wide model set to analyse its drawing
    // again; a window opened from the menu afterwards draws new intervals at its first start.
    void aWindowOpenedAfterTheDemonstrationDrawsAnew() {
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm2> demo = makeFromWindowTable<TForm2>();
        demo->resize(kLaptopScreen);
        ExperimentWindow::openForDemo(demo);
        QVERIFY(demo);
        const QVector<QPointF> demoList = demo->Series4->points().mid(0, 1000);
        QCOMPARE(demoList.size(), 1000);
        delete demo.data();
        session_.settings.setRunMode(QStringLiteral("non"));

        session_.seedClock.pin(700);  // a new drawing differs from the demonstration's
        OpenWindow w;
        w.run(1000, 100, 3);
        const QVector<QPointF> drawn = w.window.Series4->points();
        QCOMPARE(drawn.size(), 1000);
        QVERIFY(drawn != demoList);
        QCOMPARE(w.window.model().drawnCount(), 1000);
    }

    // A run is in the session with its drawing, its inputs, the controls and what the fields
    // show; a re-trace of it in the same chain with its own inputs only; the first re-trace of
    // a later visit, which starts a chain of its own, with the drawing it analyses.
    void runsAndRetracesRecorded() {
        InstalledJournal session{QStringLiteral("TForm2")};
        {
            OpenWindow w;
            TForm2& f = w.window;
            w.run(4000, 100, 1, 1);
            QList<SessionMeasurement> stored = session.stored();
            QCOMPARE(session.storedKinds(), (QStringList{"opened", "run"}));
            QCOMPARE(storedIntervals(stored[1]), drawing(f.model()));
            QCOMPARE(stored[1].values.value("drawnCount").toInt(), 4000);
            const QJsonObject inputs = stored[1].values.value("inputs").toObject();
            QCOMPARE(inputs.value("intervalCount").toInt(), 4000);
            QCOMPARE(inputs.value("classWidthUs").toInt(), 100);
            QCOMPARE(inputs.value("distanceIndex").toInt(), 1);
            QCOMPARE(inputs.value("distribution").toInt(), 1);
            compareShown(stored[1], &f);
            // Pieces below the journal's compression size: written as they are.
            for (const QList<qint32>& piece : stored[1].intArrays) QVERIFY(piece.size() * 4 < 4096);

            f.SpinEdit1->setValue(1500);
            f.SpinEdit3->setValue(50);
            w.retrace();
            stored = session.stored();
            QCOMPARE(session.storedKinds(), (QStringList{"opened", "run", "retrace"}));
            QVERIFY(stored[2].intArrays.isEmpty());
            QCOMPARE(stored[2].values.value("inputs").toObject().value("classWidthUs").toInt(), 50);
            const QJsonObject fields = stored[2].values.value("fields").toObject();
            QCOMPARE(fields.value("SpinEdit1").toInt(), 1500);
            QCOMPARE(fields.value("SpinEdit3").toInt(), 50);
            QCOMPARE(fields.value("RadioGroup1").toInt(), 1);
            QCOMPARE(fields.value("RadioGroup2").toInt(), 1);
            compareShown(stored[2], &f);
        }
        OpenWindow later;
        later.setUp(4000, 200, 3, 0);
        later.retrace();
        const QList<SessionMeasurement> stored = session.stored();
        QCOMPARE(session.storedKinds(),
                 (QStringList{"opened", "run", "retrace", "opened", "retrace"}));
        QCOMPARE(storedIntervals(stored[4]), storedIntervals(stored[1]));
        compareShown(stored[4], &later.window);
    }

    // "Reprendre les mesures" in a later visit shows the last re-trace as the window showed
    // it, pixel for pixel over the whole page, on the drawing of the chain put back (never
    // drawn again); a re-trace after it continues the chain, and a third visit brings it back.
    void restoreShowsTheLastAnalysisAsItWasShown() {
        InstalledJournal session{QStringLiteral("TForm2")};
        QList<QImage> left;
        QList<QVector<QPointF>> leftSeries;
        visit([&](TForm2& f) {
            QVERIFY(!f.Reprendre->isVisible());
            setUp(f, 4000, 100, 2, 1);
            click(f.Button1intervalles);
            f.SpinEdit1->setValue(2500);
            f.SpinEdit3->setValue(50);
            click(f.Button1ReTrace);
            leftSeries = seriesPoints(f);
            left = pictures(f);
        });
        const QList<qint32> leftDrawing = drawing(tavrel::ProgramWide<IntervalModel>::instance());
        // Another drawing in between: the program-wide store no longer holds the chain's.
        session_.seedClock.pin(777);
        tavrel::ProgramWide<IntervalModel>::instance().start({});

        QList<QImage> secondLeft;
        QList<QVector<QPointF>> secondSeries;
        visit([&](TForm2& f) {
            QVERIFY(f.Reprendre->isVisible());
            QVERIFY(f.Edit9->text().isEmpty());
            click(f.Reprendre);
            QVERIFY(!f.Reprendre->isVisible());
            QVERIFY(!f.model().reuse());
            QCOMPARE(drawing(f.model()), leftDrawing);
            QCOMPARE(seriesPoints(f), leftSeries);
            QCOMPARE(f.SpinEdit1->value(), 2500);
            QCOMPARE(f.RadioGroup2->itemIndex(), 1);
            const QList<QImage> restored = pictures(f);
            QVERIFY(restored[0] == left[0]);
            QVERIFY(restored[1] == left[1]);
            f.SpinEdit3->setValue(200);
            click(f.Button1ReTrace);
            secondSeries = seriesPoints(f);
            secondLeft = pictures(f);
        });
        QCOMPARE(session.storedKinds(), (QStringList{"opened", "run", "retrace", "retrace"}));
        QVERIFY(session.stored().last().intArrays.isEmpty());

        visit([&](TForm2& f) {
            click(f.Reprendre);
            QCOMPARE(seriesPoints(f), secondSeries);
            QVERIFY(pictures(f) == secondLeft);
        });
    }

    // A chain whose drawing did not reach the session is not shown on another drawing: the
    // window stays as it opened, and says why.
    void restoreWithoutItsDrawingIsRefused() {
        InstalledJournal session{QStringLiteral("TForm2")};
        for (const char* kind : {"opened", "retrace"}) {
            SessionMeasurement m;
            m.window = QStringLiteral("TForm2");
            m.kind = QString::fromLatin1(kind);
            m.values = {{"inputs", QJsonObject{{"intervalCount", 1000}, {"classWidthUs", 100}}}};
            QVERIFY(session.journal.record(m).ok());
        }
        tavrel::ProgramWide<IntervalModel>::instance().start({});  // a drawing of another chain
        visit([&](TForm2& f) {
            click(f.Reprendre);
            QVERIFY(f.Edit9->text().isEmpty());
            QCOMPARE(f.Series4->count(), 0);
        });
        QCOMPARE(session_.errors.texts, QStringList{"Erreur de vérification d'étendue"});
        session_.errors.texts.clear();
    }

    // The demonstration's run is not the students' measurement: nothing is recorded.
    void demonstrationRecordsNothing() {
        InstalledJournal session{QStringLiteral("TForm2")};
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<TForm2> window = makeFromWindowTable<TForm2>();
        ExperimentWindow::openForDemo(window);
        QVERIFY(window->isReleased());
        QCOMPARE(session.journal.measurementCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Impression_page" prints what the window shows, scrolled or not, as one page.
    void pagePrint() {
        PdfPrinter printer;
        OpenWindow w;
        w.run(1000, 100, 3);
        scrollAreaOf(&w.window)->verticalScrollBar()->setValue(300);
        QTest::mouseClick(w.window.Impression, Qt::LeftButton);
        QCOMPARE(printer.dialogs, 1);
        QCOMPARE(printer.pageCount(), 1);
        printer.accept = false;
        printer.setPath(printer.filePath(QStringLiteral("cancelled.pdf")));
        QTest::mouseClick(w.window.Impression, Qt::LeftButton);
        QCOMPARE(printer.pageCount(), -1);
    }

    // The menu's "Intervalles de temps" button makes this window.
    void menuOpensTheWindow() {
        const auto& table = windowTable();
        const auto entry = std::find_if(table.begin(), table.end(), [](const WindowEntry& e) {
            return e.className == "TForm2";
        });
        QVERIFY(entry != table.end());
        QCOMPARE(entry->menuButton, QStringLiteral("Button1intervalles"));
        QVERIFY(entry->create);
        std::unique_ptr<ExperimentWindow> made(entry->create());
        QVERIFY(qobject_cast<TForm2*>(made.get()));
    }

    // The stop picture ends the program at once with exit status 0.
    void stopExitStatus() { QCOMPARE(exitStatusInChild("stop clicked"), 0); }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitInterval)
#include "tst_intervalwindow.moc"
