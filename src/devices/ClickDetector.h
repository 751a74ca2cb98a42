#pragma once

#include <cstdint>
#include <span>
#include <vector>

/**
 * Finds a counter's clicks in the sound card's signal: a click is a sample that crosses the
 * threshold in the chosen direction, the signal having been on the near side of it before.
 * After a click the detector is deaf for the hold-off (a dead time, as the tube's own): a
 * crossing inside it is not a click, but it is counted, so that a rate the hold-off cannot
 * resolve is said. Samples come in buffers of any length; a click may straddle two.
 */
class ClickDetector {
public:
    enum class Polarity { Positive, Negative };

    struct Settings {
        int sampleRate = 48000;
        /** Threshold as a fraction of full scale (samples are −1..1), above 0. */
        float threshold = 0.3f;
        Polarity polarity = Polarity::Positive;
        /** Deaf time after a click, in µs. */
        std::int64_t holdOffUs = 200;
    };

    explicit ClickDetector(const Settings& settings);

    /** Takes the next buffer; gives the sample index (from the first sample ever) of each click. */
    std::vector<std::int64_t> process(std::span<const float> samples);

    /** Samples taken so far. */
    std::int64_t samplesSeen() const { return seen_; }
    /** Crossings that fell inside a hold-off: pulses the detector could not tell apart. */
    std::int64_t missed() const { return missed_; }
    const Settings& settings() const { return settings_; }

private:
    Settings settings_;
    std::int64_t holdOffSamples_;
    std::int64_t seen_ = 0;
    std::int64_t deafUntil_ = 0;
    std::int64_t missed_ = 0;
    bool armed_ = true;
};
