/*
 * Reduces readings to fixed-duration counts and pulse intervals. Per-second counts are summed in
 * groups, while pulse times fall into windows; both paths append to counts_, and an unfinished
 * group or window carries over to the next add(). Pulse times must ascend, since a closed window
 * is never reopened.
 */
#include "sim/RealTimeCounting.h"

#include <algorithm>
#include <limits>

namespace tavrel {

namespace {
// Both arguments are raised to at least 1, which keeps the division defined; 1500 with step 1000
// gives 2 × 1000 = 2000.
std::int32_t roundUp(std::int32_t value, std::int32_t step) {
    step = std::max<std::int32_t>(step, 1);
    value = std::max<std::int32_t>(value, 1);
    return ((value + step - 1) / step) * step;
}
}  // namespace

RealTimeCounting::RealTimeCounting(std::int32_t durationMs, std::int32_t stepMs)
    : durationMs_(roundUp(durationMs, stepMs)),
      secondsPerCount_(std::max<std::int32_t>(durationMs_ / 1000, 1)),
      windowEndNs_(static_cast<std::int64_t>(durationMs_) * 1'000'000) {}

void RealTimeCounting::add(const CountReading& reading) {
    beyondResolution_ = beyondResolution_ || reading.beyondResolution;
    for (const std::int32_t second : reading.seconds) {
        sumInCount_ += second;
        if (++secondsInCount_ < secondsPerCount_) continue;
        counts_.push_back(static_cast<std::int32_t>(
            std::min<std::int64_t>(sumInCount_, std::numeric_limits<std::int32_t>::max())));
        secondsInCount_ = 0;
        sumInCount_ = 0;
    }
    for (const std::int64_t t : reading.pulseTimesNs) addPulse(t);
    // Must follow the pulses: closing first would push them into a later window.
    closeWindowsUpTo(reading.coveredNs);
}

void RealTimeCounting::addPulse(std::int64_t timeNs) {
    // A pulse closes the windows that end at or before it, empty ones included.
    closeWindowsUpTo(timeNs);
    ++inWindow_;
    // A negative lastPulseNs_ means no pulse yet, so the first opens no interval; adding 500
    // rounds 1500 ns to 2 µs.
    if (lastPulseNs_ >= 0) intervalsUs_.push_back((timeNs - lastPulseNs_ + 500) / 1000);
    lastPulseNs_ = timeNs;
}

void RealTimeCounting::closeWindowsUpTo(std::int64_t coveredNs) {
    const std::int64_t widthNs = static_cast<std::int64_t>(durationMs_) * 1'000'000;
    while (coveredNs >= windowEndNs_) {
        counts_.push_back(inWindow_);
        inWindow_ = 0;
        windowEndNs_ += widthNs;
    }
}

}  // namespace tavrel
