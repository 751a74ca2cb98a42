/*
 * Turns queued start positions into samples: render() plays one voice, restarted whenever the
 * front of the queue falls due.
 */
#include "experiments/sound/ClickMixer.h"

#include <algorithm>
#include <utility>

ClickMixer::ClickMixer(std::vector<std::int16_t> sample) : sample_(std::move(sample)) {}

void ClickMixer::schedule(std::int64_t at) {
    at = std::max(at, position_);
    // An earlier position is raised to the last one queued, because render() tests only the front.
    if (!starts_.empty()) at = std::max(at, starts_.back());
    starts_.push_back(at);
}

void ClickMixer::render(std::int16_t* out, std::size_t n) {
    const auto length = static_cast<std::int64_t>(sample_.size());
    for (std::size_t i = 0; i < n; ++i, ++position_) {
        // Several clicks due at the same sample sound as one: they cannot be told apart.
        if (!starts_.empty() && starts_.front() <= position_) {
            while (!starts_.empty() && starts_.front() <= position_) starts_.pop_front();
            voiceStart_ = position_;
            ++started_;
        }
        const std::int64_t offset = position_ - voiceStart_;
        out[i] =
            voiceStart_ >= 0 && offset < length ? sample_[static_cast<std::size_t>(offset)] : 0;
        // With 3 samples begun at position 10, the voice ends at 12 (offset 2), so silent() holds
        // right after the last sample.
        if (voiceStart_ >= 0 && offset + 1 >= length) voiceStart_ = -1;
    }
}
