#pragma once

#include "sim/Real.h"

#include <array>
#include <cstdint>
#include <span>

namespace tavrel {

/** One click of the loudspeaker: issued without waiting for the sound to finish. */
class DecayClick {
public:
    virtual ~DecayClick() = default;
    virtual void click() = 0;
};

/**
 * How a decay click run reports to the window. Every call happens on the caller's thread,
 * inside DecayClickModel::run(), in the order the run goes.
 */
class DecayClickObserver {
public:
    virtual ~DecayClickObserver() = default;
    /** Before the first batch: N0 = n² nuclei and the initial activity A0 in decays per second. */
    virtual void onStart(std::int32_t n0, std::int32_t a0) = 0;
    /** A batch's intervals are drawn: the cumulative decay time is now `totalMs`. */
    virtual void onDraw(std::int64_t totalMs) = 0;
    /** The activity after the batch's intervals, the one in force while they are played. */
    virtual void onActivity(std::int32_t activity) = 0;
    /** Click `index` (1..4) of the batch has just been issued. */
    virtual void onClick(std::int32_t index) = 0;
    /** The batch is played: `n` nuclei are left at cumulative decay time `totalMs`. */
    virtual void onBatchEnd(std::int32_t n, std::int64_t totalMs) = 0;
    /**
     * Called over and over while a click is waited for, `remainingMs` (≥ 0) before its
     * interval has passed. The window may process events here when there is time enough.
     */
    virtual void whileWaiting(std::int64_t remainingMs) = 0;
    /** The run is over after `elapsedMs` of wall time on the tick counter. */
    virtual void onEnd(std::int64_t elapsedMs) = 0;
};

/** What a run reached when it ended. */
struct DecayClickSummary {
    std::int32_t n0 = 0;
    std::int32_t initialActivity = 0;
    std::int32_t batches = 0;    ///< batches played (4 clicks each)
    std::int32_t present = 0;    ///< N at the end
    std::int32_t activity = 0;   ///< A at the end
    std::int64_t totalMs = 0;    ///< cumulative decay time
    std::int64_t elapsedMs = 0;  ///< wall time on the tick counter
};

/**
 * The decays of N0 = n² nuclei of half-life T, heard one by one. The waiting time before
 * each decay follows the exponential law of the current activity A (mean 1000 / A ms);
 * the decays come in batches of four, after each of which A is brought down to
 * A0 × 2^(−t / T) for the cumulative decay time t, so that the clicks slow down by half
 * every T seconds. The run ends when A rounds below 2 decays per second or when the whole
 * sample (N0 div 4 batches) has been played. Nothing is kept from one run to the next.
 *
 * The clicks are timed on the program's millisecond tick counter (tickCountMs()), which
 * tests replace by a fake clock so that a run takes no time.
 */
class DecayClickModel {
public:
    /** Decays drawn, waited for and clicked together between two activity updates. */
    static constexpr std::int32_t kBatchSize = 4;
    /** The run stops once the rounded activity falls below this, in decays per second. */
    static constexpr std::int32_t kLowestActivity = 2;

    /** A0 = Round(ln 2 × N0 / T) decays per second (halves to even). */
    static std::int32_t initialActivity(std::int32_t n0, std::int32_t halfLifeS);

    /**
     * A = Round(A0 × 2^(−total / (1000 T))). The power of two is formed directly, so that a
     * whole number of half-lives halves A0 exactly (A0 = 3 after one half-life gives 1.5,
     * which rounds to 2).
     */
    static std::int32_t activityAfter(std::int32_t a0, std::int64_t totalMs,
                                      std::int32_t halfLifeS);

    /**
     * Fills `intervals` with exponential waiting times for an activity of `activity` decays
     * per second: Round(−ln U / (A × 0.001)) ms each, from the shared uniform source, at
     * least 1 ms (a decay never comes in the same millisecond as the previous click).
     * A uniform value of exactly 0, which has no logarithm, is drawn again. Returns the sum.
     * Throws FloatError for an activity of 0.
     */
    static std::int64_t DrawDecayIntervals(std::int32_t activity,
                                           std::span<std::int32_t> intervals);

    /**
     * Active wait on the tick counter: from a first reading, reads it again until strictly
     * more than `intervalMs` have passed, calling observer.whileWaiting() between readings.
     * Returns the milliseconds that had passed at the last reading (intervalMs + 1 when the
     * counter moves by 1 ms steps).
     */
    static std::int64_t waitPast(std::int64_t intervalMs, DecayClickObserver& observer);

    /**
     * One run for a grid of n × n nuclei (N0 = n²) of half-life `halfLifeS` seconds: re-seeds
     * the uniform source from the clock, then plays batch after batch, reporting each step to
     * the observer and clicking through `click`. An exception thrown by the observer (the
     * user left the window) ends the run there.
     */
    DecayClickSummary run(std::int32_t n, std::int32_t halfLifeS, DecayClickObserver& observer,
                          DecayClick& click);

    /**
     * Goes through a run again from the intervals it drew (`intervals`: every batch's four,
     * in order), without waiting, clicking or drawing: the observer hears onStart, then per
     * batch onDraw, onActivity and onBatchEnd, then onEnd with `elapsedMs`, the run's own
     * time; the summary is the run's. Throws FloatError RangeCheck when the intervals are
     * not the batches of a whole run of this grid and half-life (the run would have ended
     * elsewhere).
     */
    DecayClickSummary replay(std::int32_t n, std::int32_t halfLifeS,
                             std::span<const std::int32_t> intervals, std::int64_t elapsedMs,
                             DecayClickObserver& observer);

    /** Intervals of the last batch drawn, in ms. */
    const std::array<std::int32_t, kBatchSize>& lastIntervals() const { return intervals_; }

private:
    std::array<std::int32_t, kBatchSize> intervals_{};
};

}  // namespace tavrel
