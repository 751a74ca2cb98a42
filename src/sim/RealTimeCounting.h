#pragma once

#include "sim/CountSource.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/**
 * Turns what a real counter delivers into a run's measurements: counts of one duration D, one
 * after the other from the start, and the intervals between successive pulses.
 *
 * A counter that reports counts per second counts in whole seconds only: D is rounded up to
 * the next whole second (durationUsedMs()), and a measurement is the sum of that many
 * successive seconds. A source that gives each pulse's time counts the pulses inside
 * [(i − 1)·D, i·D) for measurement i, complete once the source has covered i·D.
 */
class RealTimeCounting {
public:
    /** `durationMs` ≥ 1 as asked; `stepMs` is the source's durationStepMs(). */
    RealTimeCounting(std::int32_t durationMs, std::int32_t stepMs);

    /** The counting duration actually used, in ms: D rounded up to a multiple of the step. */
    std::int32_t durationUsedMs() const { return durationMs_; }

    /** Takes a reading; the measurements it completes are appended to counts(). */
    void add(const CountReading& reading);

    /** Completed measurements, in order. */
    const std::vector<std::int32_t>& counts() const { return counts_; }
    /** Intervals between successive pulses, in µs (rounded to the nearest), in order. */
    const std::vector<std::int64_t>& intervalsUs() const { return intervalsUs_; }
    /** Some reading said the rate went beyond what the source resolves. */
    bool beyondResolution() const { return beyondResolution_; }

private:
    void addPulse(std::int64_t timeNs);
    void closeWindowsUpTo(std::int64_t coveredNs);

    std::int32_t durationMs_;
    std::int32_t secondsPerCount_;
    std::vector<std::int32_t> counts_;
    std::vector<std::int64_t> intervalsUs_;
    // Counts per second: the seconds of the measurement in progress.
    std::int32_t secondsInCount_ = 0;
    std::int64_t sumInCount_ = 0;
    // Pulses: the current window's end and count, the last pulse's time.
    std::int64_t windowEndNs_;
    std::int32_t inWindow_ = 0;
    std::int64_t lastPulseNs_ = -1;
    bool beyondResolution_ = false;
};

}  // namespace tavrel
