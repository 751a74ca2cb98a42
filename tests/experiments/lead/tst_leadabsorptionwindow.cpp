// The gamma absorption window used as a student uses it: click the thickness buttons and
// "Trace", double-click a mean to empty it, read the fields and the chart's series, print.
// Pauses last nothing, errors are collected, the uniform source is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/lead/UnitPLomb.h"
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

using tavrel::LeadAbsorptionModel;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;

/** The window of a test, made from the window table and opened as the menu opens it. */
struct OpenWindow : SeriesWindowUnderTest<TForm5> {
    QStringList fitTexts() const {
        return {window.EditR1->text(), window.EditR2->text(), window.EditR3->text(),
                window.Edit6->text(), window.Edit7->text()};
    }
};

}  // namespace

class TestUnitPLomb : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<LeadAbsorptionModel>::resetForTests();
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names a control and its text is what it shows; the slope
    // and fit labels take their run-time form, "r" shows as ρ, the status controls stay hidden.
    void captionSetApplied() {
        OpenWindow w;
        TForm5& f = w.window;
        QCOMPARE(f.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm5::FR().rows.size()), 57);
        QCOMPARE(captionMismatches(&f, TForm5::FR()), QStringList{});
        QCOMPARE(f.Pente_X->text(), QStringLiteral("Pente X"));
        QCOMPARE(f.Pente_Y->text(), QStringLiteral("Pente Y"));
        QCOMPARE(f.Label11->text(), QStringLiteral("Ajustement linéaire y:=ax"));
        QCOMPARE(f.Label12->text(), QStringLiteral("Regression linéaire y:=ax+b"));
        QCOMPARE(f.Label4->text(), QStringLiteral("TempsTotal sec prevu"));
        QCOMPARE(f.Chart1->titleLines().value(0),
                 QStringLiteral(
                     "Ln(Nombre  de désintégrations pour différentes épaisseurs de plomb / N0)"));
        QCOMPARE(f.Rho->text(), QStringLiteral("ρ"));
        QCOMPARE(f.Memo2->toPlainText(),
                 QStringLiteral(
                     "DoubleClicquer sur la \nvaleur de la moyenne pour \nsupprimer la mesure"));
        for (const char* hidden : {"Moyenne_", "EcartType", "Total", "No_de_mesure", "Label2",
                                   "Reste", "Label3", "Activite", "Button1Fichier"})
            QVERIFY2(!f.findChild<QWidget*>(hidden)->isVisible(), hidden);
    }

    // Opening: design inputs, predicted time 50.5, empty results, chart and page print shown,
    // the stamp at the bottom; every control named and reachable.
    void opening() {
        OpenWindow w;
        TForm5& f = w.window;
        QCOMPARE(f.SpinEdit1->value(), 5);
        QCOMPARE(spinDesign(&f, "SpinEdit2"), QStringLiteral("500..1000000 step 25: 10000"));
        QCOMPARE(f.Edit1Ect->text(), fixed(50.4685L, 12, 1));
        QVERIFY(f.Edit1Ect->text().startsWith(QStringLiteral("50")));
        QVERIFY(f.Edit1C->text().isEmpty());
        for (QLineEdit* e : f.MeanEdits) QVERIFY(e->text().isEmpty());
        QVERIFY(f.Chart1->isVisible());
        QVERIFY(f.Impression->isVisible());
        QVERIFY(f.Button14Trace->isEnabled());
        QVERIFY(!f.Memo1->isVisible());
        QVERIFY(!f.Chart1->isLegendVisible());
        QCOMPARE(f.Chart1->axisRange(ChartPanel::Axis::Left), std::make_pair(-3.0, 1.0));
        QVERIFY(!f.Edit4->text().isEmpty());
        QVERIFY(f.Image1->isVisible());
        QVERIFY(f.Fin->isDefault());
        QCOMPARE(f.Buttons[0]->objectName(), QStringLiteral("Button0"));
        QCOMPARE(f.Buttons[1]->objectName(), QStringLiteral("Button9"));
        QCOMPARE(f.MeanEdits[1]->objectName(), QStringLiteral("Edit1"));
        QCOMPARE(f.DeviationEdits[4]->objectName(), QStringLiteral("Edit25"));
        QCOMPARE(f.Series[6]->title(), QStringLiteral("Erreur 20mm"));
        QCOMPARE(Accessibility::problems(&f), QStringList{});
    }

    // Both spin fields recompute the predicted time.
    void predictedTimeFollowsTheSpinFields() {
        OpenWindow w;
        TForm5& f = w.window;
        f.SpinEdit1->setValue(10);
        QCOMPARE(f.Edit1Ect->text(), fixed((10000 * 1.008L + 13.7L) * 10 * 0.001L, 12, 1));
        f.SpinEdit2->setValue(500);
        QCOMPARE(f.Edit1Ect->text(), fixed((500 * 1.008L + 13.7L) * 10 * 0.001L, 12, 1));
    }

    // A thickness button: the count field shows the last count, the time field the measured
    // time, the slot's fields the mean and deviation of the series.
    void thicknessButton() {
        OpenWindow w;
        TForm5& f = w.window;
        f.SpinEdit1->setValue(30);
        w.measure({3});
        const tavrel::ResultTable& t = f.model().table();
        QCOMPARE(f.MeanEdits[3]->text(), fixed(t.mean(3), 12, 3));
        QCOMPARE(f.DeviationEdits[3]->text(), fixed(t.deviation(3), 12, 3));
        QCOMPARE(f.Edit1C->text().toInt(), f.model().bench().series().summed(30));
        QCOMPARE(f.Edit1Ect->text(), fixed(f.model().bench().lastElapsedSeconds(), 12, 2));
        QCOMPARE(f.model().bench().lastExpectedCount(), 52);
        w.clearEntry(3);
        QVERIFY(f.MeanEdits[3]->text().isEmpty());
        QVERIFY(f.DeviationEdits[3]->text().isEmpty());
        QVERIFY(!t.isMeasured(3));
        QCOMPARE(double(t.setting(3)), 15.0);
    }

    // "Trace" refused: with nothing but 0 mm, and with 0 mm emptied. The memo shows, the
    // plot and the fit fields are cleared.
    void traceRefused() {
        OpenWindow w;
        TForm5& f = w.window;
        w.measure({0, 4});
        w.click(f.Button14Trace);
        QVERIFY(w.totalPoints() > 0);
        QVERIFY(!f.EditR1->text().isEmpty());
        w.clearEntry(0);
        w.click(f.Button14Trace);
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(w.totalPoints(), 0);
        QCOMPARE(w.fitTexts(), QStringList(5));

        w.click(f.Button1EffaceTout);  // the memo stays
        QVERIFY(f.Memo1->isVisible());
        w.measure({0});
        w.click(f.Button14Trace);
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(w.totalPoints(), 0);
    }

    // 0 and 20 mm: two points on their line, the bars in "Erreur pt0" and "Erreur 5mm".
    void traceOfTwoPoints() {
        OpenWindow w;
        TForm5& f = w.window;
        w.measure({4, 0});
        w.click(f.Button14Trace);
        QVERIFY(!f.Memo1->isVisible());
        const tavrel::ResultTable& t = f.model().table();
        const Real slope = std::log(t.mean(4) / t.mean(0)) / 20;
        QCOMPARE(f.EditR1->text(), fixed(slope, 10, 4));
        QCOMPARE(f.EditR2->text(), fixed(1, 7, 5));
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 2);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->points()[0], QPointF(0, 0));
        QCOMPARE(f.series(QStringLiteral("régression"))->count(), 2);
        QCOMPARE(f.errorSeries(0)->count(), 3);
        QCOMPARE(f.errorSeries(1)->count(), 3);
        QCOMPARE(f.errorSeries(1)->points()[0].x(), 20.0);
        for (int rank = 2; rank <= 4; ++rank) QCOMPARE(f.errorSeries(rank)->count(), 0);
        const double half = double(2 * t.deviation(0) / t.mean(0));
        QCOMPARE(f.errorSeries(0)->points()[2].y(), half);
    }

    // All five: slope near −0.09; 5 mm emptied moves the bars up by rank, "Erreur 20mm" empty.
    void traceOfAllFiveThenAGap() {
        OpenWindow w;
        TForm5& f = w.window;
        f.SpinEdit1->setValue(200);
        f.SpinEdit2->setValue(100000);
        w.measure({0, 1, 2, 3, 4});
        w.click(f.Button14Trace);
        QVERIFY(std::abs(f.model().fit().penteX + 0.09L) < 0.005L);
        QVERIFY(f.model().fit().r2 > 0.99L);
        QVERIFY(f.model().fit().d > 0.99L);
        QCOMPARE(f.Edit6->text(), fixed(f.model().fit().pente, 7, 5));
        QCOMPARE(f.errorSeries(4)->count(), 3);
        w.clearEntry(1);
        w.click(f.Button14Trace);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 4);
        QCOMPARE(f.errorSeries(1)->points()[0].x(), 10.0);
        QCOMPARE(f.errorSeries(3)->points()[0].x(), 20.0);
        QCOMPARE(f.errorSeries(4)->count(), 0);
    }

    // A fit that fails (every mean equal to N0) leaves the fields and the plot as they were.
    void failingFitKeepsFieldsAndPlot() {
        OpenWindow w;
        TForm5& f = w.window;
        w.measure({0, 4});
        w.click(f.Button14Trace);
        const QStringList before = w.fitTexts();
        const QVector<QPointF> points = f.series(QStringLiteral("Mesures"))->points();
        auto& model = tavrel::ProgramWide<LeadAbsorptionModel>::instance();
        model.store(4, model.table().mean(0), 1);
        w.click(f.Button14Trace);
        QCOMPARE(session_.errors.texts.size(), 1);
        session_.errors.texts.clear();
        QCOMPARE(w.fitTexts(), before);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->points(), points);
        QVERIFY(!f.Memo1->isVisible());
    }

    // The value page before any run (nothing between "= " and "  ms") and after all five;
    // every result is set off from the next thickness by two blanks, so that a deviation
    // and "10 mm" never print as one number ("6.94010 mm").
    void valuePage() {
        PdfPrinter printer;
        OpenWindow w;
        TForm5& f = w.window;
        const QString m = QStringLiteral(".                       .");
        QCOMPARE(f.valuePageLines(), (QStringList{
                                         m + ".      Durée de comptage =   ms",
                                         m + ".      Nombre de mesures = 5",
                                         m + ".      Moyennes Ect 0.0 mm    ",
                                         m + ".      Moyennes Ect 5 mm      10 mm      15 mm    ",
                                         m + ".      Moyennes Ect 20 mm    ",
                                     }));
        w.click(f.Impression);
        QCOMPARE(printer.defaults, 1);
        QCOMPARE(printer.pageCount(), 1);
        QVERIFY(printer.text().contains(QStringLiteral("Durée de comptage =")));

        f.SpinEdit2->setValue(10013);
        w.measure({0, 1, 2, 3, 4});
        w.click(f.Button14Trace);
        const QStringList lines = f.valuePageLines();
        QCOMPARE(lines[0], m + ".      Durée de comptage = 10025  ms");
        QCOMPARE(lines[3], m + ".      Moyennes Ect 5 mm  " + f.MeanEdits[1]->text() + "  " +
                               f.DeviationEdits[1]->text() + "  10 mm  " + f.MeanEdits[2]->text() +
                               "  " + f.DeviationEdits[2]->text() + "  15 mm  " +
                               f.MeanEdits[3]->text() + "  " + f.DeviationEdits[3]->text());
        QCOMPARE(lines[4], m + ".      Moyennes Ect 20 mm  " + f.MeanEdits[4]->text() + "  " +
                               f.DeviationEdits[4]->text());
        w.click(f.Impression);
        QCOMPARE(printer.pageCount(), 1);
        QVERIFY(printer.text().contains(f.MeanEdits[4]->text()));
        w.click(f.Button1Imp);
        QCOMPARE(printer.dialogs, 1);
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitPLomb)
#include "tst_leadabsorptionwindow.moc"
