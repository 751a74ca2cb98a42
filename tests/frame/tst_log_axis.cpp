// The population window's semi-logarithmic chart, read as a student reads it: at every grid
// size its count axis shows distinct round values (1, 2, 5 × 10ⁿ, or an even step where the
// counts span less than a decade), never the same label twice.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "widgets/ChartPanel.h"
#include "widgets/RadioGroup.h"
#include "widgets/ReadableLogTicker.h"
#include "widgets/SpinEdit.h"

#include <qcustomplot.h>

#include <QtTest>

#include <cmath>

using namespace TestSupport;

namespace {

/** Whether `value` is 1, 2 or 5 × 10ⁿ. */
bool isOneTwoFive(double value) {
    const double mantissa = value / std::pow(10.0, std::floor(std::log10(value) + 1e-12));
    for (const double m : {1.0, 2.0, 5.0})
        if (std::abs(mantissa - m) < 1e-9) return true;
    return false;
}

/** What is wrong with the ticks a range shows; empty when they read well. */
QString tickProblems(const QCPRange& range, const QLocale& locale, QCPAxisTicker* ticker = nullptr,
                     QChar format = QLatin1Char('g'), int precision = 6) {
    ReadableLogTicker readable;
    if (!ticker) ticker = &readable;
    QVector<double> ticks;
    QVector<double> minor;
    QVector<QString> labels;
    ticker->generate(range, locale, format, precision, ticks, &minor, &labels);
    const QString shown = QStringList(labels.begin(), labels.end()).join(QStringLiteral(", "));
    if (ticks.size() < 2) return QStringLiteral("fewer than two ticks: ") + shown;
    if (ticks.size() > 10) return QStringLiteral("crowded: ") + shown;
    if (QSet<QString>(labels.begin(), labels.end()).size() != labels.size())
        return QStringLiteral("labels alike: ") + shown;
    bool oneTwoFive = true;
    for (double t : ticks) {
        if (t < range.lower * (1 - 1e-9) || t > range.upper * (1 + 1e-9))
            return QStringLiteral("a tick out of range: ") + shown;
        oneTwoFive = oneTwoFive && isOneTwoFive(t);
    }
    // Else an even, round step.
    const double step = ticks[1] - ticks[0];
    for (int i = 2; i < ticks.size() && !oneTwoFive; ++i)
        if (std::abs(ticks[i] - ticks[i - 1] - step) > 1e-9 * step)
            return QStringLiteral("uneven: ") + shown;
    if (!oneTwoFive && !isOneTwoFive(step)) return QStringLiteral("a step not round: ") + shown;
    return {};
}

}  // namespace

class TestLogAxis : public QObject {
    Q_OBJECT

private slots:
    void init() { session_.reset(); }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // Ranges a count axis meets: many decades, a few, one, less than one (the start of a run
    // on a large grid), a narrow band near a power of ten, and small counts.
    void ticksReadAtAnyRange_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addRow("eight decades") << 0.5 << 2e7;
        QTest::addRow("four decades") << 0.9 << 10300.0;
        QTest::addRow("one decade") << 95.0 << 1040.0;
        QTest::addRow("a factor of three") << 330.0 << 1020.0;
        QTest::addRow("a few hundred of 400") << 290.0 << 410.0;
        QTest::addRow("near a thousand") << 980.0 << 1003.0;
        QTest::addRow("small counts") << 0.8 << 3.2;
    }
    void ticksReadAtAnyRange() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        for (const QLocale& locale : {QLocale(QLocale::French), QLocale::c()}) {
            const QString problems = tickProblems(QCPRange(lower, upper), locale);
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        }
    }

    // The window itself: a semi-log run at every grid size, its count axis as drawn.
    void populationAxisReadsAtEveryGridSize() {
        // The grid steps at a watchable pace on the tick clock: a stepping clock here.
        PinnedTickClock ticks(0, 1000);
        WindowFixture w(QStringLiteral("TForm8"), {.laidOut = true});
        auto* grid = w.child<SpinEdit>("SpinEdit3");
        w.child<RadioGroup>("RadioGroup1")->setItemIndex(1);
        QCPAxis* counts = w.child<ChartPanel>("Chart2")->plot()->yAxis;
        QStringList wrong;
        for (int size = grid->minimum(); size <= grid->maximum(); ++size) {
            grid->setValue(size);
            w.click("Button1");
            QCOMPARE(counts->scaleType(), QCPAxis::stLogarithmic);
            // The axis' own ticker, as it draws its labels.
            const QString problems = tickProblems(
                counts->range(), counts->parentPlot()->locale(), counts->ticker().data(),
                counts->numberFormat().at(0), counts->numberPrecision());
            if (!problems.isEmpty())
                wrong << QStringLiteral("%1×%1 (%2 to %3): %4")
                             .arg(size)
                             .arg(counts->range().lower)
                             .arg(counts->range().upper)
                             .arg(problems);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestLogAxis)
#include "tst_log_axis.moc"
