/*
 * Scans the signal sample by sample, carrying index, arming and hold-off from one buffer to the
 * next.
 */
#include "devices/ClickDetector.h"

// Rounded up to whole samples: 200 µs at 48 kHz is 9.6, so 10.
ClickDetector::ClickDetector(const Settings& settings)
    : settings_(settings),
      holdOffSamples_((settings.holdOffUs * settings.sampleRate + 999'999) / 1'000'000) {}

std::vector<std::int64_t> ClickDetector::process(std::span<const float> samples) {
    std::vector<std::int64_t> clicks;
    const bool positive = settings_.polarity == Polarity::Positive;
    for (const float raw : samples) {
        const float x = positive ? raw : -raw;
        const std::int64_t index = seen_++;
        if (x < settings_.threshold) {
            armed_ = true;
            continue;
        }
        if (!armed_) continue;
        // Disarmed before the hold-off test, so that a missed crossing is counted once, not at
        // each sample above the threshold.
        armed_ = false;
        if (index < deafUntil_) {
            ++missed_;
            continue;
        }
        clicks.push_back(index);
        deafUntil_ = index + holdOffSamples_;
    }
    return clicks;
}
