// The activity model without any window: the mean law, the counting loop and what it
// reports, the final statistics and the reference curves. The uniform source's clock is
// pinned so that every run of this test draws the same counts.

#include "experiments/activity/ActivityModel.h"
#include "sim/FloatError.h"
#include "sim/ProgramWide.h"
#include "sim/UniformSource.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

using tavrel::ActivityModel;
using tavrel::Real;

namespace {

void pinClock(int millisecond) {
    tavrel::UniformSource::instance().setClock([millisecond] {
        return tavrel::TimeOfDay{10, 15, 30, millisecond};
    });
}

/** Records what the counting loop reports, and checks the histogram at each redraw. */
class RecordingObserver : public tavrel::ActivityObserver {
public:
    explicit RecordingObserver(const ActivityModel& model) : model_(model) {}

    void onMeasurement(std::int32_t i, std::int32_t count, Real runningSum) override {
        measurements.push_back(i);
        runningTotal += count;
        sumsMatch = sumsMatch && runningSum == runningTotal && i == yields / 2 + 1;
    }
    void onRealTimeTrace(std::int32_t i) override {
        traces.push_back(i);
        // The redraw must see every measurement up to i in the histogram, and no other.
        const auto range = model_.range();
        std::int64_t inHistogram = 0;
        for (std::int32_t k = range->first; k < range->hi; ++k)
            inHistogram += model_.histogram()[k];
        histogramComplete =
            histogramComplete && inHistogram == i && model_.currentMeasurement() == i;
    }
    void yield() override { ++yields; }

    std::vector<std::int32_t> measurements;
    std::vector<std::int32_t> traces;
    int yields = 0;
    Real runningTotal = 0;
    bool sumsMatch = true;
    bool histogramComplete = true;

private:
    const ActivityModel& model_;
};

void runModel(ActivityModel& model, std::int32_t mean, std::int32_t n, bool realTime,
              tavrel::ActivityObserver& observer) {
    model.generate(mean, n);
    model.resetAccumulation();
    model.count(realTime, observer);
}

class NullObserver : public tavrel::ActivityObserver {
public:
    void onMeasurement(std::int32_t, std::int32_t, Real) override {}
    void onRealTimeTrace(std::int32_t) override {}
    void yield() override {}
};

}  // namespace

class TestActivityModel : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tavrel::UniformSource::instance().setClock({}); }

    void meanLaw_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("mean");
        QTest::addRow("50 ms at 12 cm, the smallest mean") << 50 << 4 << 1;
        QTest::addRow("250 ms at 3 cm") << 250 << 0 << 80;
        QTest::addRow("50 ms at 8.5 cm") << 50 << 3 << 2;
        QTest::addRow("100 s at 3 cm, the largest mean") << 100000 << 0 << 32000;
        QTest::addRow("50 ms at 6 cm") << 50 << 2 << 4;
        QTest::addRow("75 ms at 12 cm: 1.5 to even") << 75 << 4 << 2;
        QTest::addRow("125 ms at 12 cm: 2.5 to even") << 125 << 4 << 2;
        QTest::addRow("175 ms at 12 cm: 3.5 to even") << 175 << 4 << 4;
        QTest::addRow("1000 ms at 4.25 cm") << 1000 << 1 << 160;
    }
    void meanLaw() {
        QFETCH(int, duration);
        QFETCH(int, distance);
        QFETCH(int, mean);
        QCOMPARE(ActivityModel::meanFor(duration, distance), mean);
    }

    // Every count lies inside the generator's acceptance window, the histogram holds each
    // measurement once and its range brackets the counts; the statistics are those of the
    // counts drawn, and the Poisson curve is that of the measured mean and N.
    void runOfCounts_data() {
        QTest::addColumn<int>("mean");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("windowLo");
        QTest::addColumn<int>("windowHi");
        QTest::addRow("mean 1") << 1 << 10000 << 0 << 10;
        QTest::addRow("mean 2") << 2 << 400 << 0 << 15;
        QTest::addRow("mean 80") << 80 << 10000 << 35 << 143;
        QTest::addRow("mean 32000") << 32000 << 60000 << 31106 << 33252;
    }
    void runOfCounts() {
        QFETCH(int, mean);
        QFETCH(int, n);
        QFETCH(int, windowLo);
        QFETCH(int, windowHi);
        pinClock(123);
        ActivityModel model;
        NullObserver observer;
        runModel(model, mean, n, false, observer);

        const auto& counts = model.counts();
        QCOMPARE(counts[0], 0);
        const auto [minIt, maxIt] = std::minmax_element(counts.begin() + 1, counts.begin() + 1 + n);
        QVERIFY2(*minIt >= windowLo && *maxIt <= windowHi,
                 qPrintable(QStringLiteral("counts %1..%2").arg(*minIt).arg(*maxIt)));
        QCOMPARE(model.currentMeasurement(), n);

        const auto range = model.range();
        QVERIFY(range.has_value());
        QCOMPARE(range->first, *minIt);
        QCOMPARE(range->lo, std::max(*minIt - 1, 0));
        QCOMPARE(range->hi, *maxIt + 1);
        std::int64_t inHistogram = 0;
        for (std::int32_t k = range->lo; k <= range->hi; ++k) inHistogram += model.histogram()[k];
        QCOMPARE(inHistogram, static_cast<std::int64_t>(n));

        const std::int64_t total =
            std::accumulate(counts.begin() + 1, counts.begin() + 1 + n, std::int64_t{0});
        long double squares = 0;
        for (int i = 1; i <= n; ++i)
            squares += static_cast<long double>(std::int64_t{counts[i]} * counts[i]);
        const auto stats = model.statistics();
        const Real xbar = static_cast<Real>(total) / n;
        QCOMPARE(static_cast<std::int64_t>(stats.total), total);
        QVERIFY(std::fabs(stats.mean - xbar) <= 1e-15L * xbar);
        QVERIFY(std::fabs(stats.deviation - std::sqrt(squares / n - xbar * xbar)) <=
                1e-6L * stats.deviation);
        QVERIFY(std::fabs(stats.theoreticalDeviation - std::sqrt(xbar)) <=
                1e-15L * std::sqrt(xbar));
        // A correct generator cannot miss its mean by 6 standard errors.
        QVERIFY(std::fabs(xbar - mean) < 6 * std::sqrt(static_cast<Real>(mean) / n));

        // The curve covers the drawn classes lo..hi, with the values of the whole curve.
        model.computePoissonCurve(*range);
        const auto& poisson = model.poissonCurve();
        QCOMPARE(static_cast<int>(poisson.size()), range->hi - range->lo + 1);
        const std::vector<Real> whole = tavrel::poissonReference(stats.mean, n);
        QVERIFY(std::equal(poisson.begin(), poisson.end(), whole.begin() + range->lo));
        const Real atFirst = poisson[static_cast<std::size_t>(range->first - range->lo)];
        const Real expectedAtFirst =
            n * std::exp(range->first * std::log(xbar) - xbar - std::lgamma(range->first + 1.0L));
        QVERIFY2(std::fabs(atFirst - expectedAtFirst) <= 1e-3L * expectedAtFirst + 1e-12L,
                 qPrintable(
                     QStringLiteral("%1 vs %2").arg(double(atFirst)).arg(double(expectedAtFirst))));
        // The drawn classes hold all but a sliver of the law's weight.
        const Real curveTotal = std::accumulate(poisson.begin(), poisson.end(), Real{0});
        QVERIFY(std::fabs(curveTotal - n) < 1e-3L * n);
    }

    // The loop reports the running fields only in real-time runs, asks for a redraw from
    // the 6th measurement on, and hands control back after every measurement.
    void observerCalls_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<int>("measurements");
        QTest::addColumn<QList<int>>("traces");
        QTest::addColumn<int>("yields");
        QTest::addRow("N = 400 without trace") << 400 << false << 0 << QList<int>{} << 400;
        QTest::addRow("N = 5 real time: no redraw") << 5 << true << 5 << QList<int>{} << 10;
        QTest::addRow("N = 6 real time: one redraw") << 6 << true << 6 << QList<int>{6} << 12;
        QTest::addRow("N = 8 real time") << 8 << true << 8 << QList<int>{6, 7, 8} << 16;
    }
    void observerCalls() {
        QFETCH(int, n);
        QFETCH(bool, realTime);
        QFETCH(int, measurements);
        QFETCH(QList<int>, traces);
        QFETCH(int, yields);
        pinClock(7);
        ActivityModel model;
        RecordingObserver observer(model);
        runModel(model, 2, n, realTime, observer);
        QCOMPARE(static_cast<int>(observer.measurements.size()), measurements);
        QCOMPARE(QList<int>(observer.traces.begin(), observer.traces.end()), traces);
        QCOMPARE(observer.yields, yields);
        QVERIFY(observer.sumsMatch);
        QVERIFY(observer.histogramComplete);
    }

    // Two zero counts (mean 1, N = 2: about one run in seven) give x̄ = 0: the Poisson curve
    // is N at 0 and 0 elsewhere, the Gauss curve uses the floored deviation; nothing fails.
    void seriesOfZeros() {
        ActivityModel model;
        NullObserver observer;
        int millisecond = 0;
        for (; millisecond < 1000; ++millisecond) {
            pinClock(millisecond);
            runModel(model, 1, 2, false, observer);
            if (model.counts()[1] == 0 && model.counts()[2] == 0) break;
        }
        QVERIFY2(millisecond < 1000, "no clock value gave two zero counts");

        const auto stats = model.statistics();
        QCOMPARE(stats.mean, Real{0});
        QCOMPARE(stats.deviation, tavrel::kMinimumDeviation);
        QCOMPARE(stats.theoreticalDeviation, Real{0});
        const auto range = model.range();
        QCOMPARE(range->first, 0);
        QCOMPARE(range->lo, 0);
        QCOMPARE(range->hi, 1);

        model.computePoissonCurve(*range);
        const auto& poisson = model.poissonCurve();
        QCOMPARE(poisson, (std::vector<Real>{2, 0}));

        const auto gauss = model.gaussCurve(*range, 2);
        QCOMPARE(static_cast<int>(gauss.size()), 2);
        QVERIFY(std::isfinite(gauss[0]));
        QVERIFY(std::fabs(gauss[0] - 2 / (std::sqrt(6.28318L) * 0.00001L)) < 1e-6L * gauss[0]);
        QCOMPARE(gauss[1], Real{0});
    }

    // Element j of the Gauss curve is the class lo + j, scaled by the N′ given, not by N.
    void gaussCurveOverRange() {
        pinClock(42);
        ActivityModel model;
        NullObserver observer;
        runModel(model, 80, 1000, false, observer);
        const auto range = *model.range();
        const auto stats = model.statistics();
        const auto gauss = model.gaussCurve(range, 500);
        QCOMPARE(static_cast<int>(gauss.size()), range.hi - range.lo + 1);
        for (std::int32_t k : {range.lo, 80, range.hi}) {
            const Real z = (k - stats.mean) / stats.deviation;
            const Real expected =
                std::exp(-z * z / 2) / (std::sqrt(6.28318L) * stats.deviation) * 500;
            QVERIFY(std::fabs(gauss[static_cast<std::size_t>(k - range.lo)] - expected) <=
                    1e-12L * expected + 1e-300L);
        }
    }

    // A run put back from its counts is the run that was counted: the same counts, histogram
    // and statistics to the last bit; counts no run can give change nothing.
    void restoreOfACountedRun_data() {
        QTest::addColumn<std::vector<std::int32_t>>("counts");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("as counted") << std::vector<std::int32_t>{} << true;
        QTest::addRow("none") << std::vector<std::int32_t>{-1} << false;
        QTest::addRow("a negative count") << std::vector<std::int32_t>{3, -1, 4} << false;
        QTest::addRow("beyond the classes") << std::vector<std::int32_t>{3, 60001} << false;
        QTest::addRow("more than the array holds")
            << std::vector<std::int32_t>(ActivityModel::kCountsLastPosition + 1, 2) << false;
    }
    void restoreOfACountedRun() {
        QFETCH(std::vector<std::int32_t>, counts);
        QFETCH(bool, accepted);
        pinClock(11);
        NullObserver observer;
        ActivityModel counted;
        runModel(counted, 80, 3000, false, observer);
        std::vector<std::int32_t> drawn(counted.counts().begin() + 1,
                                        counted.counts().begin() + 3001);
        if (accepted) counts = drawn;
        if (counts == std::vector<std::int32_t>{-1}) counts.clear();

        ActivityModel restored;
        pinClock(12);
        runModel(restored, 7, 40, false, observer);  // what it held before
        const std::vector<std::int32_t> before = restored.counts();
        bool thrown = false;
        try {
            restored.restore(counts);
        } catch (const tavrel::FloatError& e) {
            thrown = e.kind() == tavrel::FloatError::Kind::RangeCheck;
        }
        QCOMPARE(thrown, !accepted);
        if (!accepted) {
            QVERIFY(restored.counts() == before);
            QCOMPARE(restored.measurementCount(), 40);
            return;
        }
        QVERIFY(restored.counts() == counted.counts());
        QCOMPARE(restored.measurementCount(), 3000);
        QCOMPARE(restored.currentMeasurement(), 3000);
        const auto s = restored.statistics(), e = counted.statistics();
        QVERIFY(s.mean == e.mean && s.deviation == e.deviation &&
                s.theoreticalDeviation == e.theoreticalDeviation && s.total == e.total);
        QCOMPARE(restored.range()->first, counted.range()->first);
        QCOMPARE(restored.range()->hi, counted.range()->hi);
        for (std::int32_t k = 0; k < tavrel::kClassCount; ++k)
            QCOMPARE(restored.histogram()[k], counted.histogram()[k]);
    }

    // One model for the whole program: every call gives the same object, which keeps the
    // last run; the tests' reset gives a fresh model at the same address, so references
    // that windows hold stay valid.
    void programWideInstance() {
        using Wide = tavrel::ProgramWide<ActivityModel>;
        pinClock(7);
        NullObserver observer;
        runModel(Wide::instance(), 80, 500, false, observer);
        ActivityModel& held = Wide::instance();
        QCOMPARE(held.currentMeasurement(), 500);
        QCOMPARE(held.measurementCount(), 500);
        QVERIFY(held.range().has_value());

        Wide::resetForTests();
        QCOMPARE(&Wide::instance(), &held);
        QCOMPARE(held.currentMeasurement(), 0);
        QCOMPARE(held.measurementCount(), 0);
        QVERIFY(!held.range().has_value());
        QCOMPARE(held.counts().size(), ActivityModel().counts().size());
        QVERIFY(std::all_of(held.counts().begin(), held.counts().end(),
                            [](std::int32_t c) { return c == 0; }));
    }
};

QTEST_APPLESS_MAIN(TestActivityModel)
#include "tst_activitymodel.moc"
