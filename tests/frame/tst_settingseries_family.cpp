// The setting-series windows (beta absorption TForm4, gamma absorption TForm5, distance
// TForm6) in what they share, one row per window: a setting's button or a trace refused while
// a series counts, the interface answering in the middle of a series, the demonstration's
// script, the stop picture; what they write to the session and how "Reprendre les mesures"
// shows it again; and as a class sees them on its screens: the colours the charts
// are named in, read-outs that show their widest values whole at the sizes of a school's
// screens and in a smaller window, the keyboard going through each page as it reads, and
// the beta chart's legend and fit results where they hide nothing.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "frame/FormKit.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/SettingSeriesWindow.h"
#include "session/SessionJournal.h"
#include "sim/CountingStatistics.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/NamedColours.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <charconv>
#include <functional>

#include <qcustomplot.h>

using namespace TestSupport;

namespace {

/** A window of the family, made by the class name its row holds. */
using FamilyWindow = SeriesWindowUnderTest<SettingSeriesWindow>;

/** The three windows of the family, one row each. */
void familyRows() {
    QTest::addColumn<QString>("className");
    QTest::addRow("beta") << "TForm4";
    QTest::addRow("gamma") << "TForm5";
    QTest::addRow("distance") << "TForm6";
}

/** The scenario of the stop picture clicked in a window of the family. */
QByteArray stopScenario(const QString& className) {
    return "stop clicked in " + className.toLatin1();
}

const bool stopScenariosRegistered = [] {
    for (const char* className : {"TForm4", "TForm5", "TForm6"}) {
        static QList<QByteArray> names;
        names << stopScenario(QString::fromLatin1(className));
        ChildScenario(names.last().constData(), [className] {
            WindowFixture w(QString::fromLatin1(className));
            w.experiment()->Image1->click();
        });
    }
    return true;
}();

/** The field that shows, while a series counts, what it has counted so far. */
const char* countingField(const QString& className) {
    return className == QLatin1String("TForm5") ? "Edit1C" : "Edit2M";
}

/** The button that draws the window's fit and shows its results. */
const char* fitButton(const QString& className) {
    return className == QLatin1String("TForm4") ? "Button14" : "Button14Trace";
}

/** What a maximised window gets of a screen: the screen less a desktop panel and a title. */
QSize maximisedOn(QSize screen) { return {screen.width(), screen.height() - 64}; }

/**
 * The room a line edit draws its text in, as the field paints it: the style's contents
 * rectangle less the text margins and the two pixels the field keeps on each side.
 */
QRect textArea(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    return contents.marginsRemoved(field->textMargins()).adjusted(2, 0, -2, 0);
}

/** Why `text` would not show whole in `field`; empty when it does. */
QString cutIn(const QLineEdit* field, const QString& text) {
    const int needed = field->fontMetrics().horizontalAdvance(text);
    const int has = textArea(field).width();
    return needed > has ? QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                              .arg(field->objectName(), text)
                              .arg(needed)
                              .arg(has)
                        : QString();
}

/** The object name of the control that has the focus (a spin field for its editor). */
QString focusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("<none>");
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) w = w->parentWidget();
    return w->objectName();
}

QStringList names(const char* prefix, std::initializer_list<int> numbers) {
    QStringList list;
    for (int n : numbers) list << QString::fromLatin1(prefix) + QString::number(n);
    return list;
}

/** What the tick counter moves on by at each reading: a series lasts that long, shown "1.23". */
constexpr std::int64_t kSeriesMs = 1234;

/** A long double the session keeps as text. */
tavrel::Real exactValue(const QJsonValue& text) {
    const QByteArray bytes = text.toString().toLatin1();
    tavrel::Real value = -1;
    std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    return value;
}

/**
 * Plays a student's steps on a window of the family: "n 6" and "D 1500" set the inputs,
 * "measure 3" clicks the fourth setting's button, "clear 3" double-clicks its mean, "click
 * Button14Trace" clicks the button of that name. `after` runs after each step.
 */
void play(SettingSeriesWindow& w, const QStringList& steps,
          const std::function<void(const QString&)>& after = {}) {
    for (const QString& step : steps) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (what == QLatin1String("n"))
            w.SpinEdit1->setValue(argument.toInt());
        else if (what == QLatin1String("D"))
            w.SpinEdit2->setValue(argument.toInt());
        else if (what == QLatin1String("measure"))
            click(w.Buttons[argument.toInt()]);
        else if (what == QLatin1String("clear"))
            QTest::mouseDClick(w.MeanEdits[argument.toInt()], Qt::LeftButton);
        else
            click(control<QAbstractButton>(&w, qPrintable(argument)));
        if (after) after(step);
    }
}

/**
 * A visit of the window of that class as the menu opens it (modal, maximised, deleted when
 * "Menu" closes it): `act` runs in it, then the window is grabbed as the screen shows it with
 * "Menu" focused, as it is when a student leaves, and left with "Menu".
 */
QImage visit(const QString& className, const std::function<void(SettingSeriesWindow&)>& act) {
    return visitAndLook(qPrintable(className), [&](ExperimentWindow& w) {
        auto* family = qobject_cast<SettingSeriesWindow*>(&w);
        if (!family) stopTheTest(className + QStringLiteral(" is not a window of the family"));
        act(*family);
    });
}

/** The fields a window shows a series' figures in, with what they show from its record. */
QList<std::pair<QString, QString>> shownFigures(const QString& className,
                                                const SessionMeasurement& m) {
    using FormKit::fixed;
    const QJsonObject& v = m.values;
    const QString time =
        fixed(static_cast<tavrel::Real>(v["elapsedMs"].toInteger()) * 0.001L, 12, 2);
    if (className == QLatin1String("TForm4"))
        return {
            {QStringLiteral("Edit7a"),
             QString::number(tavrel::SettingSeriesRun::roundedDuration(v["durationMs"].toInt()))}};
    if (className == QLatin1String("TForm5"))
        return {{QStringLiteral("Edit1C"), QString::number(v["lastCount"].toInt())},
                {QStringLiteral("Edit1Ect"), time}};
    return {{QStringLiteral("Edit2M"), fixed(exactValue(v["mean"]), 12, 3)},
            {QStringLiteral("Edit4T"), fixed(exactValue(v["total"]), 12, 0)},
            {QStringLiteral("Edit3E"), fixed(exactValue(v["deviation"]), 10, 3)},
            {QStringLiteral("Edit4th"), fixed(exactValue(v["theoreticalDeviation"]), 10, 3)},
            {QStringLiteral("Edit1Ect"), time}};
}

/** The steps of the recording and restoring tests, one row per window and scenario. */
void scenarioRows() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("steps");
    QTest::addRow("beta") << "TForm4" << QStringList{"n 4",        "D 1500",
                                                     "measure 0",  "measure 5",
                                                     "measure 12", "clear 5",
                                                     "measure 3",  "click Button14Trace"};
    QTest::addRow("beta, Efface tout")
        << "TForm4"
        << QStringList{"n 3", "measure 0", "measure 2", "click Button14Trace", "click Button13",
                       "n 5", "measure 0", "measure 1", "click Button14Trace"};
    QTest::addRow("gamma") << "TForm5" << QStringList{"n 6",       "D 2000",
                                                      "measure 0", "measure 1",
                                                      "measure 2", "clear 1",
                                                      "measure 4", "click Button14Trace"};
    QTest::addRow("gamma, Efface tout")
        << "TForm5"
        << QStringList{"measure 0", "measure 3", "click Button14Trace", "click Button1EffaceTout",
                       "n 3",       "measure 0", "measure 2",           "click Button14Trace"};
    QTest::addRow("gamma, trace refused")
        << "TForm5" << QStringList{"measure 2", "click Button14Trace"};
    QTest::addRow("distance") << "TForm6"
                              << QStringList{
                                     "n 4",       "D 700",   "measure 0",          "measure 1",
                                     "measure 3", "clear 1", "click Button14Trace"};
    QTest::addRow("distance, trace refused")
        << "TForm6" << QStringList{"measure 4", "click Button14Trace"};
}

}  // namespace

class TestSettingSeriesFamily : public QObject {
    Q_OBJECT

private slots:
    void init() { session_.reset(); }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // A setting's button or the trace pressed while a series runs is refused (and, for the
    // distance window, a double-click on a mean): the first series is stored, the next setting
    // not measured, no warning and no plot.
    void startsRefusedDuringASeries_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("counts");
        QTest::addRow("beta") << "TForm4" << 2000;
        QTest::addRow("gamma") << "TForm5" << 3000;
        QTest::addRow("distance") << "TForm6" << 3000;
    }
    void startsRefusedDuringASeries() {
        QFETCH(QString, className);
        QFETCH(int, counts);
        FamilyWindow w(className, kLargeScreen);
        SettingSeriesWindow& f = w.window;
        QVERIFY(w.clickedDuringASeries(0, counts, "Button14Trace"));
        QVERIFY(resultTableOf(f).isMeasured(0));
        QVERIFY(!resultTableOf(f).isMeasured(1));
        QVERIFY(!w.child("Memo1")->isVisible());
        QCOMPARE(w.totalPoints(), 0);
        // The first mean shows the series' result, not the reference's placeholder ("N0").
        QVERIFY(!f.MeanEdits[0]->text().isEmpty());
        QVERIFY(!f.MeanEdits[0]->text().startsWith(QStringLiteral("N0")));
    }

    // While a series counts, the window answers: what it has counted shows as it comes, a
    // click on "Menu" is seen. A zero-delay timer fires between the first count and the result.
    void theInterfaceRunsDuringASeries_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("slot");
        QTest::addRow("gamma") << "TForm5" << 2;
        QTest::addRow("distance") << "TForm6" << 1;
    }
    void theInterfaceRunsDuringASeries() {
        QFETCH(QString, className);
        QFETCH(int, slot);
        FamilyWindow w(className, kLargeScreen);
        const char* field = countingField(className);
        QVERIFY(
            w.timerFiresMidSeries(slot, 10000, [&w, field] { return !w.text(field).isEmpty(); }));
        QVERIFY(resultTableOf(w.window).isMeasured(slot));
    }

    // The demonstration measures every setting, draws its traces between its pauses and
    // releases the window: the pauses, the settings measured, the points of the chart's
    // series and the fit's field it fills.
    void demonstrationScript_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QList<long long>>("pauses");
        QTest::addColumn<int>("measured");
        QTest::addColumn<QStringList>("series");  // by title
        QTest::addColumn<QList<int>>("points");   // of each
        QTest::addColumn<QString>("fitField");    // filled by the fit; "" for none read
        QTest::addRow("beta") << "TForm4"
                              << QList<long long>{5000,  10000, 10000, 10000, 1000,  10000,
                                                  10000, 10000, 1000,  10000, 10000, 10000}
                              << 13 << QStringList{"Béta", "Mesures"} << QList<int>{7, 0}
                              << "Edit33";
        QTest::addRow("gamma") << "TForm5" << QList<long long>(9, 10000) << 5
                               << QStringList{"Mesures"} << QList<int>{5} << "EditR1";
        QTest::addRow("distance") << "TForm6" << QList<long long>(9, 10000) << 5
                                  << QStringList{"Mesures", "Ajustement"} << QList<int>{5, 6} << "";
    }
    void demonstrationScript() {
        QFETCH(QString, className);
        QFETCH(QList<long long>, pauses);
        QFETCH(int, measured);
        QFETCH(QStringList, series);
        QFETCH(QList<int>, points);
        QFETCH(QString, fitField);
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<SettingSeriesWindow> window =
            qobject_cast<SettingSeriesWindow*>(makeFromWindowTable(qPrintable(className)));
        QVERIFY(window);
        PauseRecorder recorded;
        ExperimentWindow::openForDemo(window);
        QVERIFY(window);
        QCOMPARE(recorded.steps, pauses);
        QVERIFY(window->isReleased());
        QCOMPARE(resultTableOf(*window).measured().size(), std::size_t(measured));
        for (qsizetype i = 0; i < series.size(); ++i)
            QCOMPARE(window->series(series[i])->count(), points[i]);
        if (!fitField.isEmpty())
            QVERIFY(!control<QLineEdit>(window, qPrintable(fitField))->text().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The stop picture ends the program at once with exit status 0.
    void stopExitStatus_data() { familyRows(); }
    void stopExitStatus() {
        QFETCH(QString, className);
        QVERIFY(stopScenariosRegistered);
        QCOMPARE(exitStatusInChild(stopScenario(className).constData()), 0);
    }

    // The chart colours by the names the windows give them, as drawn: "green" is the dark
    // #008000 (not lime), "gray" #808080, so that the beta legend's thirteen error bars are
    // thirteen different colours ("erreur 0" green, "erreur 0.8" lime).
    void namedColours_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QList<QColor>>("colours");  // series 2, 3, … in order
        using namespace NamedColours;
        QTest::addRow("beta") << "TForm4"
                              << QList<QColor>{green,  yellow, blue,  gray,   fuchsia, teal, navy,
                                               maroon, lime,   olive, purple, silver,  aqua};
        QTest::addRow("gamma") << "TForm5"
                               << QList<QColor>{green, yellow, blue, gray, fuchsia, teal};
        QTest::addRow("distance") << "TForm6"
                                  << QList<QColor>{green, yellow, blue, gray, fuchsia, fuchsia};
    }
    void namedColours() {
        QFETCH(QString, className);
        QFETCH(QList<QColor>, colours);
        const FamilyWindow opened(className, maximisedOn(kLaptopScreen));
        SettingSeriesWindow* const w = &opened.window;
        for (int j = 0; j < colours.size(); ++j)
            QCOMPARE(w->Series[1 + j]->plottable()->pen().color().name(), colours[j].name());
        if (className == QLatin1String("TForm4")) {
            QSet<QString> errorColours;
            for (int n = 2; n <= 14; ++n)
                errorColours << w->Series[n - 1]->plottable()->pen().color().name();
            QCOMPARE(errorColours.size(), 13);
        }
    }

    // Every read-out shows the widest value it can hold at its inputs' limits whole, at the
    // screens of a class and in a window smaller than its page (which then scrolls): the
    // predicted time of 10 000 counts of 1 000 000 ms, the means and deviations of every
    // setting at 1 000 000 ms, the total of 10 000 such counts, the fit's figures. The spin
    // fields are as wide as their largest value needs, not as their column.
    void readOutsWhole_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("window");
        for (const char* c : {"TForm4", "TForm5", "TForm6"}) {
            for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)})
                QTest::addRow("%s %dx%d", c, screen.width(), screen.height())
                    << c << maximisedOn(screen);
            QTest::addRow("%s smaller window", c) << c << QSize(640, 420);
        }
    }
    void readOutsWhole() {
        QFETCH(QString, className);
        QFETCH(QSize, window);
        PinnedTickClock ticks(1'000'000, 1);
        const FamilyWindow opened(className, window);
        SettingSeriesWindow* const w = &opened.window;
        QStringList cut;
        const auto checkShown = [&] {
            QCoreApplication::processEvents();
            for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
                // The spin fields' editors are checked below; the line under the chart holds
                // names of any length and has the page's whole width.
                if (!field->isVisibleTo(w) || field->objectName() == QLatin1String("Edit4") ||
                    qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
                    continue;
                const QString why = cutIn(field, field->text());
                if (!why.isEmpty() && !cut.contains(why)) cut << why;
            }
        };
        for (SpinEdit* spin : {w->SpinEdit1, w->SpinEdit2}) {
            spin->setValue(spin->maximum());
            const QString why = cutIn(spin->findChild<QLineEdit*>(), spin->text());
            if (!why.isEmpty()) cut << spin->objectName() + QStringLiteral(": ") + why;
            QVERIFY2(spin->width() <= spin->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 is %2 px wide for %3 px of value")
                                    .arg(spin->objectName())
                                    .arg(spin->width())
                                    .arg(spin->sizeHint().width())));
        }
        checkShown();  // the predicted time of the longest series
        w->SpinEdit1->setValue(2);
        for (QPushButton* b : w->Buttons) click(b);
        opened.click(fitButton(className));
        checkShown();
        w->SpinEdit1->setValue(w->SpinEdit1->maximum());
        click(w->Buttons[0]);  // the setting that counts most, to the largest total
        checkShown();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        auto* area = w->findChild<QScrollArea*>();
        if (window.width() < 1000)
            QVERIFY(area->horizontalScrollBar()->maximum() > 0 ||
                    area->verticalScrollBar()->maximum() > 0);
    }

    // Tab goes through the page as it reads, band by band from the top, left to right: the
    // inputs and buttons of a band, then the next band; round to the first input again. The
    // read-only results are no stops of Tab (a click selects them, a screen reader names
    // them); the means and deviations under the setting buttons, which a student may type
    // into for the printed page, are, after the buttons.
    void tabFollowsTheScreen_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("order");
        QTest::addRow("beta") << "TForm4"
                              << QStringList{"SpinEdit1",     "SpinEdit2",         "Fin",
                                             "Button14Trace", "Button14TraceBeta", "Button15",
                                             "Button14",      "Button13"} +
                                     names("Button", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) +
                                     names("Edit", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) +
                                     names("Edit",
                                           {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) +
                                     QStringList{"Impression"};
        QTest::addRow("gamma") << "TForm5"
                               << QStringList{"SpinEdit1",     "SpinEdit2",  "Fin",
                                              "Button14Trace", "Button1Imp", "Button1EffaceTout",
                                              "Impression"} +
                                      names("Button", {0, 9, 10, 11, 12}) +
                                      names("Edit", {0, 1, 2, 11, 12, 13, 22, 23, 24, 25});
        QTest::addRow("distance") << "TForm6"
                                  << QStringList{"SpinEdit1",     "SpinEdit2",  "Fin",
                                                 "Button14Trace", "Button1Imp", "Impression"} +
                                         names("Button", {2, 0, 9, 10, 11}) +
                                         names("Edit", {6, 0, 1, 2, 11, 7, 13, 22, 23, 24});
    }
    void tabFollowsTheScreen() {
        QFETCH(QString, className);
        QFETCH(QStringList, order);
        const FamilyWindow opened(className, maximisedOn(kLaptopScreen));
        SettingSeriesWindow* const w = &opened.window;
        w->SpinEdit1->setValue(2);
        w->SpinEdit2->setValue(500);
        // Every setting measured and the fit drawn: the fit results are on show.
        for (QPushButton* b : w->Buttons) click(b);
        opened.click(fitButton(className));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->SpinEdit1->setFocus();
        QStringList walked{focusName()};
        for (int i = 0; i < 2 * order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = focusName();
            if (name == walked.first()) break;
            // The stop picture takes no focus in the frame; it is no part of this order.
            if (name != QLatin1String("Image1")) walked << name;
        }
        QCOMPARE(walked.join(' '), order.join(' '));
    }

    // Each series, cleared slot, trace and "Efface tout" is in the session as soon as it is
    // shown, read back from the file on a connection of its own: a series with its inputs, its
    // counts (the very ones its figures come from; the beta window's two arrays, summed into
    // them), its measured time and its figures as the window shows them.
    void everyStepIsStoredAsShown_data() { scenarioRows(); }
    void everyStepIsStoredAsShown() {
        QFETCH(QString, className);
        QFETCH(QStringList, steps);
        const InstalledJournal journal;
        PinnedTickClock ticks(1'000'000, kSeriesMs);
        FamilyWindow opened(className, kLargeScreen);
        SettingSeriesWindow& w = opened.window;
        QStringList expectedKinds{MeasurementJournal::kOpened};
        play(w, steps, [&](const QString& step) {
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            if (what == QLatin1String("n") || what == QLatin1String("D")) return;
            const QList<SessionMeasurement> stored = journal.stored(className);
            QVERIFY(!stored.isEmpty());
            const SessionMeasurement& m = stored.last();
            const QJsonObject& v = m.values;
            const int slot = step.section(QLatin1Char(' '), 1).toInt();
            const QString bottom =
                className == QLatin1String("TForm4") ? QString() : opened.text("Edit4");
            QCOMPARE(v.value("bottomLine").toString(), bottom);
            if (what == QLatin1String("clear")) {
                expectedKinds << QStringLiteral("cleared");
                QCOMPARE(v.value("slot").toInt(-1), slot);
            } else if (what == QLatin1String("measure")) {
                expectedKinds << QStringLiteral("series");
                QCOMPARE(v.value("slot").toInt(-1), slot);
                QCOMPARE(v.value("n").toInt(), w.SpinEdit1->value());
                QCOMPARE(v.value("durationMs").toInt(), w.SpinEdit2->value());
                QCOMPARE(v.value("setting").toDouble(), double(resultTableOf(w).setting(slot)));
                QVERIFY(v.value("elapsedMs").toInteger() > 0);
                const QList<qint32> counts = m.intArrays.value("counts");
                QCOMPARE(counts.size(), w.SpinEdit1->value());
                QCOMPARE(v.value("lastCount").toInt(), counts.last());
                const std::vector<std::int32_t> drawn(counts.begin(), counts.end());
                const tavrel::SeriesStatistics s = tavrel::computeSeriesStatistics(drawn);
                QCOMPARE(exactValue(v["mean"]), s.mean);
                QCOMPARE(exactValue(v["deviation"]), s.deviation);
                QCOMPARE(exactValue(v["theoreticalDeviation"]), s.theoreticalDeviation);
                QCOMPARE(exactValue(v["total"]), s.total);
                QCOMPARE(v.value("shownMean").toString(), w.MeanEdits[slot]->text());
                QCOMPARE(v.value("shownDeviation").toString(), w.DeviationEdits[slot]->text());
                QCOMPARE(FormKit::fixed(s.mean, 12, 3), w.MeanEdits[slot]->text());
                QCOMPARE(FormKit::fixed(s.deviation, 12, 3), w.DeviationEdits[slot]->text());
                for (const auto& [field, text] : shownFigures(className, m))
                    QCOMPARE(opened.text(qPrintable(field)), text);
                // The beta window counts a beta source over a gamma background: both arrays.
                const bool twoSources = className == QLatin1String("TForm4");
                QCOMPARE(m.intArrays.contains("source"), twoSources);
                QCOMPARE(m.intArrays.contains("background"), twoSources);
                if (twoSources) {
                    const QList<qint32> source = m.intArrays.value("source");
                    const QList<qint32> background = m.intArrays.value("background");
                    QCOMPARE(source.size(), counts.size());
                    QCOMPARE(background.size(), counts.size());
                    for (qsizetype i = 0; i < counts.size(); ++i)
                        QCOMPARE(source[i] + background[i], counts[i]);
                }
            } else if (step.endsWith(QLatin1String("Button14Trace"))) {
                expectedKinds << QStringLiteral("trace");
                QCOMPARE(v.value("trace").toString(), QStringLiteral("plot"));
            } else {
                expectedKinds << QStringLiteral("eraseAll");
            }
            QCOMPARE(journal.storedKinds(className), expectedKinds);
        });
        QCOMPARE(journal.storedKinds(className), expectedKinds);
    }

    // "Reprendre les mesures" in a new visit shows the window pixel for pixel as the last one
    // left it: the means and deviations, the run's read-outs, the chart's points and bars, the
    // fit's figures, a warning, the inputs, the line under the chart.
    void reprendreShowsTheWindowAsItWasLeft_data() { scenarioRows(); }
    void reprendreShowsTheWindowAsItWasLeft() {
        QFETCH(QString, className);
        QFETCH(QStringList, steps);
        const InstalledJournal journal;
        PinnedTickClock ticks(1'000'000, kSeriesMs);
        const QImage left = visit(className, [&](SettingSeriesWindow& w) {
            QVERIFY(!w.Reprendre->isVisible());  // nothing to bring back yet
            play(w, steps);
        });
        const QImage restored = visit(className, [&](SettingSeriesWindow& w) {
            QVERIFY(w.Reprendre->isVisible());
            click(w.Reprendre);
            QVERIFY(!w.Reprendre->isVisible());
        });
        QVERIFY(!left.isNull());
        QCOMPARE(restored, left);
    }

    // What is measured after "Reprendre" continues the chain: the gamma window brought back
    // with 0 and 5 mm, then 10 mm measured, traces the three; a third visit brings back all of
    // it, with the session stamp under the chart as it was when measured (the names changed
    // since stand in for the minutes gone by); a visit that measures anew starts a chain of
    // its own.
    void measuringAfterReprendreContinuesTheChain() {
        const InstalledJournal journal;
        PinnedTickClock ticks(1'000'000, kSeriesMs);
        const QString gamma = QStringLiteral("TForm5");
        session_.settings.setUserNames(QStringLiteral("Ana Bo"));
        visit(gamma, [](SettingSeriesWindow& w) { play(w, {"measure 0", "measure 1"}); });
        const QImage traced = visit(gamma, [](SettingSeriesWindow& w) {
            click(w.Reprendre);
            play(w, {"measure 2", "click Button14Trace"});
            QCOMPARE(w.series(QStringLiteral("Mesures"))->count(), 3);
            QCOMPARE(w.series(QStringLiteral("régression"))->count(), 3);
            for (int k : {0, 1, 2}) QVERIFY(resultTableOf(w).isMeasured(k));
        });
        QCOMPARE(journal.storedKinds(gamma),
                 (QStringList{"opened", "series", "series", "series", "trace"}));
        session_.settings.setUserNames(QStringLiteral("Cy Dee"));
        const QImage third = visit(gamma, [](SettingSeriesWindow& w) {
            QVERIFY(control<QLineEdit>(&w, "Edit4")->text().endsWith(QStringLiteral("Cy Dee")));
            click(w.Reprendre);
            QVERIFY(control<QLineEdit>(&w, "Edit4")->text().endsWith(QStringLiteral("Ana Bo")));
        });
        QCOMPARE(third, traced);

        visit(gamma, [](SettingSeriesWindow& w) { play(w, {"measure 4"}); });
        visit(gamma, [](SettingSeriesWindow& w) {
            click(w.Reprendre);
            QCOMPARE(resultTableOf(w).measured().size(), std::size_t(1));
            QVERIFY(resultTableOf(w).isMeasured(4));
        });
    }

    // "Menu" in the middle of a series on a setting that showed a result: the window was left
    // with that setting emptied, and is brought back so; an empty setting left that way
    // writes nothing.
    void aSeriesLeftInTheMiddleLeavesItsSettingEmpty() {
        const InstalledJournal journal;
        PinnedTickClock ticks(1'000'000, kSeriesMs);
        const PinnedPumpInterval everyPumpPoint;
        const QString gamma = QStringLiteral("TForm5");
        const auto leaveDuring = [](SettingSeriesWindow& w, int slot) {
            w.SpinEdit1->setValue(10000);
            QTimer* probe = duringTheRun(
                w, [&w] { click(w.Fin); },
                [&w] { return !control<QLineEdit>(&w, "Edit1C")->text().isEmpty(); });
            click(w.Buttons[slot]);
            delete probe;
        };
        visit(gamma, [&](SettingSeriesWindow& w) {
            play(w, {"measure 0", "measure 1"});
            leaveDuring(w, 1);
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(journal.storedKinds(gamma),
                 (QStringList{"opened", "series", "series", "cleared"}));
        visit(gamma, [&](SettingSeriesWindow& w) {
            click(w.Reprendre);
            QVERIFY(resultTableOf(w).isMeasured(0));
            QVERIFY(!resultTableOf(w).isMeasured(1));
            QCOMPARE(w.MeanEdits[1]->text(), QString());
            QCOMPARE(w.DeviationEdits[1]->text(), QString());
            leaveDuring(w, 2);
        });
        QCOMPARE(journal.storedKinds(gamma),
                 (QStringList{"opened", "series", "series", "cleared"}));
    }

    // The session's file gone from under the program (a pulled USB stick, a network folder
    // lost): the measurement is still shown, and the failure to keep it is said, naming the
    // file, once the write in the background has been tried.
    void aMeasurementThatCannotBeKeptIsSaid() {
        const InstalledJournal journal;
        const TestSupport::ErrorCollector errors;
        PinnedTickClock ticks(1'000'000, kSeriesMs);
        for (const QString& file : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(journal.journal.path() + file);
        visit(QStringLiteral("TForm5"), [&](SettingSeriesWindow& w) {
            play(w, {"measure 0"});
            QVERIFY(resultTableOf(w).isMeasured(0));
            QTRY_COMPARE(errors.texts.size(), 2);  // the chain's mark and the measurement
            QVERIFY2(errors.texts[1].contains(journal.journal.path()), qPrintable(errors.texts[1]));
        });
    }

    // The demonstration writes nothing to the session.
    void theDemonstrationRecordsNothing_data() { familyRows(); }
    void theDemonstrationRecordsNothing() {
        QFETCH(QString, className);
        const InstalledJournal journal;
        session_.settings.setRunMode(QStringLiteral("demo"));
        QPointer<ExperimentWindow> window = makeFromWindowTable(qPrintable(className));
        ExperimentWindow::openForDemo(window);
        QVERIFY(window && window->isReleased());
        QCOMPARE(
            resultTableOf(*qobject_cast<SettingSeriesWindow*>(window.data())).measured().size(),
            std::size_t(className == QLatin1String("TForm4") ? 13 : 5));
        QCOMPARE(MeasurementJournal::current()->measurementCount(), qint64(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The beta chart after the whole run: the legend whole inside the chart and beside the
    // plot, the fit results under it, neither over the plot where the points are, at both
    // screens and in a smaller window.
    void betaLegendAndFitBesideThePlot_data() {
        QTest::addColumn<QSize>("window");
        QTest::addRow("1024x768") << maximisedOn(QSize(1024, 768));
        QTest::addRow("1920x1080") << maximisedOn(QSize(1920, 1080));
        QTest::addRow("smaller window") << QSize(640, 420);
    }
    void betaLegendAndFitBesideThePlot() {
        QFETCH(QSize, window);
        const FamilyWindow opened(QStringLiteral("TForm4"), window);
        SettingSeriesWindow* const w = &opened.window;
        w->SpinEdit1->setValue(2);
        for (QPushButton* b : w->Buttons) click(b);
        for (const char* trace : {"Button14Trace", "Button14TraceBeta", "Button14"})
            opened.click(trace);
        // As the screen shows it once the window manager has placed the window.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        w->Chart1->replotNow();
        QCustomPlot* plot = w->Chart1->plot();
        const QRect legend = plot->legend->outerRect();
        const QRect points = plot->axisRect()->rect();
        auto* panel = w->findChild<QWidget*>(QStringLiteral("resultatsAjustement"));
        QVERIFY(panel && panel->isVisible() && panel->parentWidget() == plot);
        const QRect fit = panel->geometry();

        // Whole: the legend's frame, one pixel wide, inside the plot's widget, as large as
        // its entries need.
        QVERIFY2(plot->rect().adjusted(0, 0, -1, -1).contains(legend),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(legend.x())
                                .arg(legend.y())
                                .arg(legend.width())
                                .arg(legend.height())
                                .arg(plot->width())
                                .arg(plot->height())));
        QVERIFY(legend.width() >= plot->legend->minimumOuterSizeHint().width());
        QVERIFY(legend.height() >= plot->legend->minimumOuterSizeHint().height());
        for (ChartSeries* s : w->Series) {
            QCPAbstractLegendItem* entry = plot->legend->itemWithPlottable(s->plottable());
            QVERIFY2(entry && legend.contains(entry->outerRect()), qPrintable(s->title()));
        }
        QVERIFY(plot->rect().contains(fit));
        QVERIFY(fit.size() == panel->sizeHint());
        for (const QRect& r : {legend, fit}) QVERIFY(!r.intersects(points));
        QVERIFY(!legend.intersects(fit));
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestSettingSeriesFamily)
#include "tst_settingseries_family.moc"
