#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

/**
 * The loudspeaker's signal, sample by sample: silence, and the click sample started at the
 * stream positions it is given. A click that starts while the previous one still sounds
 * starts the sample again, so that fast decays are heard as a buzz, as on a Geiger counter.
 * Positions are counted in samples from the start of the stream.
 */
class ClickMixer {
public:
    explicit ClickMixer(std::vector<std::int16_t> sample);

    /**
     * A click at stream position `at`. Clicks come in time order; one whose position is
     * already rendered starts at the next sample rendered, so that none is lost.
     */
    void schedule(std::int64_t at);

    /** Writes the next `n` samples of the stream and moves on by as many. */
    void render(std::int16_t* out, std::size_t n);

    /** Position of the next sample to render. */
    std::int64_t position() const { return position_; }

    /** Nothing sounds and no click waits: the rest of the stream is silence. */
    bool silent() const { return voiceStart_ < 0 && starts_.empty(); }

    /** Clicks started so far (each restart counts). */
    std::int64_t started() const { return started_; }

private:
    std::vector<std::int16_t> sample_;
    std::deque<std::int64_t> starts_;  // positions of the clicks to come, ascending
    std::int64_t position_ = 0;
    std::int64_t voiceStart_ = -1;  // where the sounding click began, -1 when none sounds
    std::int64_t started_ = 0;
};
