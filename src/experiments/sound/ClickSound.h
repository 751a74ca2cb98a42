#pragma once

#include "experiments/sound/DecayClickModel.h"

#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

/**
 * The loudspeaker's click for each decay: a 6 ms tick sample of the program's resources,
 * played without waiting for it to end. A click while the previous one still sounds starts
 * it again, so that fast decays are heard as a buzz, as on a Geiger counter.
 *
 * The run that issues the clicks is an active wait on the interface thread, so the sound is
 * made on a thread of its own: click() only stamps the time, and the output thread places
 * each click in a continuous stream to the sound server at its time, a fixed latency later,
 * so that the irregular spacing of the decays is heard as it is. Without a sound server (no
 * audio device, none running, a program built without it) a click does nothing and the run
 * goes on silently.
 */
class ClickSound : public tavrel::DecayClick {
public:
    ClickSound();
    ~ClickSound() override;
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    /** Returns at once: the click sounds about `kLatencyMs` later. */
    void click() override;

    /** Where the sample is: a resource of the program, never a file of the user's. */
    static QUrl sampleUrl();
    /** The sample is decoded and can be played. */
    bool isReady() const { return !sample_.empty(); }
    /** The sample's rate in samples per second (0 when it could not be read). */
    int sampleRate() const { return sampleRate_; }
    /** The sample, 16-bit mono. */
    const std::vector<std::int16_t>& sample() const { return sample_; }

    /** From a click to its sound: the stream the output thread keeps ahead of the server. */
    static constexpr int kLatencyMs = 40;

private:
    class Output;
    std::vector<std::int16_t> sample_;
    int sampleRate_ = 0;
    std::unique_ptr<Output> output_;
};
