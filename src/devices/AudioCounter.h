#pragma once

#include "devices/ClickDetector.h"
#include "sim/CountSource.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

/**
 * A counter's loudspeaker or headphone output into the sound card's input, recorded through
 * the PulseAudio client library (loaded when a recording opens; PipeWire answers through its
 * PulseAudio service). A recording thread reads the stream from its opening to the counter's
 * end, so that the server never holds audio older than a start; between start() and stop() it
 * hands each buffer to the click detector, else it drops it (the live view shows it still). A
 * pulse's time is its sample's, on the sound card's own clock, from the first sample kept after
 * the start, so the resolution is one sample (21 µs at 48 kHz) and the hold-off acts as a dead
 * time.
 */
class AudioCounter : public tavrel::CountSource {
public:
    static constexpr int kSampleRate = 48000;
    /** Samples per buffer read: 5 ms. */
    static constexpr int kBufferSamples = kSampleRate / 200;

    /** Opens the recording of `source` (empty: the default input); throws CountSourceError. */
    AudioCounter(const QString& source, const ClickDetector::Settings& settings);
    ~AudioCounter() override;

    std::string description() const override;
    bool givesPulseTimes() const override { return true; }
    std::int32_t durationStepMs() const override { return 1; }
    void start() override;
    tavrel::CountReading read(int maxWaitMs) override;
    void stop() override;

    /** Samples in the live view: the last 50 ms of signal. */
    static constexpr int kRecentSamples = kSampleRate / 20;
    /** The last 50 ms of the signal, oldest first (fewer before the first 50 ms are in). */
    std::vector<float> recentSignal() const;
    const ClickDetector::Settings& settings() const { return detector_.settings(); }

private:
    void record();

    QString source_;
    ClickDetector detector_;
    void* stream_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<float> recent_;
    std::condition_variable arrived_;
    std::vector<std::int64_t> pulses_;
    std::int64_t coveredNs_ = 0;
    std::int64_t missedSeen_ = 0;
    std::int64_t missed_ = 0;
    /** Between start() and stop(): buffers go to the detector. */
    bool counting_ = false;
    bool failed_ = false;
    bool stopping_ = false;
};
