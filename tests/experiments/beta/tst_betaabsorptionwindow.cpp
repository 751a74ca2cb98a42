// The beta absorption window used as a student uses it: set the fields, click the thickness
// buttons and the traces, double-click a mean to delete it, read the fields and the chart's
// series, print, leave and bring the measurements back. Pauses last nothing, errors are
// collected, the uniform source is pinned.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/beta/UnitAbsorption.h"
#include "frame/Accessibility.h"
#include "frame/FormKit.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SettingButtonRow.h"
#include "frame/SharedSettings.h"
#include "frame/WarningMemo.h"
#include "session/SessionJournal.h"
#include "sim/NumberFormat.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include <cmath>

using tavrel::BetaAbsorptionModel;
using tavrel::Real;
using namespace TestSupport;

namespace {

using FormKit::fixed;

/** The window of a test, made from the window table and opened as the menu opens it. */
using OpenWindow = SeriesWindowUnderTest<TForm4>;

/** The traces the session file holds, by name, read on a connection of its own. */
QStringList storedTraces(const InstalledJournal& session) {
    QStringList traces;
    for (const SessionMeasurement& m : session.stored(QStringLiteral("TForm4")))
        if (m.kind == QLatin1String("trace")) traces << m.values.value("trace").toString();
    return traces;
}

/**
 * A visit of the window as the menu opens it (modal, deleted when "Menu" closes it) at a
 * laptop's size: `act` runs once the window waits in its own event loop, then the window is
 * grabbed as the screen shows it with "Menu" focused, as it is when a student leaves.
 */
QImage visit(const std::function<void(TForm4&)>& act) {
    return visitAndLook("TForm4", [&](ExperimentWindow& w) { act(static_cast<TForm4&>(w)); });
}

}  // namespace

class TestUnitAbsorption : public QObject {
    Q_OBJECT

private slots:
    void init() {
        session_.reset();
        tavrel::ProgramWide<BetaAbsorptionModel>::resetForTests();
    }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Every row of the French set names an existing control and property and its text is
    // what the control shows; the beta-only trace reads "Tace Béta seul", "r" shows as ρ.
    void captionSetApplied() {
        OpenWindow w;
        TForm4& f = w.window;
        QCOMPARE(f.captionProblems(), QStringList{});
        QCOMPARE(static_cast<int>(TForm4::FR().rows.size()), 82);
        QCOMPARE(captionMismatches(&f, TForm4::FR()), QStringList{});
        QCOMPARE(f.Button14->text(), QStringLiteral("Tace Béta seul"));
        QCOMPARE(f.Label10->text(), QStringLiteral("ρ"));
        QCOMPARE(f.Label7->toolTip(),
                 QStringLiteral("pente calculée par la méthode de régression linéaire"));
        QCOMPARE(f.Nb_de_mesures->text(), QStringLiteral("Nb de mesures"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Absorption par l'Aluminium"));
        for (const char* hidden :
             {"N", "Moyenne_", "EcartType", "Total", "No_de_mesure", "Label2", "Reste", "Label3",
              "Label4", "Label6", "Activite", "Button1Imp", "Button13Fichier", "Edit7a"})
            QVERIFY2(!f.findChild<QWidget*>(hidden)->isVisible(), hidden);
    }

    // Opening: design inputs, Edit0 "N0" and every other result empty, an empty chart on
    // show, the fit results and warnings hidden; every control named and reachable.
    void opening() {
        OpenWindow w;
        TForm4& f = w.window;
        QCOMPARE(spinDesign(&f, "SpinEdit1"), QStringLiteral("2..10000 step 1: 5"));
        QCOMPARE(spinDesign(&f, "SpinEdit2"), QStringLiteral("500..1000000 step 25: 10000"));
        QVERIFY(f.Fin->isDefault());
        QCOMPARE(f.MeanEdits[0]->text(), QStringLiteral("N0"));
        for (int k = 1; k < 13; ++k) QVERIFY(f.MeanEdits[k]->text().isEmpty());
        for (QLineEdit* e : f.DeviationEdits) QVERIFY(e->text().isEmpty());
        QVERIFY(f.Chart1->isVisible());
        QCOMPARE(w.totalPoints(), 0);
        QCOMPARE(f.Series.size(), 17);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 f.Label7, f.Edit30, f.Label9, f.Edit31, f.Label10, f.Label12, f.Edit32,
                 f.Labelpente, f.Edit33, f.Labeld, f.Edit34, f.Memo1, f.Memo2})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(f.Image1->isVisible());
        QCOMPARE(f.MeanEdits[5]->accessibleName(), QStringLiteral("Moyenne 0.5mm"));
        QCOMPARE(f.DeviationEdits[5]->accessibleName(), QStringLiteral("EcartType 0.5mm"));
        QCOMPARE(f.Edit32->accessibleName(), QStringLiteral("ρ^2"));
        QCOMPARE(Accessibility::problems(&f), QStringList{});
        QCOMPARE(f.Series[0]->title(), QStringLiteral("Mesures"));
        QCOMPARE(f.Series[6]->title(), QStringLiteral("erreur 0.5"));
        QCOMPARE(f.Series[6]->style().color, QColor(0, 128, 128));
        QCOMPARE(f.Series[15]->style().shape, PointShape::Square);
        QCOMPARE(f.Series[16]->style().kind, SeriesKind::FastLine);
        QCOMPARE(f.Chart1->axisRange(ChartPanel::Axis::Left), std::make_pair(-4.5, 0.0));

        // The duration's hint shows on hovering; the count's hint is kept but never shown.
        for (SpinEdit* spin : {f.SpinEdit1, f.SpinEdit2}) {
            QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), spin->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(spin, &hover);
            QCOMPARE(QToolTip::text(), spin == f.SpinEdit2 ? spin->toolTip() : QString());
        }
        QCOMPARE(f.SpinEdit1->toolTip(), QStringLiteral("entre 2 et 10 000"));
    }

    // A thickness button runs the series with the inputs as they read and shows its mean and
    // deviation; the page's duration is D to the nearest 25 ms.
    void thicknessButton_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("rounded");
        QTest::addRow("0 mm, defaults") << 0 << 5 << 10000 << "10000";
        QTest::addRow("0.5 mm, 10013 ms") << 5 << 40 << 10013 << "10025";
        QTest::addRow("3 mm, 500 ms") << 12 << 2 << 500 << "500";
    }
    void thicknessButton() {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(int, duration);
        QFETCH(QString, rounded);
        OpenWindow w;
        TForm4& f = w.window;
        f.SpinEdit1->setValue(n);
        f.SpinEdit2->setValue(duration);
        w.measure({k});
        const tavrel::ResultTable& table = f.model().table();
        QVERIFY(table.isMeasured(k));
        QCOMPARE(table.setting(k), BetaAbsorptionModel::thicknessMm(k));
        QCOMPARE(f.MeanEdits[k]->text(), fixed(table.mean(k), 12, 3));
        QCOMPARE(f.DeviationEdits[k]->text(), fixed(table.deviation(k), 12, 3));
        QCOMPARE(f.findChild<QLineEdit*>("Edit7a")->text(), rounded);
        QCOMPARE(f.model().series().size(), n);
        QCOMPARE(f.model().series().arrayCount(), 2);
        QCOMPARE(table.measured().size(), std::size_t(1));
    }

    // A double-click on a mean deletes the entry; Edit0 then reads "N0".
    void doubleClickDeletes() {
        OpenWindow w;
        TForm4& f = w.window;
        w.measure({0, 4});
        w.clearEntry(0);
        QCOMPARE(f.MeanEdits[0]->text(), QStringLiteral("N0"));
        QVERIFY(f.DeviationEdits[0]->text().isEmpty());
        QVERIFY(!f.model().table().isMeasured(0));
        w.clearEntry(4);
        QVERIFY(f.MeanEdits[4]->text().isEmpty());
        QVERIFY(f.model().table().measured().empty());
    }

    // Only 0 mm: the single point, its bar ±2s/N in "erreur 0", the smoothed point twice.
    // Without 0 mm the chart stays as it was and Memo1 appears; the next trace hides it.
    void traceBetaGammaOfTheReference() {
        OpenWindow w;
        TForm4& f = w.window;
        w.measure({0});
        w.click(f.Button14Trace);
        const Real delta = 2 * f.model().table().deviation(0) / f.model().table().mean(0);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->points(), (QVector<QPointF>{{0, 0}}));
        QCOMPARE(f.errorSeries(0)->points(),
                 (QVector<QPointF>{{0, -double(delta)}, {0, 0}, {0, double(delta)}}));
        QCOMPARE(f.series(QStringLiteral("Lissage"))->points(), (QVector<QPointF>{{0, 0}, {0, 0}}));
        QCOMPARE(w.totalPoints(), 6);
        QVERIFY(!f.Memo1->isVisible());

        w.clearEntry(0);
        w.click(f.Button14Trace);
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(w.totalPoints(), 6);
        QVERIFY(!f.Memo2->isVisible());
        w.measure({0});
        w.click(f.Button14Trace);
        QVERIFY(!f.Memo1->isVisible());
    }

    // With 0.2 mm deleted the bar of 0.3 mm goes to the third error series, "erreur 0.2".
    void deletedThicknessShiftsTheBars() {
        OpenWindow w;
        TForm4& f = w.window;
        w.measure({0, 1, 2, 3});
        w.clearEntry(2);
        w.click(f.Button14Trace);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 3);
        QCOMPARE(f.errorSeries(2)->title(), QStringLiteral("erreur 0.2"));
        QCOMPARE(f.errorSeries(2)->points().size(), 3);
        QCOMPARE(f.errorSeries(2)->points()[1],
                 QPointF(0.3, f.series(QStringLiteral("Mesures"))->points()[2].y()));
        QCOMPARE(f.errorSeries(3)->count(), 0);
        QCOMPARE(f.series(QStringLiteral("Lissage"))->count(), 3);
        QCOMPARE(f.series(QStringLiteral("Lissage"))->points()[1].x(), 0.1);
    }

    // All thirteen with the defaults: the beta-only trace fits 0..0.6 mm with a slope near −8,
    // draws the line to 0.7 mm and shows the results; "Trace Béta " adds the same points over
    // it; "Efface tout" then empties everything, "pente" and "d" staying visible.
    void allThirteenThenEraseAll() {
        OpenWindow w;
        TForm4& f = w.window;
        w.measureAll();
        w.click(f.Button14Trace);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 13);
        QCOMPARE(f.errorSeries(12)->count(), 3);
        w.click(f.Button14);
        QCOMPARE(f.series(QStringLiteral("Mesures"))->count(), 0);
        QCOMPARE(f.series(QStringLiteral("Béta"))->count(), 7);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->count(), 8);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->points().back().x(), 0.7);
        const tavrel::RegressionResult& fit = f.model().fit();
        QVERIFY2(std::fabs(fit.pente + 8) < 0.5L, qPrintable(f.Edit33->text()));
        QCOMPARE(f.Edit30->text(), fixed(fit.penteX, 10, 4));
        QCOMPARE(f.Edit31->text(), fixed(fit.penteY, 10, 4));
        QCOMPARE(f.Edit32->text(), fixed(fit.r2, 7, 5));
        QCOMPARE(f.Edit33->text(), fixed(fit.pente, 10, 4));
        QCOMPARE(f.Edit34->text(), fixed(fit.d, 10, 5));
        for (QWidget* shown : std::initializer_list<QWidget*>{f.Label7, f.Edit30, f.Label10,
                                                              f.Label12, f.Labelpente, f.Edit34})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QCOMPARE(Accessibility::problems(&f), QStringList{});

        w.click(f.Button14TraceBeta);
        QCOMPARE(f.series(QStringLiteral("Béta"))->count(), 14);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->count(), 16);

        w.click(f.Button13);
        QCOMPARE(w.totalPoints(), 0);
        QVERIFY(f.model().table().measured().empty());
        QCOMPARE(f.MeanEdits[0]->text(), QStringLiteral("N0"));
        for (int k = 1; k < 13; ++k) QVERIFY(f.MeanEdits[k]->text().isEmpty());
        QVERIFY(f.Edit33->text().isEmpty() && f.Edit34->text().isEmpty());
        QVERIFY(f.Labelpente->isVisible() && f.Labeld->isVisible() && f.Edit33->isVisible());
        QVERIFY(!f.Label7->isVisible() && !f.Edit30->isVisible() && !f.Label12->isVisible());
    }

    // The fit arrays outlive the window; a later visit with fewer than seven measurements
    // fits its own points only.
    void laterVisitFitsItsOwnPoints() {
        {
            OpenWindow first;
            first.measureAll();
            first.click(first.window.Button14);
        }
        OpenWindow w;
        TForm4& f = w.window;
        QVERIFY(f.model().table().measured().empty());
        QCOMPARE(f.model().regX()[7], 0.6L);
        w.measure({0, 1, 2, 12});
        w.click(f.Button14);
        QCOMPARE(f.series(QStringLiteral("Béta"))->count(), 3);
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->count(), 4);
        for (const QPointF& p : f.series(QStringLiteral("Béta"))->points())
            QVERIFY(p.x() <= 0.2 + 1e-12);
    }

    // The beta traces need 0 and 3 mm (Memo2 otherwise, Memo1 untouched); with those two
    // alone the single beta point stays drawn and the fit's failure is reported.
    void betaTracePreconditionsAndFailure() {
        OpenWindow w;
        TForm4& f = w.window;
        w.click(f.Button14Trace);
        QVERIFY(f.Memo1->isVisible());
        w.measure({0});
        w.click(f.Button14TraceBeta);
        QVERIFY(f.Memo2->isVisible());
        QVERIFY(f.Memo1->isVisible());
        w.click(f.Button14);
        QVERIFY(f.Memo2->isVisible());
        QCOMPARE(w.totalPoints(), 0);

        w.measure({12});
        w.click(f.Button14);
        QCOMPARE(session_.errors.texts,
                 QStringList{QStringLiteral("Opération flottante incorrecte")});
        session_.errors.texts.clear();
        QVERIFY(!f.Memo2->isVisible());
        QCOMPARE(f.series(QStringLiteral("Béta"))->points(), (QVector<QPointF>{{0, 0}}));
        QCOMPARE(f.series(QStringLiteral("Ajustement"))->count(), 0);
        QVERIFY(!f.Edit30->isVisible());
    }

    // The two beta traces are written to the session by name and drawn again by "Reprendre
    // les mesures", pixel for pixel: over the beta + gamma trace, on an emptied chart with the
    // fit's results, refused with their warning, or with a fit that failed (its point drawn;
    // the failure reported once, when it happened).
    void betaTracesBroughtBack_data() {
        QTest::addColumn<QList<int>>("measured");
        QTest::addColumn<QStringList>("traces");  // buttons, in order
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("fitFails");
        const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::addRow("over beta + gamma, then alone")
            << all << QStringList{"Button14Trace", "Button14TraceBeta", "Button14"}
            << QStringList{"plot", "beta", "betaAlone"} << false;
        QTest::addRow("alone, then over it")
            << QList<int>{0, 1, 2, 3, 12} << QStringList{"Button14", "Button14TraceBeta"}
            << QStringList{"betaAlone", "beta"} << false;
        QTest::addRow("refused without 3 mm")
            << QList<int>{0, 4} << QStringList{"Button14Trace", "Button14TraceBeta"}
            << QStringList{"plot", "beta"} << false;
        QTest::addRow("failing fit")
            << QList<int>{0, 12} << QStringList{"Button14"} << QStringList{"betaAlone"} << true;
    }
    void betaTracesBroughtBack() {
        QFETCH(QList<int>, measured);
        QFETCH(QStringList, traces);
        QFETCH(QStringList, stored);
        QFETCH(bool, fitFails);
        const InstalledJournal journal;
        PinnedTickClock ticks(1'000'000, 1234);
        const QImage left = visit([&](TForm4& f) {
            f.SpinEdit1->setValue(3);
            for (int k : measured) click(f.Buttons[k]);
            for (const QString& trace : traces)
                click(control<QAbstractButton>(&f, qPrintable(trace)));
        });
        QCOMPARE(storedTraces(journal), stored);
        QCOMPARE(session_.errors.texts,
                 fitFails ? QStringList{QStringLiteral("Opération flottante incorrecte")}
                          : QStringList{});
        session_.errors.texts.clear();
        const QImage restored = visit([](TForm4& f) {
            QVERIFY(f.Reprendre->isVisible());
            click(f.Reprendre);
        });
        QVERIFY(!left.isNull());
        QCOMPARE(restored, left);
    }

    // The value page: its lines before any measurement and after all thirteen, and the page
    // printed with the chart.
    void valuePage() {
        PdfPrinter printer;
        OpenWindow w;
        TForm4& f = w.window;
        const QString m = QStringLiteral(".                       .");
        QCOMPARE(f.valuePageLines(),
                 (QStringList{
                     m + ".      Durée de comptage =   ms",
                     m + ".      Nombre de mesures = 5",
                     m + ".      Moyennes Ect 0.0 mm  N0  ",
                     m + ".      Moyennes Ect 0.1 mm      0.2 mm      0.3 mm    ",
                     m + ".      Moyennes Ect 0.4 mm      0.5 mm      0.6 mm    ",
                     m + ".      Moyennes Ect 0.7 mm      0.8 mm      0.9 mm    ",
                     m + ".      Moyennes Ect 1.0 mm    2.0 mm      3 mm    ",
                 }));
        w.click(f.Impression);
        QCOMPARE(printer.defaults, 1);
        QCOMPARE(printer.pageCount(), 1);
        QVERIFY(printer.text().contains(QStringLiteral("Nombre de mesures = 5")));

        w.measureAll();
        w.click(f.Button14Trace);
        f.SpinEdit1->setValue(7);
        const QStringList lines = f.valuePageLines();
        QCOMPARE(lines[0], m + ".      Durée de comptage = 10000  ms");
        QCOMPARE(lines[1], m + ".      Nombre de mesures = 7");
        QCOMPARE(lines[2], m + ".      Moyennes Ect 0.0 mm  " + f.MeanEdits[0]->text() + "  " +
                               f.DeviationEdits[0]->text());
        QCOMPARE(lines[4], m + ".      Moyennes Ect 0.4 mm  " + f.MeanEdits[4]->text() + "  " +
                               f.DeviationEdits[4]->text() + "  0.5 mm  " + f.MeanEdits[5]->text() +
                               "  " + f.DeviationEdits[5]->text() + "  0.6 mm  " +
                               f.MeanEdits[6]->text() + "  " + f.DeviationEdits[6]->text());
        QCOMPARE(lines[6], m + ".      Moyennes Ect 1.0 mm  " + f.MeanEdits[10]->text() + "  " +
                               f.DeviationEdits[10]->text() + "2.0 mm  " + f.MeanEdits[11]->text() +
                               "  " + f.DeviationEdits[11]->text() + "  3 mm  " +
                               f.MeanEdits[12]->text() + "  " + f.DeviationEdits[12]->text());
        w.click(f.Impression);
        QCOMPARE(printer.pageCount(), 1);
        QVERIFY(printer.text().contains(f.MeanEdits[12]->text()));
        w.click(f.Button15);
        QCOMPARE(printer.dialogs, 1);
        QCOMPARE(printer.pageCount(), 1);
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestUnitAbsorption)
#include "tst_betaabsorptionwindow.moc"
