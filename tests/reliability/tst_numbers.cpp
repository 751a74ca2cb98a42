// Numbers follow the interface language: under English a decimal point in every field, chart
// tick label and print, even on a system whose convention is a decimal comma; under French
// the system's own convention. The test runs under a French system locale (LC_ALL=fr_FR).

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/beta/UnitAbsorption.h"
#include "frame/Language.h"
#include "widgets/ChartPanel.h"

#include <qcustomplot.h>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using TestSupport::PdfPrinter;
using TestSupport::WindowFixture;

class NumbersTest : public QObject {
    Q_OBJECT

    StandaloneSettings settings_;

private slots:
    void initTestCase() {
        // Without a comma system the test would not tell the language from the system.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        installSharedSettings(&settings_);
    }
    void cleanupTestCase() { installSharedSettings(nullptr); }

    void separatorFollowsTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("separator");
        QTest::addRow("French: the system's comma") << "FR"
                                                    << ",";
        QTest::addRow("English: a point") << "EN"
                                          << ".";
    }
    void separatorFollowsTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, separator);
        const QString other = separator == QStringLiteral(",") ? "." : ",";
        TestSupport::PinnedTickClock clock(1'000'000, 1);
        WindowFixture w(QStringLiteral("TForm4"), {.size = QSize(1280, 900), .laidOut = true},
                        {.language = code});
        auto* window = qobject_cast<TForm4*>(w.get());
        window->findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(3);
        window->findChild<QSpinBox*>(QStringLiteral("SpinEdit2"))->setValue(500);
        QTest::mouseClick(window->Buttons.first(), Qt::LeftButton);

        // The mean under the first thickness, a fixed(…, 3) real ("164.000").
        const QString mean = window->MeanEdits.first()->text();
        QVERIFY2(mean.contains(separator) && !mean.contains(other), qPrintable(mean));

        // The thickness axis runs from 0 to 1 mm: its ticks have decimals.
        auto* chart = window->findChild<ChartPanel*>(QStringLiteral("Chart1"));
        chart->plot()->replot();
        const QStringList ticks = chart->plot()->xAxis->tickVectorLabels().toList();
        QVERIFY2(ticks.contains(QStringLiteral("0") + separator + QStringLiteral("2")),
                 qPrintable(ticks.join(' ')));

        // The printed page writes the window's fields as they are.
        PdfPrinter printer;
        QPushButton* print = window->Impression;
        print->show();
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY2(printer.text().contains(mean), qPrintable(printer.text()));
    }
};

TAVREL_TEST_MAIN(NumbersTest)
#include "tst_numbers.moc"
