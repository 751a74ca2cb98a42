#include "experiments/sound/DecayClickModel.h"

#include "sim/FloatError.h"
#include "sim/TickClock.h"
#include "sim/UniformSource.h"

#include <cmath>
#include <numbers>

namespace tavrel {

std::int32_t DecayClickModel::initialActivity(std::int32_t n0, std::int32_t halfLifeS) {
    // λ = ln 2 / T per second, so the activity of N0 nuclei is λ N0.
    const Real a0 =
        checkedDiv(std::numbers::ln2_v<Real> * static_cast<Real>(n0), static_cast<Real>(halfLifeS));
    return checkedInt32(Round(a0));
}

std::int32_t DecayClickModel::activityAfter(std::int32_t a0, std::int64_t totalMs,
                                            std::int32_t halfLifeS) {
    const Real halfLives =
        checkedDiv(static_cast<Real>(totalMs), 1000.0L * static_cast<Real>(halfLifeS));
    return checkedInt32(Round(static_cast<Real>(a0) * std::exp2(-halfLives)));
}

std::int64_t DecayClickModel::DrawDecayIntervals(std::int32_t activity,
                                                 std::span<std::int32_t> intervals) {
    const Real rate = static_cast<Real>(activity) * 0.001L;  // decays per millisecond
    if (rate == 0) throw FloatError(FloatError::Kind::DivisionByZero);
    UniformSource& source = UniformSource::instance();
    std::int64_t sum = 0;
    for (std::int32_t& interval : intervals) {
        Real u = source.next();
        while (u == 0) u = source.next();
        // −ln U / rate is the waiting time of an exponential law of mean 1 / rate. Below
        // half a millisecond it rounds to 0; the click is still heard after 1 ms.
        const std::int64_t ms = Round(-std::log(u) / rate);
        interval = checkedInt32(ms < 1 ? 1 : ms);
        sum += interval;
    }
    return sum;
}

std::int64_t DecayClickModel::waitPast(std::int64_t intervalMs, DecayClickObserver& observer) {
    const std::int64_t noted = tickCountMs();
    for (;;) {
        const std::int64_t passed = tickCountMs() - noted;
        // Strictly more: a reading d ms after the note may come at the very start of that
        // millisecond, so only d + 1 guarantees that the whole interval has gone by.
        if (passed > intervalMs) return passed;
        observer.whileWaiting(intervalMs - passed);
    }
}

DecayClickSummary DecayClickModel::run(std::int32_t n, std::int32_t halfLifeS,
                                       DecayClickObserver& observer, DecayClick& click) {
    UniformSource::instance().reseedFromClock();

    DecayClickSummary s;
    s.n0 = checkedInt32(std::int64_t{n} * n);
    s.present = s.n0;
    s.initialActivity = initialActivity(s.n0, halfLifeS);
    s.activity = s.initialActivity;
    observer.onStart(s.n0, s.initialActivity);

    const std::int64_t start = tickCountMs();
    const std::int32_t lastBatch = s.n0 / kBatchSize - 1;
    for (std::int32_t k = 0;; ++k) {
        // The intervals follow the activity in force before the batch; the activity shown
        // while they are played is already the one after them.
        s.totalMs += DrawDecayIntervals(s.activity, intervals_);
        observer.onDraw(s.totalMs);
        s.activity = activityAfter(s.initialActivity, s.totalMs, halfLifeS);
        const bool last = s.activity < kLowestActivity || k >= lastBatch;
        observer.onActivity(s.activity);

        for (std::int32_t i = 0; i < kBatchSize; ++i) {
            waitPast(intervals_[static_cast<std::size_t>(i)], observer);
            click.click();
            observer.onClick(i + 1);
        }
        s.present -= kBatchSize;
        s.batches = k + 1;
        observer.onBatchEnd(s.present, s.totalMs);
        if (last) break;
    }

    s.elapsedMs = tickCountMs() - start;
    observer.onEnd(s.elapsedMs);
    return s;
}

DecayClickSummary DecayClickModel::replay(std::int32_t n, std::int32_t halfLifeS,
                                          std::span<const std::int32_t> intervals,
                                          std::int64_t elapsedMs, DecayClickObserver& observer) {
    if (intervals.empty() || intervals.size() % kBatchSize != 0)
        throw FloatError(FloatError::Kind::RangeCheck);
    DecayClickSummary s;
    s.n0 = checkedInt32(std::int64_t{n} * n);
    s.present = s.n0;
    s.initialActivity = initialActivity(s.n0, halfLifeS);
    s.activity = s.initialActivity;
    observer.onStart(s.n0, s.initialActivity);

    // The same arithmetic as run(), batch after batch, with the intervals it drew.
    const std::int32_t lastBatch = s.n0 / kBatchSize - 1;
    const std::size_t batches = intervals.size() / kBatchSize;
    for (std::size_t k = 0; k < batches; ++k) {
        for (std::size_t i = 0; i < kBatchSize; ++i) {
            intervals_[i] = intervals[k * kBatchSize + i];
            s.totalMs += intervals_[i];
        }
        observer.onDraw(s.totalMs);
        s.activity = activityAfter(s.initialActivity, s.totalMs, halfLifeS);
        const bool last = s.activity < kLowestActivity || static_cast<std::int64_t>(k) >= lastBatch;
        if (last != (k + 1 == batches)) throw FloatError(FloatError::Kind::RangeCheck);
        observer.onActivity(s.activity);
        s.present -= kBatchSize;
        s.batches = static_cast<std::int32_t>(k + 1);
        observer.onBatchEnd(s.present, s.totalMs);
    }
    s.elapsedMs = elapsedMs;
    observer.onEnd(s.elapsedMs);
    return s;
}

}  // namespace tavrel
