// The population model without any window: what a run reports and in which order, the
// draws it makes (one per present nucleus and step), the binomial law of the decays and
// the re-seeding of every run. The uniform source's clock is pinned unless a test needs
// the real one.

#include "experiments/population/PopulationModel.h"
#include "sim/FloatError.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using tavrel::PopulationInputs;
using tavrel::PopulationModel;

namespace {

void pinClock(int millisecond, int second = 30) {
    tavrel::UniformSource::instance().setClock([millisecond, second] {
        return tavrel::TimeOfDay{10, 15, second, millisecond};
    });
}

using Position = std::pair<int, int>;

/** Everything a run reports, and whether the reports came in their order. */
class Recorder : public tavrel::PopulationObserver {
public:
    void onStart(std::int32_t n0, double p) override {
        inOrder = inOrder && phase == Phase::None;
        phase = Phase::Present;
        this->n0 = n0;
        this->p = p;
    }
    void onPresent(std::int32_t a, std::int32_t b) override {
        inOrder = inOrder && phase == Phase::Present;
        present.emplace_back(a, b);
    }
    void onInitialPoint(std::int32_t t, std::int32_t n) override {
        inOrder = inOrder && phase == Phase::Present;
        phase = Phase::Steps;
        curve.emplace_back(t, n);
        decays.emplace_back();
    }
    void onDecay(std::int32_t a, std::int32_t b) override {
        inOrder = inOrder && phase == Phase::Steps;
        decays.back().emplace_back(a, b);
    }
    void onStepEnd(std::int32_t t, std::int32_t n) override {
        inOrder = inOrder && phase == Phase::Steps;
        curve.emplace_back(t, n);
        decays.emplace_back();
    }
    void onElapsed(std::int64_t ms) override {
        inOrder = inOrder && phase == Phase::Steps;
        phase = Phase::Done;
        elapsed = ms;
        decays.pop_back();  // nothing follows the last step
    }

    enum class Phase { None, Present, Steps, Done } phase = Phase::None;
    bool inOrder = true;
    int n0 = -1;
    double p = -1;
    std::vector<Position> present;
    std::vector<std::pair<int, int>> curve;     ///< (t, N), t = 0..D
    std::vector<std::vector<Position>> decays;  ///< decays[t - 1]: those of step t
    std::int64_t elapsed = -1;
};

std::vector<Position> sweepOrder(int n) {
    std::vector<Position> all;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) all.emplace_back(a, b);
    return all;
}

Recorder runOnce(int n, int k, int d) {
    PopulationModel model;
    Recorder recorder;
    model.run(PopulationInputs{n, k, d}, recorder);
    return recorder;
}

}  // namespace

class TestPopulationModel : public QObject {
    Q_OBJECT

private slots:
    void init() { pinClock(456); }
    void cleanup() {
        tavrel::UniformSource::instance().setClock({});
        tavrel::TickClock::setSource({});
    }

    void probabilityPerStep_data() {
        QTest::addColumn<int>("perMille");
        QTest::addColumn<double>("p");
        QTest::addRow("smallest") << 1 << 0.001;
        QTest::addRow("design value") << 23 << 0.023;
        QTest::addRow("one half") << 500 << 0.5;
        QTest::addRow("certain decay") << 1000 << 1.0;
    }
    void probabilityPerStep() {
        QFETCH(int, perMille);
        QFETCH(double, p);
        QCOMPARE(PopulationModel::probabilityFor(perMille), p);  // exactly the double
    }

    // p = 1: every nucleus decays in step 1, reported in sweep order; the curve reads N0 at
    // t = 0 and 0 at every later step, all D steps made.
    void certainDecayEmptiesTheGridInStepOne_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("d");
        QTest::addRow("n = 10, D = 1000") << 10 << 1000;
        QTest::addRow("n = 100, D = 10") << 100 << 10;
    }
    void certainDecayEmptiesTheGridInStepOne() {
        QFETCH(int, n);
        QFETCH(int, d);
        const Recorder r = runOnce(n, 1000, d);
        QVERIFY(r.inOrder && r.phase == Recorder::Phase::Done);
        QCOMPARE(r.n0, n * n);
        QCOMPARE(r.p, 1.0);
        QCOMPARE(r.present, sweepOrder(n));
        QCOMPARE(static_cast<int>(r.curve.size()), d + 1);
        QCOMPARE(r.curve.front(), std::make_pair(0, n * n));
        for (int t = 1; t <= d; ++t) QCOMPARE(r.curve[t], std::make_pair(t, 0));
        QCOMPARE(static_cast<int>(r.decays.size()), d);
        QCOMPARE(r.decays[0], sweepOrder(n));
        for (int t = 2; t <= d; ++t) QVERIFY(r.decays[t - 1].empty());
    }

    // For any run: each step's decays come in sweep order, among the nuclei still present,
    // and N falls by exactly their number; a decayed nucleus never comes back, and the grid
    // left at the end holds the survivors. Runs whose N reaches 0 early still make all D
    // steps. The elapsed time is that of the steps, read from the tick counter.
    void reportsOfARun_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("d");
        QTest::addRow("design run 40, 23, 100") << 40 << 23 << 100;
        QTest::addRow("smallest 10, 1, 10") << 10 << 1 << 10;
        QTest::addRow("largest grid, short") << 100 << 50 << 10;
        QTest::addRow("empties early, 1000 steps") << 10 << 500 << 1000;
    }
    void reportsOfARun() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(int, d);
        std::int64_t ticks = 70'000;
        tavrel::TickClock::setSource([&ticks] { return ticks += 9; });
        PopulationModel model;
        Recorder r;
        model.run(PopulationInputs{n, k, d}, r);
        QVERIFY(r.inOrder && r.phase == Recorder::Phase::Done);
        QCOMPARE(r.elapsed, 9);  // two readings: before the first step and after the last
        QCOMPARE(r.present, sweepOrder(n));
        QCOMPARE(static_cast<int>(r.curve.size()), d + 1);

        std::vector<std::vector<int>> alive(n + 1, std::vector<int>(n + 1, 1));
        int left = n * n;
        QCOMPARE(r.curve[0], std::make_pair(0, left));
        for (int t = 1; t <= d; ++t) {
            const auto& step = r.decays[t - 1];
            for (std::size_t i = 0; i < step.size(); ++i) {
                const auto [a, b] = step[i];
                QVERIFY(a >= 1 && a <= n && b >= 1 && b <= n);
                QVERIFY2(alive[a][b], "a nucleus decayed twice");
                if (i > 0) QVERIFY(step[i - 1] < step[i]);
                alive[a][b] = 0;
            }
            left -= static_cast<int>(step.size());
            QCOMPARE(r.curve[t], std::make_pair(t, left));
        }
        QCOMPARE(model.present(), left);
        QCOMPARE(model.step(), d);
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) QCOMPARE(model.flag(a, b), alive[a][b]);
        QCOMPARE(model.flag(0, 1), 0);
        QCOMPARE(model.flag(n + 1, n), 0);
    }

    // The draws are those of the shared uniform source from the seed of the run's clock:
    // one per present nucleus and step, none for a decayed one, decaying when r < p. The
    // source is left where the run's last draw put it.
    void drawsFollowTheSharedSource() {
        const int n = 30, k = 230, d = 12;
        const Recorder r = runOnce(n, k, d);
        const std::uint32_t after = tavrel::UniformSource::instance().seed();

        tavrel::UniformSource& source = tavrel::UniformSource::instance();
        source.setSeed(tavrel::seedFromTimeOfDay({10, 15, 30, 456}));
        const double p = PopulationModel::probabilityFor(k);
        std::vector<std::vector<int>> alive(n + 1, std::vector<int>(n + 1, 1));
        for (int t = 1; t <= d; ++t) {
            std::vector<Position> expected;
            for (int a = 1; a <= n; ++a)
                for (int b = 1; b <= n; ++b) {
                    if (!alive[a][b]) continue;
                    if (static_cast<double>(source.next()) < p) {
                        alive[a][b] = 0;
                        expected.emplace_back(a, b);
                    }
                }
            QCOMPARE(r.decays[t - 1], expected);
        }
        QCOMPARE(source.seed(), after);
    }

    // A nucleus decays when its draw is below p, not when it equals p. At 500 per mille p is
    // exactly 1/2, the draw of the state 2³¹; from the seed of 14:21:51.158 the 46th draw of
    // the run lands on that state, the first step's draw of the nucleus at (5, 6).
    void aDrawEqualToPDoesNotDecay() {
        const tavrel::TimeOfDay seedTime{14, 21, 51, 158};
        std::uint32_t state = tavrel::seedFromTimeOfDay(seedTime);
        for (int i = 0; i < 46; ++i) state = tavrel::UniformSource::step(state);
        QCOMPARE(state, 0x80000000u);
        QCOMPARE(PopulationModel::probabilityFor(500), 0.5);

        tavrel::UniformSource::instance().setClock([seedTime] { return seedTime; });
        const Recorder r = runOnce(10, 500, 10);
        const std::vector<Position>& firstStep = r.decays[0];
        QVERIFY(std::find(firstStep.begin(), firstStep.end(), Position(5, 6)) == firstStep.end());
        // Its neighbours in the sweep drew values of their own, a few of them below 1/2.
        QVERIFY(!firstStep.empty());
    }

    // The decays of a step are binomial: N(t−1) trials of probability p. Over many runs the
    // mean number of decays in step 1 is N0 × p within four standard errors, and its spread
    // is that of the binomial law; over all steps the decays per trial are p.
    void decaysAreBinomial_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addRow("design values") << 40 << 23;
        QTest::addRow("rare decays") << 10 << 1;
        QTest::addRow("frequent decays") << 20 << 600;
    }
    void decaysAreBinomial() {
        QFETCH(int, n);
        QFETCH(int, k);
        constexpr int kRuns = 400;
        const int d = 10;
        const double p = PopulationModel::probabilityFor(k);
        const double n0 = n * n;
        double sum = 0, squares = 0, decays = 0, trials = 0;
        for (int run = 0; run < kRuns; ++run) {
            pinClock(run % 1000, 10 + run / 1000);
            const Recorder r = runOnce(n, k, d);
            const double first = static_cast<double>(r.decays[0].size());
            sum += first;
            squares += first * first;
            for (int t = 1; t <= d; ++t) {
                trials += r.curve[t - 1].second;
                decays += static_cast<double>(r.decays[t - 1].size());
            }
        }
        const double mean = sum / kRuns;
        const double variance = squares / kRuns - mean * mean;
        const double expectedVariance = n0 * p * (1 - p);
        QVERIFY2(std::fabs(mean - n0 * p) < 4 * std::sqrt(expectedVariance / kRuns),
                 qPrintable(QStringLiteral("mean %1, expected %2").arg(mean).arg(n0 * p)));
        // The sample variance's own standard error, from the binomial fourth central moment.
        const double fourth = expectedVariance * (1 + 3 * (n0 - 2) * p * (1 - p));
        const double varianceError =
            std::sqrt((fourth - expectedVariance * expectedVariance) / kRuns);
        QVERIFY2(
            std::fabs(variance - expectedVariance) < 5 * varianceError,
            qPrintable(
                QStringLiteral("variance %1, expected %2").arg(variance).arg(expectedVariance)));
        QVERIFY(std::fabs(decays / trials - p) < 4 * std::sqrt(p * (1 - p) / trials));
    }

    // Every run re-seeds from the clock: two runs in a row with the real clock differ, and
    // so do runs of two pinned milliseconds; one pinned millisecond replays its run.
    void everyRunIsReseeded() {
        tavrel::UniformSource::instance().setClock({});
        const Recorder first = runOnce(40, 23, 100);
        const Recorder second = runOnce(40, 23, 100);
        QVERIFY(first.decays != second.decays);

        pinClock(100);
        const Recorder a = runOnce(40, 23, 20);
        pinClock(101);
        const Recorder b = runOnce(40, 23, 20);
        pinClock(100);
        const Recorder again = runOnce(40, 23, 20);
        QVERIFY(a.decays != b.decays);
        QVERIFY(a.decays == again.decays);
        QVERIFY(a.curve == again.curve);
    }

    // A model keeps the grid of its last run; the next run starts from a full grid.
    void nextRunStartsFromAFullGrid() {
        PopulationModel model;
        Recorder emptied;
        model.run(PopulationInputs{12, 1000, 10}, emptied);
        QCOMPARE(model.present(), 0);
        QCOMPARE(model.flag(5, 5), 0);
        Recorder next;
        model.run(PopulationInputs{10, 1, 10}, next);
        QCOMPARE(next.curve.front(), std::make_pair(0, 100));
        QCOMPARE(model.flag(11, 11), 0);  // outside the new grid
        QVERIFY(model.present() >= 90);
    }

    // The grid a run left, put back from the places of its decays: the same flags, the
    // same nuclei left and step, no draw. A place outside the grid, a nucleus decaying
    // twice or arrays of unequal lengths are refused.
    void restoreFromTheDecays() {
        pinClock(77);
        PopulationModel model;
        Recorder recorder;
        model.run(PopulationInputs{25, 40, 30}, recorder);
        std::vector<std::int32_t> a, b;
        for (const auto& step : recorder.decays)
            for (const auto& [column, row] : step) {
                a.push_back(column);
                b.push_back(row);
            }

        PopulationModel restored;
        const std::uint32_t seed = tavrel::UniformSource::instance().seed();
        restored.restore(25, 30, a, b);
        QCOMPARE(tavrel::UniformSource::instance().seed(), seed);
        QCOMPARE(restored.present(), model.present());
        QCOMPARE(restored.step(), 30);
        for (int i = 0; i <= 26; ++i)
            for (int j = 0; j <= 26; ++j) QCOMPARE(restored.flag(i, j), model.flag(i, j));

        const auto refused = [&restored](std::vector<std::int32_t> x, std::vector<std::int32_t> y) {
            try {
                restored.restore(25, 30, x, y);
            } catch (const tavrel::FloatError& e) {
                return e.kind() == tavrel::FloatError::Kind::RangeCheck;
            }
            return false;
        };
        QVERIFY(refused({26}, {1}));
        QVERIFY(refused({1}, {0}));
        QVERIFY(refused({3, 3}, {4, 4}));
        QVERIFY(refused({3}, {}));
    }
};

QTEST_APPLESS_MAIN(TestPopulationModel)
#include "tst_populationmodel.moc"
