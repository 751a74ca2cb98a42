// The distance window used as a student uses it: click the distance buttons and "Trace",
// double-click a mean to empty it, read the fields and the chart's series, print.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/distance/UnitDistance.h"
#include "frame/Accessibility.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/SettingButtonRow.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "sim/NumberFormat.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using tavrel::DistanceModel;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;

/** The window of a test, made from the window table and opened as the menu opens it. */
using OpenWindow = SeriesWindowUnderTest<TForm6>;

}  // namespace

class TestUnitDistance : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<DistanceModel>::resetForTests();
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names a control and its text is what it shows.
    void captionSetApplied() {
        OpenWindow w;
        TForm6& f = w.window;
        QCOMPARE(f.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm6::FR().rows.size()), 53);
        QCOMPARE(captionMismatches(&f, TForm6::FR()), QStringList{});
        QCOMPARE(f.Memo2->toPlainText(),
                 QStringLiteral(
                     "DoubleClicquer sur \nla valeur de la \nmoyenne pour \nsupprimer la mesure"));
        QCOMPARE(f.Label7->text(), QStringLiteral("ρ"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Influence de la Distance"));
        for (const char* hidden :
             {"N", "No_de_mesure", "Reste", "Activite", "Button12", "Button1Fichier", "Button1"})
            QVERIFY2(!f.findChild<QWidget*>(hidden)->isVisible(), hidden);
    }

    // Opening: inputs, predicted time, empty fields, Trace and chart shown, the users' names
    // at the bottom; every control named and reachable.
    void opening() {
        session_.settings.setUserNames(QStringLiteral("Curie Joliot"));
        OpenWindow w;
        TForm6& f = w.window;
        QCOMPARE(f.SpinEdit2->minimum(), 50);
        QCOMPARE(f.SpinEdit2->value(), 1000);
        QCOMPARE(f.Edit1Ect->text(), fixed((1000 * 1.008L + 13.7L) * 5 * 0.001L, 12, 1));
        QCOMPARE(f.Edit4->text(), QStringLiteral("Curie Joliot"));
        QVERIFY(f.Button14Trace->isVisible());
        QVERIFY(f.Chart1->isVisible());
        QVERIFY(f.Impression->isVisible());
        QVERIFY(!f.Memo1->isVisible());
        for (QLineEdit* e : {f.Edit2M, f.Edit4T, f.Edit3E, f.Edit4th}) {
            QVERIFY(e->isVisible());
            QVERIFY(e->text().isEmpty());
        }
        QCOMPARE(f.Buttons[0]->objectName(), QStringLiteral("Button2"));
        QCOMPARE(f.MeanEdits[0]->objectName(), QStringLiteral("Edit6"));
        QCOMPARE(f.DeviationEdits[0]->objectName(), QStringLiteral("Edit7"));
        QCOMPARE(f.Buttons[1]->text(), QStringLiteral("4,25cm"));
        QCOMPARE(Accessibility::problems(&f), QStringList{});
        f.SpinEdit2->setValue(2000);
        QCOMPARE(f.Edit1Ect->text(), fixed((2000 * 1.008L + 13.7L) * 5 * 0.001L, 12, 1));
    }

    // A distance button: the run fields show the series' figures, the slot its result.
    void distanceButton() {
        OpenWindow w;
        TForm6& f = w.window;
        f.SpinEdit1->setValue(20);
        w.measure({2});
        const tavrel::ResultTable& t = f.model().table();
        QCOMPARE(f.model().bench().lastExpectedCount(), 80);
        QCOMPARE(f.MeanEdits[2]->text(), fixed(t.mean(2), 12, 3));
        QCOMPARE(f.Edit2M->text(), fixed(t.mean(2), 12, 3));
        QCOMPARE(f.Edit3E->text(), fixed(t.deviation(2), 10, 3));
        QCOMPARE(f.Edit4th->text(), fixed(std::sqrt(t.mean(2)), 10, 3));
        QCOMPARE(f.Edit4T->text(), fixed(t.mean(2) * 20, 12, 0));
        QCOMPARE(f.Edit1Ect->text(), fixed(0, 12, 2));
        w.clearEntry(2);
        QVERIFY(f.MeanEdits[2]->text().isEmpty());
        QVERIFY(!t.isMeasured(2));
        QCOMPARE(double(t.setting(2)), 0.06);
    }

    // "Trace" with one distance: the memo only, the earlier plot and results stay.
    void traceRefusedKeepsThePlot() {
        OpenWindow w;
        TForm6& f = w.window;
        w.measure({0, 4});
        w.click(f.Button14Trace);
        const int before = w.totalPoints();
        const QString slope = f.EditR1->text();
        w.clearEntry(0);
        w.click(f.Button14Trace);
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(w.totalPoints(), before);
        QCOMPARE(f.EditR1->text(), slope);
        w.measure({0});
        w.click(f.Button14Trace);
        QVERIFY(!f.Memo1->isVisible());
    }

    // 3 and 12 cm: r² 1, the fitted line two points and the origin, the bars ± one deviation.
    void traceOfTwoPoints() {
        OpenWindow w;
        TForm6& f = w.window;
        w.measure({0, 4});
        w.click(f.Button14Trace);
        QCOMPARE(f.EditR2->text(), fixed(1, 7, 5));
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 2);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->count(), 3);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->points().last(), QPointF(0, 0));
        const tavrel::ResultTable& t = f.model().table();
        const QVector<QPointF> bar = f.errorSeries(0)->points();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[2].y() - bar[1].y(), double(t.deviation(0)));
        QCOMPARE(f.series(QStringLiteral("Mesures"))->points()[0].y(), double(t.mean(0)));
    }

    // All five: pente near 320 × 0.03², r² and d near 1; 6 cm emptied moves the bars by rank.
    void traceOfAllFiveThenAGap() {
        OpenWindow w;
        TForm6& f = w.window;
        f.SpinEdit1->setValue(200);
        w.measure({0, 1, 2, 3, 4});
        w.click(f.Button14Trace);
        QVERIFY(std::abs(f.model().fit().pente - 0.288L) < 0.01L);
        QVERIFY(f.model().fit().r2 > 0.99L);
        QVERIFY(f.model().fit().d > 0.99L);
        QCOMPARE(f.Edit8->text(), fixed(f.model().fit().pente, 10, 8));
        w.clearEntry(2);
        w.click(f.Button14Trace);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 4);
        QVERIFY(std::abs(f.errorSeries(2)->points()[0].x() - 1 / (0.085 * 0.085)) < 1e-6);
        QVERIFY(std::abs(f.errorSeries(3)->points()[0].x() - 1 / (0.12 * 0.12)) < 1e-6);
        QCOMPARE(f.errorSeries(4)->count(), 0);
    }

    // A failing fit (equal means): the error is reported, the chart is left empty, the result
    // fields keep their texts.
    void failingFit() {
        OpenWindow w;
        TForm6& f = w.window;
        w.measure({0, 4});
        w.click(f.Button14Trace);
        const QString slope = f.EditR1->text();
        auto& model = tavrel::ProgramWide<DistanceModel>::instance();
        model.store(4, model.table().mean(0), 1);
        w.click(f.Button14Trace);
        QCOMPARE(session_.errors.texts.size(), 1);
        session_.errors.texts.clear();
        QCOMPARE(w.totalPoints(), 0);
        QCOMPARE(f.EditR1->text(), slope);
    }

    // The value page, before any run and with the five labelled distances.
    void valuePage() {
        PdfPrinter printer;
        OpenWindow w;
        TForm6& f = w.window;
        const QString m = QStringLiteral(".                       .");
        QCOMPARE(f.valuePageLines(),
                 (QStringList{
                     m + ".      Durée de comptage =   ms",
                     m + ".      Nombre de mesures = 5",
                     m + ".      Moyennes Ect 3 cm    ",
                     m + ".      Moyennes Ect 4.25 cm      6 cm      8.5 cm    ",
                     m + ".      Moyennes Ect 12 cm    ",
                 }));
        w.measure({0, 1, 2, 3, 4});
        w.click(f.Button14Trace);
        const QStringList lines = f.valuePageLines();
        QCOMPARE(lines[0], m + ".      Durée de comptage = 1000  ms");
        QCOMPARE(lines[2], m + ".      Moyennes Ect 3 cm  " + f.MeanEdits[0]->text() + "  " +
                               f.DeviationEdits[0]->text());
        QCOMPARE(lines[3], m + ".      Moyennes Ect 4.25 cm  " + f.MeanEdits[1]->text() + "  " +
                               f.DeviationEdits[1]->text() + "  6 cm  " + f.MeanEdits[2]->text() +
                               "  " + f.DeviationEdits[2]->text() + "  8.5 cm  " +
                               f.MeanEdits[3]->text() + "  " + f.DeviationEdits[3]->text());
        QCOMPARE(lines[4], m + ".      Moyennes Ect 12 cm  " + f.MeanEdits[4]->text() + "  " +
                               f.DeviationEdits[4]->text());
        w.click(f.Impression);
        QCOMPARE(printer.defaults, 1);
        QCOMPARE(printer.pageCount(), 1);
        QVERIFY(printer.text().contains(QStringLiteral("4.25 cm")));
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitDistance)
#include "tst_distancewindow.moc"
