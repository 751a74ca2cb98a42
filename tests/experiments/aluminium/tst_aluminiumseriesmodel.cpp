// The aluminium series model without a window: what a run settles before counting (size
// limit, durations, announced time), the orders of three means, and whole runs of a class.
#include <QtTest>

#include <cmath>
#include <numeric>
#include <vector>

#include "experiments/aluminium/AluminiumSeriesModel.h"
#include "sim/FloatError.h"
#include "sim/UniformSource.h"

using namespace tavrel;
using Model = AluminiumSeriesModel;

Q_DECLARE_METATYPE(tavrel::Order)

namespace {

/** Moves on by a millisecond at every reading: every generator call gets a seed of its own. */
void tickingClock(int millisecond) {
    UniformSource::instance().setClock([ms = millisecond]() mutable {
        return TimeOfDay{9, 41, 7, ms++ % 1000};
    });
}

/** Records what a run reports, and checks that the reports come in a sound order. */
struct Recorder : AluminiumObserver {
    int starts = 0;
    std::vector<AluminiumPlan> plans;
    std::array<Real, kOrderCount> lastCount{};
    std::array<Real, kOrderCount> lastFraction{};
    int orderReports = 0;
    long long yields = 0;
    long long yieldsBeforePlan = 0;

    void onStart() override { ++starts; }
    void onPlan(const AluminiumPlan& plan) override {
        QCOMPARE(starts, 1);
        yieldsBeforePlan = yields;
        plans.push_back(plan);
    }
    void onOrder(Order order, Real count, Real fraction) override {
        const auto k = static_cast<std::size_t>(order);
        QCOMPARE(count, lastCount[k] + 1);  // one more student each time
        lastCount[k] = count;
        lastFraction[k] = fraction;
        ++orderReports;
    }
    void yield() override { ++yields; }
};

Real sumOf(const std::array<Real, kOrderCount>& a) {
    return std::accumulate(a.begin(), a.end(), 0.0L);
}

}  // namespace

class TestAluminiumSeriesModel : public QObject {
    Q_OBJECT

private slots:
    void init() { tickingClock(321); }
    void cleanup() { UniformSource::instance().setClock({}); }

    // Before the first count: D in minutes, the class after the size limit (from 1000002
    // counts on, Trunc(1000000 / n) students), T in its five units, and E.
    void plan_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("students");
        QTest::addColumn<int>("kept");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("estimate");
        QTest::addRow("defaults") << 5 << 10000 << 10 << 10 << 500.0 << 2.0095546;
        QTest::addRow("demonstration") << 100 << 1000000 << 800 << 800 << 8e7 << 8.2233213;
        QTest::addRow("limit passed") << 11 << 500 << 100000 << 90909 << 499999.5 << 152.83912;
        QTest::addRow("largest class") << 10 << 500 << 100000 << 100000 << 500000.0 << 157.21448;
        QTest::addRow("limit reached") << 6 << 500 << 166667 << 166666 << 499998.0 << 182.91939;
        QTest::addRow("one count below") << 101 << 500 << 9901 << 9901 << 500000.5 << 79.559725;
        QTest::addRow("smallest class") << 2 << 500 << 1 << 1 << 0.5 * 2 << 2.0005031;
    }
    void plan() {
        QFETCH(int, n);
        QFETCH(int, duration);
        QFETCH(int, students);
        QFETCH(int, kept);
        QFETCH(double, seconds);
        QFETCH(double, estimate);
        const AluminiumPlan p = Model::plan({n, duration, students});
        QCOMPARE(p.students, kept);
        QCOMPARE(p.total, n * kept);
        QCOMPARE(p.durationMinutes, Real(duration) / 60000);
        const PracticalDuration& t = p.practical;
        QCOMPARE(double(t.seconds), seconds);
        QCOMPARE(t.minutes, t.seconds / 60);
        QCOMPARE(t.hours, t.minutes / 60);
        QCOMPARE(t.days, t.hours / 24);
        QCOMPARE(t.years, t.days / 365);
        // E = 24·(0.002·n)^0.7·0.001·nS + 2, through its two powers of ten.
        const Real closed = 24 * std::pow(0.002L * n, 0.7L) * 0.001L * kept + 2;
        QVERIFY(std::fabs(p.estimatedSeconds - closed) < 1e-12L * closed);
        QVERIFY(std::fabs(double(p.estimatedSeconds) - estimate) < 1e-6 * estimate);
    }

    // The six strict orders in their sequence; two equal means give none.
    void orderOf_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("order");  // -1: none
        QTest::addRow("C < B < A") << 3.0 << 2.0 << 1.0 << int(Order::CBA);
        QTest::addRow("C < A < B") << 2.0 << 3.0 << 1.0 << int(Order::CAB);
        QTest::addRow("B < A < C") << 2.0 << 1.0 << 3.0 << int(Order::BAC);
        QTest::addRow("B < C < A") << 3.0 << 1.0 << 2.0 << int(Order::BCA);
        QTest::addRow("A < B < C") << 1.0 << 2.0 << 3.0 << int(Order::ABC);
        QTest::addRow("A < C < B") << 1.0 << 3.0 << 2.0 << int(Order::ACB);
        QTest::addRow("A = B") << 2.0 << 2.0 << 1.0 << -1;
        QTest::addRow("B = C") << 3.0 << 1.0 << 1.0 << -1;
        QTest::addRow("A = C") << 1.0 << 2.0 << 1.0 << -1;
        QTest::addRow("all equal") << 1.2 << 1.2 << 1.2 << -1;
        QTest::addRow("closest reals")
            << 181.2 << std::nextafter(181.2, 0.0) << 181.0 << int(Order::CBA);
    }
    void orderOf() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(int, order);
        const std::optional<Order> found = Model::orderOf(a, b, c);
        QCOMPARE(found ? int(*found) : -1, order);
    }

    // A run of the defaults: 1, 2, 3 mm with their means of the count law, one student's
    // mean the mean of their own n counts, the orders counted once per student (ties
    // nowhere), each report its count and count / nS, the means of means those of the
    // series means. The interface gets control after every count.
    void defaultRun() {
        Model model;
        Recorder recorder;
        const AluminiumInputs inputs{5, 10000, 10};
        const AluminiumResult result = model.run(inputs, recorder);

        QCOMPARE(recorder.plans.size(), std::size_t(1));
        QCOMPARE(recorder.yieldsBeforePlan, 0LL);
        QCOMPARE(model.gammaMean(), 180);
        for (int t = 1; t <= 3; ++t) QCOMPARE(model.betaMean(t), 1);
        QVERIFY(recorder.yields >= 3LL * 50);

        // The arrays hold the 3 mm counts: student s has counts 5s-4..5s.
        for (std::int32_t s = 1; s <= 10; ++s) {
            std::int64_t sum = 0;
            for (std::int32_t i = 5 * s - 4; i <= 5 * s; ++i) sum += model.counts().summed(i);
            QCOMPARE(model.seriesMean(3, s), Real(sum) / 5);
        }
        QCOMPARE(model.counts().size(), 50);

        std::array<Real, kOrderCount> expected{};
        int ties = 0;
        std::array<Real, 3> sums{};
        for (std::int32_t s = 1; s <= 10; ++s) {
            for (int t = 1; t <= 3; ++t) sums[t - 1] += model.seriesMean(t, s);
            const auto order = Model::orderOf(model.seriesMean(1, s), model.seriesMean(2, s),
                                              model.seriesMean(3, s));
            if (order)
                expected[static_cast<std::size_t>(*order)] += 1;
            else
                ++ties;
        }
        QCOMPARE(result.counts, expected);
        QCOMPARE(result.ties, ties);
        QCOMPARE(sumOf(result.counts), Real(10 - ties));
        QCOMPARE(recorder.orderReports, 10 - ties);
        QCOMPARE(recorder.lastCount, result.counts);
        for (int k = 0; k < kOrderCount; ++k)
            QCOMPARE(recorder.lastFraction[k], result.counts[k] / 10);
        for (int t = 0; t < 3; ++t) QCOMPARE(result.meanOfMeans[t], sums[t] / 10);
    }

    // The demonstration's long practical: beta 101 at 1 mm and 1 behind 2 and 3 mm over a
    // gamma background of 18000, so A is the largest mean for nearly every student and the
    // students split between C < B < A and B < C < A.
    void demonstrationRun() {
        Model model;
        Recorder recorder;
        const AluminiumResult result = model.run({100, 1000000, 800}, recorder);
        QCOMPARE(model.betaMean(1), 101);
        QCOMPARE(model.betaMean(2), 1);
        QCOMPARE(model.betaMean(3), 1);
        QCOMPARE(model.gammaMean(), 18000);
        const Real aLargest = result.counts[int(Order::CBA)] + result.counts[int(Order::BCA)];
        // A falls below B or C only 5 standard deviations down: a few students in 10⁶.
        QVERIFY2(aLargest >= 795, qPrintable(QString::number(double(aLargest))));
        for (Order o : {Order::CBA, Order::BCA})  // 400 ± 14 each
            QVERIFY(result.counts[int(o)] > 320 && result.counts[int(o)] < 480);
        // Means of 800 means of 100 counts: within 0.5 of 18101 and 18001 (10 errors).
        QVERIFY(std::fabs(result.meanOfMeans[0] - 18101) < 0.5L);
        QVERIFY(std::fabs(result.meanOfMeans[1] - 18001) < 0.5L);
        QVERIFY(std::fabs(result.meanOfMeans[2] - 18001) < 0.5L);
    }

    // With the defaults the three true means are equal: the six orders come out about as
    // often each, over a class drawn with the real clock, and a second run draws a class
    // of its own. Equal draws for the three thicknesses would make every student a tie.
    void equalRatesSpreadOverTheSixOrders() {
        UniformSource::instance().setClock({});
        Model model;
        Recorder recorder;
        const AluminiumResult first = model.run({5, 10000, 6000}, recorder);
        // About 3 % of the students have two equal sums of five counts near 181.
        QVERIFY2(first.ties < 400, qPrintable(QString::number(first.ties)));
        const Real perOrder = (6000 - first.ties) / 6.0L;  // ± 29 each
        for (int k = 0; k < kOrderCount; ++k)
            QVERIFY2(
                std::fabs(first.counts[k] - perOrder) < 160,
                qPrintable(QStringLiteral("order %1: %2").arg(k).arg(double(first.counts[k]))));
        std::vector<Real> firstMeans;
        for (std::int32_t s = 1; s <= 6000; ++s) firstMeans.push_back(model.seriesMean(1, s));

        Recorder again;
        const AluminiumResult second = model.run({5, 10000, 6000}, again);
        int same = 0;
        for (std::int32_t s = 1; s <= 6000; ++s)
            same += model.seriesMean(1, s) == firstMeans[s - 1];
        QVERIFY2(same < 300, qPrintable(QString::number(same)));  // about 60 by chance
        QVERIFY(second.counts != first.counts);
    }

    // A run put back from its series sums reports what the run reported and gives its
    // result and every series mean again, drawing nothing; sums that do not make one per
    // student of the plan are refused.
    void restoreFromSeriesSums() {
        tickingClock(123);
        Model model;
        Recorder counted;
        const AluminiumInputs inputs{7, 2000, 400};
        AluminiumResult result = model.run(inputs, counted);
        result.elapsedMs = 4321;
        std::array<std::vector<std::int32_t>, 3> sums;
        std::vector<Real> means;
        for (int t = 1; t <= 3; ++t)
            for (std::int32_t s = 1; s <= 400; ++s) {
                sums[t - 1].push_back(model.seriesSum(t, s));
                means.push_back(model.seriesMean(t, s));
            }

        Model restored;
        Recorder shown;
        const std::uint32_t seed = UniformSource::instance().seed();
        const AluminiumResult again = restored.restore(inputs, sums, 4321, shown);
        QCOMPARE(UniformSource::instance().seed(), seed);
        QCOMPARE(again.counts, result.counts);
        QCOMPARE(again.ties, result.ties);
        QCOMPARE(again.meanOfMeans, result.meanOfMeans);
        QCOMPARE(again.elapsedMs, 4321);
        QCOMPARE(shown.starts, 1);
        QCOMPARE(shown.plans.size(), std::size_t(1));
        QCOMPARE(shown.lastCount, counted.lastCount);
        QCOMPARE(shown.lastFraction, counted.lastFraction);
        QCOMPARE(restored.gammaMean(), model.gammaMean());
        for (int t = 1; t <= 3; ++t) {
            QCOMPARE(restored.betaMean(t), model.betaMean(t));
            for (std::int32_t s = 1; s <= 400; ++s)
                QCOMPARE(restored.seriesMean(t, s), means[(t - 1) * 400 + (s - 1)]);
        }

        sums[2].pop_back();
        try {
            restored.restore(inputs, sums, 0, shown);
            QFAIL("accepted");
        } catch (const FloatError& e) {
            QCOMPARE(e.kind(), FloatError::Kind::RangeCheck);
        }
    }

    // Inputs that no spin field lets through are refused before anything is drawn.
    void refusedInputs_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("students");
        QTest::addRow("no count") << 0 << 10;
        QTest::addRow("no student") << 5 << 0;
        QTest::addRow("more students than kept") << 1 << 500001;
    }
    void refusedInputs() {
        QFETCH(int, n);
        QFETCH(int, students);
        Model model;
        Recorder recorder;
        try {
            model.run({n, 10000, students}, recorder);
            QFAIL("accepted");
        } catch (const FloatError& e) {
            QCOMPARE(e.kind(), FloatError::Kind::RangeCheck);
        }
        QVERIFY(recorder.plans.empty());
        QCOMPARE(model.counts().size(), 0);
    }
};

QTEST_APPLESS_MAIN(TestAluminiumSeriesModel)
#include "tst_aluminiumseriesmodel.moc"
