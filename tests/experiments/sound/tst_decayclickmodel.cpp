// The decay click run without any window: the activity law, the exponential intervals,
// the active wait on the tick counter, and the run's batches, clicks and end. The tick
// counter is a fake that moves on by 1 ms at each reading, so a run of a minute of decay
// time takes a few milliseconds, and the uniform source's clock is pinned.

#include "experiments/sound/DecayClickModel.h"
#include "sim/FloatError.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

using tavrel::DecayClickModel;
using tavrel::Real;

namespace {

constexpr tavrel::TimeOfDay pinnedTime(int millisecond) { return {10, 15, 30, millisecond}; }

void pinSeedClock(int millisecond) {
    tavrel::UniformSource::instance().setClock([millisecond] { return pinnedTime(millisecond); });
}

/** The tick counter of a test: each reading moves it on by `step` ms, then returns it. */
class SteppingTicks {
public:
    explicit SteppingTicks(std::int64_t step = 1) : step_(step) {
        tavrel::TickClock::setSource([this] {
            ++readings;
            now += step_;
            return now;
        });
    }
    ~SteppingTicks() { tavrel::TickClock::setSource({}); }
    SteppingTicks(const SteppingTicks&) = delete;
    SteppingTicks& operator=(const SteppingTicks&) = delete;

    std::int64_t now = 5'000'000;
    std::int64_t readings = 0;

private:
    std::int64_t step_;
};

/** What a run reported, batch by batch; clicks count through the same object. */
class Recorder : public tavrel::DecayClickObserver, public tavrel::DecayClick {
public:
    struct Batch {
        std::int64_t total = 0;
        std::int32_t activity = 0;
        std::int32_t n = 0;
        std::vector<std::int32_t> intervals;
        int clicks = 0;
        int clicksReported = 0;
    };

    explicit Recorder(const DecayClickModel& model) : model_(model) {}

    void onStart(std::int32_t n0_, std::int32_t a0_) override {
        n0 = n0_;
        a0 = a0_;
        inOrder = inOrder && batches.empty();
    }
    void onDraw(std::int64_t total) override {
        batches.push_back({});
        batches.back().total = total;
        const auto& drawn = model_.lastIntervals();
        batches.back().intervals.assign(drawn.begin(), drawn.end());
    }
    void onActivity(std::int32_t a) override {
        inOrder = inOrder && !batches.empty() && batches.back().activity == 0;
        batches.back().activity = a;
    }
    void click() override {
        inOrder = inOrder && !batches.empty() && batches.back().activity != 0;
        ++batches.back().clicks;
    }
    void onClick(std::int32_t index) override {
        inOrder = inOrder && index == batches.back().clicks;
        ++batches.back().clicksReported;
    }
    void onBatchEnd(std::int32_t n, std::int64_t total) override {
        inOrder = inOrder && batches.back().clicks == 4 && total == batches.back().total;
        batches.back().n = n;
    }
    void whileWaiting(std::int64_t) override { ++waits; }
    void onEnd(std::int64_t elapsed) override { elapsedMs = elapsed; }

    std::int32_t n0 = 0;
    std::int32_t a0 = 0;
    std::vector<Batch> batches;
    std::int64_t elapsedMs = -1;
    std::int64_t waits = 0;
    bool inOrder = true;

private:
    const DecayClickModel& model_;
};

/** −ln U / (A × 0.001) rounded, before the 1 ms floor, from an LCG state run alongside. */
std::int64_t rawInterval(std::uint32_t& seed, std::int32_t activity) {
    seed = tavrel::UniformSource::step(seed);
    const Real u = static_cast<Real>(seed) / 4294967296.0L;
    return tavrel::Round(-std::log(u) / (static_cast<Real>(activity) * 0.001L));
}

/** The LCG state whose next step gives 0: seed × 134775813 + 1 ≡ 0 (mod 2³²). */
std::uint32_t seedBeforeZero() {
    // Inverse of the odd multiplier modulo 2³² by Newton's iteration.
    std::uint32_t inverse = 134775813u;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 134775813u * inverse;
    return static_cast<std::uint32_t>(-1) * inverse;
}

}  // namespace

class TestDecayClickModel : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tavrel::UniformSource::instance().setClock({}); }

    void activityLaw_data() {
        QTest::addColumn<int>("a0");
        QTest::addColumn<qint64>("totalMs");
        QTest::addColumn<int>("halfLife");
        QTest::addColumn<int>("activity");
        QTest::addRow("start") << 222 << qint64(0) << 5 << 222;
        QTest::addRow("one half-life") << 222 << qint64(5000) << 5 << 111;
        QTest::addRow("two half-lives") << 832 << qint64(6000) << 3 << 208;
        // 3 × 2⁻¹ = 1.5 exactly, which rounds to the even neighbour 2; a millisecond later
        // it is below 1.5.
        QTest::addRow("1.5 rounds to 2") << 3 << qint64(20000) << 20 << 2;
        QTest::addRow("just past one half-life") << 3 << qint64(20001) << 20 << 1;
        QTest::addRow("2.5 rounds to 2") << 5 << qint64(3000) << 3 << 2;
    }
    void activityLaw() {
        QFETCH(int, a0);
        QFETCH(qint64, totalMs);
        QFETCH(int, halfLife);
        QFETCH(int, activity);
        QCOMPARE(DecayClickModel::activityAfter(a0, totalMs, halfLife), activity);
    }

    void initialActivity_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("halfLife");
        QTest::addColumn<int>("a0");
        QTest::addRow("40 x 40, T = 5") << 40 << 5 << 222;
        QTest::addRow("10 x 10, T = 20 (3.47)") << 10 << 20 << 3;
        QTest::addRow("60 x 60, T = 3") << 60 << 3 << 832;
        QTest::addRow("11 x 11, T = 3 (27.96)") << 11 << 3 << 28;
    }
    void initialActivity() {
        QFETCH(int, n);
        QFETCH(int, halfLife);
        QFETCH(int, a0);
        QCOMPARE(DecayClickModel::initialActivity(n * n, halfLife), a0);
    }

    // Each interval is Round(−ln U / (A × 0.001)) of the next uniform value, floored at 1 ms,
    // and the sum is returned; across many draws the mean is 1000 / A ms (plus the floor).
    void intervalsFollowTheExponentialLaw_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<double>("shareOfOnes");  // P(raw < 1.5 ms) = 1 − exp(−1.5 A / 1000)
        QTest::addRow("A = 3") << 3 << 1 - std::exp(-0.0045);
        QTest::addRow("A = 222") << 222 << 1 - std::exp(-0.333);
        QTest::addRow("A = 832") << 832 << 1 - std::exp(-1.248);
    }
    void intervalsFollowTheExponentialLaw() {
        QFETCH(int, activity);
        QFETCH(double, shareOfOnes);
        tavrel::UniformSource& source = tavrel::UniformSource::instance();
        source.setSeed(123456789u);
        std::uint32_t replay = 123456789u;
        constexpr int kDraws = 20000;
        std::vector<std::int32_t> intervals(kDraws);
        const std::int64_t sum = DecayClickModel::DrawDecayIntervals(activity, intervals);
        QCOMPARE(sum, std::accumulate(intervals.begin(), intervals.end(), std::int64_t{0}));
        int ones = 0, zerosFloored = 0;
        for (std::int32_t interval : intervals) {
            const std::int64_t raw = rawInterval(replay, activity);
            if (raw == 0) ++zerosFloored;
            QCOMPARE(std::int64_t{interval}, std::max<std::int64_t>(raw, 1));
            if (interval == 1) ++ones;
        }
        // Bounds of 6 standard errors: a correct generator cannot miss them.
        const double mean = double(sum) / kDraws;
        const double expected = 1000.0 / activity;
        QVERIFY2(std::fabs(mean - expected) < 6 * expected / std::sqrt(kDraws) + 0.5,
                 qPrintable(QString::number(mean)));
        const double share = double(ones) / kDraws;
        QVERIFY(std::fabs(share - shareOfOnes) < 6 * std::sqrt(shareOfOnes / kDraws) + 1e-3);
        if (activity == 832) QVERIFY(zerosFloored > kDraws / 4);  // 1 − e^(−0.416) ≈ 0.34
    }

    // A uniform value of exactly 0 has no logarithm: it is drawn again.
    void zeroUniformValueIsDrawnAgain() {
        tavrel::UniformSource& source = tavrel::UniformSource::instance();
        source.setSeed(seedBeforeZero());
        std::int32_t interval[1] = {0};
        const std::int64_t sum = DecayClickModel::DrawDecayIntervals(5, interval);
        // The value after 0 is 1 / 2³²: −ln of it is 32 ln 2.
        std::uint32_t replay = 0;
        QCOMPARE(sum, rawInterval(replay, 5));
        QCOMPARE(interval[0], 4436);
        QCOMPARE(source.seed(), 1u);
    }

    void zeroActivityIsADivisionByZero() {
        std::int32_t interval[4] = {};
        QVERIFY_THROWS_EXCEPTION(tavrel::FloatError,
                                 DecayClickModel::DrawDecayIntervals(0, interval));
    }

    // The wait ends at the first reading strictly more than d ms after the note: d + 1 on a
    // counter of 1 ms steps, the next step past d on a coarse one.
    void waitIsStrictlyLongerThanTheInterval_data() {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<qint64>("waited");
        QTest::addRow("1 ms steps, 1 ms") << qint64(1) << qint64(1) << qint64(2);
        QTest::addRow("1 ms steps, 7 ms") << qint64(1) << qint64(7) << qint64(8);
        QTest::addRow("1 ms steps, 333 ms") << qint64(1) << qint64(333) << qint64(334);
        QTest::addRow("16 ms steps, 16 ms") << qint64(16) << qint64(16) << qint64(32);
        QTest::addRow("16 ms steps, 20 ms") << qint64(16) << qint64(20) << qint64(32);
    }
    void waitIsStrictlyLongerThanTheInterval() {
        QFETCH(qint64, step);
        QFETCH(qint64, interval);
        QFETCH(qint64, waited);
        SteppingTicks ticks(step);
        DecayClickModel model;
        Recorder recorder(model);
        QCOMPARE(DecayClickModel::waitPast(interval, recorder), waited);
        // The note, then one reading per pass; the window was offered each pass but the last.
        QCOMPARE(ticks.readings, waited / step + 1);
        QCOMPARE(recorder.waits, waited / step - 1);
    }

    // Runs over several pinned seeds: the batches report in order, the intervals of a batch
    // are drawn with the activity before it, the activity after it follows the law, each
    // click comes d + 1 ms after the previous one, and the run ends with the first batch
    // whose activity rounds below 2 or after the whole sample.
    void runsBatchByBatch_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("halfLife");
        QTest::addColumn<int>("a0");
        QTest::addRow("40 x 40, T = 5") << 40 << 5 << 222;
        QTest::addRow("10 x 10, T = 20") << 10 << 20 << 3;
        QTest::addRow("60 x 60, T = 3") << 60 << 3 << 832;
        QTest::addRow("11 x 11, T = 3") << 11 << 3 << 28;
        QTest::addRow("11 x 11, T = 20") << 11 << 20 << 4;
    }
    void runsBatchByBatch() {
        QFETCH(int, n);
        QFETCH(int, halfLife);
        QFETCH(int, a0);
        const int n0 = n * n;
        int wholeSampleRuns = 0;
        int onesPlayed = 0;
        for (int millisecond = 100; millisecond < 106; ++millisecond) {
            pinSeedClock(millisecond);
            SteppingTicks ticks;
            DecayClickModel model;
            Recorder recorder(model);
            const tavrel::DecayClickSummary summary = model.run(n, halfLife, recorder, recorder);

            QVERIFY(recorder.inOrder);
            QCOMPARE(recorder.n0, n0);
            QCOMPARE(recorder.a0, a0);
            const auto& batches = recorder.batches;
            QVERIFY(!batches.empty());
            QVERIFY(int(batches.size()) <= n0 / 4);
            QCOMPARE(summary.batches, int(batches.size()));

            std::uint32_t replay = tavrel::seedFromTimeOfDay(pinnedTime(millisecond));
            std::int32_t before = a0;
            std::int64_t total = 0;
            for (std::size_t k = 0; k < batches.size(); ++k) {
                const Recorder::Batch& b = batches[k];
                for (std::int32_t interval : b.intervals) {
                    const std::int64_t raw = rawInterval(replay, before);
                    QCOMPARE(std::int64_t{interval}, std::max<std::int64_t>(raw, 1));
                    if (raw == 0) ++onesPlayed;
                    total += interval;
                }
                QCOMPARE(b.total, total);
                QCOMPARE(b.activity, DecayClickModel::activityAfter(a0, total, halfLife));
                QCOMPARE(b.clicks, 4);
                QCOMPARE(b.clicksReported, 4);
                QCOMPARE(b.n, n0 - 4 * int(k + 1));
                if (k + 1 < batches.size()) QVERIFY(b.activity >= 2);
                before = b.activity;
            }
            const bool wholeSample = int(batches.size()) == n0 / 4;
            QVERIFY(wholeSample || batches.back().activity < 2);
            if (wholeSample) ++wholeSampleRuns;
            QCOMPARE(summary.present, batches.back().n);
            QCOMPARE(summary.totalMs, total);

            // The start reading, then per click a note and the d + 1 readings of its wait,
            // then the end reading: the wall time is the decay time plus 2 ms a click.
            const std::int64_t clicks = 4 * std::int64_t(batches.size());
            QCOMPARE(recorder.elapsedMs, total + 2 * clicks + 1);
            QCOMPARE(summary.elapsedMs, recorder.elapsedMs);

            if (n == 10) {
                // The activity 3 × 2^(−t / 20 s) first rounds below 2 past 20 000 ms.
                QVERIFY(batches.back().total > 20000 || wholeSample);
                if (batches.size() > 1) QVERIFY(batches[batches.size() - 2].total <= 20000);
            }
        }
        if (n == 60) QVERIFY(onesPlayed > 0);  // rounded to 0, played as 1 ms
        if (n == 11 && halfLife == 3) {
            // About two runs in five play the whole sample of 30 batches and leave one nucleus.
            QVERIFY(wholeSampleRuns > 0 && wholeSampleRuns < 6);
        }
    }

    // Each run re-seeds from the clock: the same time of day replays the same run, another
    // millisecond gives another one.
    void eachRunReseedsFromTheClock() {
        auto intervalsAt = [](int millisecond) {
            pinSeedClock(millisecond);
            SteppingTicks ticks;
            DecayClickModel model;
            Recorder recorder(model);
            tavrel::UniformSource::instance().setSeed(42);  // overwritten by the run's re-seed
            model.run(20, 10, recorder, recorder);
            std::vector<std::int32_t> all;
            for (const auto& b : recorder.batches)
                all.insert(all.end(), b.intervals.begin(), b.intervals.end());
            return all;
        };
        const auto first = intervalsAt(500);
        QCOMPARE(intervalsAt(500), first);
        QVERIFY(intervalsAt(501) != first);
    }

    // A run gone through again from the intervals it drew reports what it reported, batch
    // by batch, and ends with the same summary, without a click, a wait or a draw. Intervals
    // that do not end the run where it ended are refused.
    void replayFromTheIntervals() {
        pinSeedClock(321);
        SteppingTicks ticks;
        DecayClickModel model;
        Recorder played(model);
        const tavrel::DecayClickSummary run = model.run(16, 4, played, played);
        std::vector<std::int32_t> intervals;
        for (const auto& b : played.batches)
            intervals.insert(intervals.end(), b.intervals.begin(), b.intervals.end());

        DecayClickModel again;
        Recorder replayed(again);
        const std::uint32_t seed = tavrel::UniformSource::instance().seed();
        const std::int64_t readings = ticks.readings;
        const tavrel::DecayClickSummary summary =
            again.replay(16, 4, intervals, run.elapsedMs, replayed);
        QCOMPARE(tavrel::UniformSource::instance().seed(), seed);
        QCOMPARE(ticks.readings, readings);
        QCOMPARE(replayed.waits, 0);
        QCOMPARE(replayed.n0, played.n0);
        QCOMPARE(replayed.a0, played.a0);
        QCOMPARE(replayed.elapsedMs, played.elapsedMs);
        QCOMPARE(replayed.batches.size(), played.batches.size());
        for (std::size_t k = 0; k < played.batches.size(); ++k) {
            QCOMPARE(replayed.batches[k].total, played.batches[k].total);
            QCOMPARE(replayed.batches[k].activity, played.batches[k].activity);
            QCOMPARE(replayed.batches[k].n, played.batches[k].n);
            QCOMPARE(replayed.batches[k].intervals, played.batches[k].intervals);
            QCOMPARE(replayed.batches[k].clicks, 0);
        }
        QCOMPARE(summary.batches, run.batches);
        QCOMPARE(summary.present, run.present);
        QCOMPARE(summary.activity, run.activity);
        QCOMPARE(summary.totalMs, run.totalMs);
        QCOMPARE(summary.elapsedMs, run.elapsedMs);

        const auto refused = [&again](std::vector<std::int32_t> wrong) {
            Recorder r(again);
            try {
                again.replay(16, 4, wrong, 0, r);
            } catch (const tavrel::FloatError& e) {
                return e.kind() == tavrel::FloatError::Kind::RangeCheck;
            }
            return false;
        };
        QVERIFY(refused({}));
        QVERIFY(refused(std::vector<std::int32_t>(intervals.begin(), intervals.end() - 1)));
        QVERIFY(refused(std::vector<std::int32_t>(intervals.begin(), intervals.end() - 4)));
        std::vector<std::int32_t> longer = intervals;
        longer.insert(longer.end(), {1, 1, 1, 1});
        QVERIFY(refused(longer));
    }
};

QTEST_APPLESS_MAIN(TestDecayClickModel)
#include "tst_decayclickmodel.moc"
