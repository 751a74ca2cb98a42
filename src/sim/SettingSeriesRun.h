#pragma once

#include "sim/CountingSeries.h"
#include "sim/CountingStatistics.h"
#include "sim/Real.h"
#include "sim/ResultTable.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/** What a measuring window reads from its two spin fields when a series starts. */
struct SeriesInputs {
    std::int32_t n = 5;               ///< counts per series, 2..10000
    std::int32_t durationMs = 10000;  ///< D, duration of one count in ms
};

/** The expected count of one period of D ms at a setting (a thickness, a distance). */
using CountLaw = std::int32_t (*)(std::int32_t durationMs, Real setting);
/** The expected count of one period of D ms of a background that no setting changes. */
using BackgroundLaw = std::int32_t (*)(std::int32_t durationMs);

/**
 * A measuring bench with one series per setting: the counter sees one source whose expected
 * count per period depends on the setting through the experiment's own law, and, where the
 * experiment has one, a background the setting does not change (each period's count is then
 * the sum of one draw of each). A series at setting k draws its n counts at once and hands
 * them to the observer one by one (the window shows them as they come), then keeps its mean
 * and deviation in slot k of the result table. The duration only sets the expected count:
 * nothing waits for n × D.
 */
class SettingSeriesRun {
public:
    SettingSeriesRun(CountLaw law, std::vector<Real> settings, BackgroundLaw background = nullptr);

    /** D to the nearest multiple of 25 ms (halves to even), as the printed page shows it. */
    static std::int32_t roundedDuration(std::int32_t durationMs);
    /** What n counts of D ms would take on the bench, in seconds: (1.008 D + 13.7) n / 1000. */
    static Real predictedSeconds(const SeriesInputs& inputs);

    int slotCount() const { return static_cast<int>(settings_.size()); }
    /** Setting of slot k; throws FloatError(RangeCheck) outside 0..slotCount()−1. */
    Real setting(int k) const;
    /** Expected count of one period at slot k's setting, background left out. */
    std::int32_t expectedCount(int k, std::int32_t durationMs) const;
    /** Expected background count of one period; 0 for an experiment without a background. */
    std::int32_t expectedBackground(std::int32_t durationMs) const;

    /**
     * Measures slot k: empties it, runs the series at its setting and stores mean and
     * deviation with the setting. The elapsed wall-clock time of the series is kept. A failure
     * leaves the slot empty.
     */
    SeriesStatistics measure(int k, const SeriesInputs& inputs, CountingObserver& observer);
    /**
     * Shows again a series measured earlier at slot k, drawing nothing: `counts` are the arrays
     * its measure() drew (series().array() of each source, counts 1..n at indices 0..n−1), handed
     * to the observer as measure() handed them, and `elapsedMs` its measured time. Leaves the
     * bench and slot k as that measure() left them. Throws FloatError(RangeCheck) for a slot
     * outside the row, or arrays that are not one per source of n counts each.
     */
    SeriesStatistics replay(int k, const SeriesInputs& inputs,
                            const std::vector<std::vector<std::int32_t>>& counts,
                            std::int64_t elapsedMs, CountingObserver& observer);
    /** Stores a series' result in slot k with the slot's setting, as measure() ends. */
    void store(int k, Real mean, Real deviation);
    /** Empties slot k: mean and deviation 0, the setting stays. */
    void clear(int k);
    /** Every slot to zero, setting included, as opening the window does. */
    void reset();

    const ResultTable& table() const { return table_; }
    const CountingSeries& series() const { return series_; }
    /** The setting of the last series started. */
    Real currentSetting() const { return current_; }
    /** Expected count of the last series started, background left out. */
    std::int32_t lastExpectedCount() const { return lastExpected_; }
    /** Rounded duration of the last series started; 0 before the first. */
    std::int32_t lastRoundedDuration() const { return lastRounded_; }
    /** A series has been started since the bench was made. */
    bool hasRun() const { return hasRun_; }
    /** Wall-clock seconds of the last series, from the first draw to the last count shown. */
    Real lastElapsedSeconds() const { return lastElapsed_; }
    /** The same in whole milliseconds of the tick counter, as a replay takes it back. */
    std::int64_t lastElapsedMs() const { return lastElapsedMs_; }

private:
    /** Empties slot k and makes it the current setting, with the series' duration. */
    void start(int k, const SeriesInputs& inputs);
    /** Keeps the elapsed time and stores the series' result in slot k. */
    void end(int k, std::int64_t elapsedMs, const SeriesStatistics& s);
    SeriesStatistics runAt(std::int32_t durationMs, std::int32_t n, CountingObserver& observer);

    CountLaw law_;
    BackgroundLaw background_;
    std::vector<Real> settings_;
    ResultTable table_;
    CountingSeries series_;
    Real current_ = 0;
    std::int32_t lastExpected_ = 0;
    std::int32_t lastRounded_ = 0;
    bool hasRun_ = false;
    Real lastElapsed_ = 0;
    std::int64_t lastElapsedMs_ = 0;
};

}  // namespace tavrel
