/*
 * Runs one series of counts at a chosen setting and files its mean and deviation in the result
 * table. measure() and replay() share the frame start(), series, end(): start() empties the slot
 * and fixes current_, which the law and end() then read. They differ in the middle, where
 * measure() draws new counts through runAt() and replay() restores given ones.
 */
#include "sim/SettingSeriesRun.h"

#include "sim/FloatError.h"
#include "sim/TickClock.h"

#include <utility>

namespace tavrel {

SettingSeriesRun::SettingSeriesRun(CountLaw law, std::vector<Real> settings,
                                   BackgroundLaw background)
    : law_(law), background_(background), settings_(std::move(settings)) {
    // Each setting needs its own table slot, so a row longer than the table is refused at
    // construction.
    if (settings_.size() > static_cast<std::size_t>(ResultTable::kSlots))
        throw FloatError(FloatError::Kind::RangeCheck);
}

// Works in units of 25 ms: 1020 × 0.04 = 40.8 rounds to 41, giving 1025.
std::int32_t SettingSeriesRun::roundedDuration(std::int32_t durationMs) {
    return checkedInt32(Round(static_cast<Real>(durationMs) * 0.04L) * 25);
}

Real SettingSeriesRun::predictedSeconds(const SeriesInputs& inputs) {
    // 1.008 ms of counter time per ms counted, plus 13.7 ms to read and reset each count.
    return (static_cast<Real>(inputs.durationMs) * 1.008L + 13.7L) * inputs.n * 0.001L;
}

Real SettingSeriesRun::setting(int k) const {
    if (k < 0 || k >= slotCount()) throw FloatError(FloatError::Kind::RangeCheck);
    return settings_[static_cast<std::size_t>(k)];
}

std::int32_t SettingSeriesRun::expectedCount(int k, std::int32_t durationMs) const {
    return law_(durationMs, setting(k));
}

std::int32_t SettingSeriesRun::expectedBackground(std::int32_t durationMs) const {
    return background_ ? background_(durationMs) : 0;
}

void SettingSeriesRun::start(int k, const SeriesInputs& inputs) {
    // Comes first so that a series that throws leaves the slot empty rather than holding an older
    // result; it also rejects a bad k before any state changes.
    clear(k);
    current_ = setting(k);
    hasRun_ = true;
    // Kept for display only: the laws are given the unrounded duration.
    lastRounded_ = roundedDuration(inputs.durationMs);
}

void SettingSeriesRun::end(int k, std::int64_t elapsedMs, const SeriesStatistics& s) {
    lastElapsedMs_ = elapsedMs;
    lastElapsed_ = static_cast<Real>(elapsedMs) * 0.001L;
    table_.store(k, current_, s.mean, s.deviation);
}

SeriesStatistics SettingSeriesRun::measure(int k, const SeriesInputs& inputs,
                                           CountingObserver& observer) {
    start(k, inputs);
    const std::int64_t startMs = tickCountMs();
    const SeriesStatistics s = runAt(inputs.durationMs, inputs.n, observer);
    end(k, tickCountMs() - startMs, s);
    return s;
}

SeriesStatistics SettingSeriesRun::replay(int k, const SeriesInputs& inputs,
                                          const std::vector<std::vector<std::int32_t>>& counts,
                                          std::int64_t elapsedMs, CountingObserver& observer) {
    // Checked before start(), so arrays of the wrong shape leave the slot and the last run's
    // figures untouched.
    const std::size_t sources = background_ ? 2 : 1;
    if (counts.size() != sources || counts[0].size() != static_cast<std::size_t>(inputs.n))
        throw FloatError(FloatError::Kind::RangeCheck);
    start(k, inputs);
    // Set here because replay() bypasses runAt(), which does this for a measured series.
    lastExpected_ = law_(inputs.durationMs, current_);
    series_.restore(counts);
    const SeriesStatistics s = series_.count(observer);
    // Takes the recorded time, not the time this replay needed.
    end(k, elapsedMs, s);
    return s;
}

SeriesStatistics SettingSeriesRun::runAt(std::int32_t durationMs, std::int32_t n,
                                         CountingObserver& observer) {
    lastExpected_ = law_(durationMs, current_);
    if (!background_) return series_.run({lastExpected_}, n, observer);
    // The source's counts are drawn first, the background's after them, as two arrays summed
    // count by count.
    return series_.run({lastExpected_, background_(durationMs)}, n, observer);
}

void SettingSeriesRun::store(int k, Real mean, Real deviation) {
    table_.store(k, setting(k), mean, deviation);
}

void SettingSeriesRun::clear(int k) {
    setting(k);  // range check
    table_.clear(k);
}

// Only the slots that have a setting are zeroed. settings_ itself is untouched, so setting(k)
// still works and the next store() writes the setting back.
void SettingSeriesRun::reset() { table_.reset(slotCount()); }

}  // namespace tavrel
