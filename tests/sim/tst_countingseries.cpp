// The counting series: one or two generator arrays summed count by count, each count
// reported in order, and the statistics of the summed counts.
#include <QtTest>

#include <cmath>
#include <vector>

#include "sim/CountingSeries.h"
#include "sim/FloatError.h"
#include "sim/UniformSource.h"

using namespace tavrel;

namespace {

void pinClock(int millisecond) {
    UniformSource::instance().setClock([=] { return TimeOfDay{10, 20, 30, millisecond}; });
}

/**
 * A clock that moves on by a millisecond at every reading from `millisecond`: each generator
 * call of a series gets a seed of its own, reproducibly.
 */
void tickingClock(int millisecond) {
    UniformSource::instance().setClock([ms = millisecond]() mutable {
        return TimeOfDay{10, 20, 30, ms++ % 1000};
    });
}

/** Records what the series reports. */
struct Recorder : CountingObserver {
    std::vector<std::int32_t> counts;
    std::vector<Real> sums;
    int yields = 0;
    void onCount(std::int32_t i, std::int32_t count, Real runningSum) override {
        QCOMPARE(i, static_cast<std::int32_t>(counts.size()) + 1);
        counts.push_back(count);
        sums.push_back(runningSum);
    }
    void yield() override { ++yields; }
};

}  // namespace

class TestCountingSeries : public QObject {
    Q_OBJECT

private slots:
    void init() { pinClock(321); }
    void cleanup() { UniformSource::instance().setClock({}); }

    // Count i of the series is the sum of the arrays at i, reported in order with its running
    // sum; the interface gets control before the first count and after each one; the
    // statistics are those of the summed counts, their mean near the sum of the means.
    void summedAndReported_data() {
        QTest::addColumn<QList<int>>("means");
        QTest::addColumn<int>("n");
        QTest::addRow("beta and gamma") << QList<int>{3020, 180} << 10000;
        QTest::addRow("one source") << QList<int>{90} << 2000;
        QTest::addRow("large beta mean") << QList<int>{302000, 18000} << 10000;
        QTest::addRow("means of 1") << QList<int>{1, 1} << 5000;
    }
    void summedAndReported() {
        QFETCH(QList<int>, means);
        QFETCH(int, n);
        tickingClock(321);
        CountingSeries series;
        Recorder recorder;
        const SeriesStatistics s = means.size() == 1
                                       ? series.run({means[0]}, n, recorder)
                                       : series.run({means[0], means[1]}, n, recorder);
        QCOMPARE(series.size(), n);
        QCOMPARE(series.arrayCount(), int(means.size()));
        QCOMPARE(recorder.counts.size(), std::size_t(n));
        QCOMPARE(recorder.yields, n + 1);
        CountAccumulator expected;
        for (int i = 1; i <= n; ++i) {
            std::int32_t sum = series.array(0)[i];
            if (means.size() == 2) sum += series.array(1)[i];
            QCOMPARE(series.summed(i), sum);
            QCOMPARE(recorder.counts[i - 1], sum);
            expected.add(sum);
            QCOMPARE(recorder.sums[i - 1], expected.sum());
        }
        QCOMPARE(s.mean, expected.statistics().mean);
        QCOMPARE(s.deviation, expected.statistics().deviation);
        Real total = 0;
        for (int m : means) total += m;
        QVERIFY2(std::fabs(s.mean - total) < 6 * std::sqrt(total / n),
                 qPrintable(QString::number(double(s.mean))));
        QVERIFY(std::fabs(s.deviation - std::sqrt(total)) < 0.1L * std::sqrt(total) + 0.1L);
    }

    // The arrays of one series come from separate generator calls: with the real clock the
    // beta and gamma counts are not one draw repeated, also for equal means.
    void arraysDrawnIndependently() {
        UniformSource::instance().setClock({});
        CountingSeries series;
        series.generate({500, 500}, 1000);
        int equal = 0;
        for (int i = 1; i <= 1000; ++i) equal += series.array(0)[i] == series.array(1)[i];
        QVERIFY2(equal < 100, qPrintable(QString::number(equal)));  // about 18 by chance
    }

    // A series whose counts are all equal has the floored deviation 0.00001.
    void equalCountsFloorTheDeviation() {
        CountingSeries series;
        struct : CountingObserver {
            void yield() override {}
        } silent;
        for (int ms = 0; ms < 1000; ++ms) {
            pinClock(ms);
            series.generate({1, 1}, 2);
            if (series.summed(1) != series.summed(2)) continue;
            QCOMPARE(series.count(silent).deviation, 0.00001L);
            return;
        }
        QFAIL("no pinned second gave two equal counts");
    }

    void refused_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("mean");
        QTest::addColumn<int>("kind");
        QTest::addRow("n = 0") << 0 << 10 << int(FloatError::Kind::RangeCheck);
        QTest::addRow("n beyond the arrays") << 10001 << 10 << int(FloatError::Kind::RangeCheck);
        QTest::addRow("mean 0") << 5 << 0 << int(FloatError::Kind::DivisionByZero);
    }
    void refused() {
        QFETCH(int, n);
        QFETCH(int, mean);
        QFETCH(int, kind);
        CountingSeries series;
        try {
            series.generate({180, mean}, n);
            QFAIL("accepted");
        } catch (const FloatError& e) {
            QCOMPARE(int(e.kind()), kind);
        }
        QCOMPARE(series.size(), 0);
        QVERIFY_THROWS_EXCEPTION(FloatError, series.summed(1));
    }

    // Arrays built for a longer series hold exactly that many counts, and no more.
    void longerArrays() {
        tickingClock(321);
        CountingSeries series(1000002);
        QCOMPARE(series.lastPosition(), 1000002);
        QCOMPARE(series.array(1).size(), std::size_t(1000003));
        series.generate({1, 180}, 1000002);
        QVERIFY(series.summed(1000002) >= 1);
        QVERIFY_THROWS_EXCEPTION(FloatError, series.generate({1, 180}, 1000003));
        QVERIFY_THROWS_EXCEPTION(FloatError, CountingSeries(0));
    }
};

QTEST_APPLESS_MAIN(TestCountingSeries)
#include "tst_countingseries.moc"
