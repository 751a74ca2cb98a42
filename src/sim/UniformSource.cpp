#include "sim/UniformSource.h"

#include <chrono>
#include <utility>

namespace tavrel {

UniformSource& UniformSource::instance() {
    static UniformSource source;
    return source;
}

Real UniformSource::next() {
    seed_ = step(seed_);
    return static_cast<Real>(seed_) / 4294967296.0L;
}

std::uint32_t UniformSource::readClockSeed() const {
    return seedFromTimeOfDay(clock_ ? clock_() : systemTimeOfDay());
}

void UniformSource::reseedFromClock() {
    std::uint32_t seed = readClockSeed();
    if (seed == lastClockSeed_) {
        // A generator call takes well under a millisecond, so a second call can re-seed within
        // the clock millisecond of the first and replay its uniform values: a beta and a gamma
        // series summed count by count would then be correlated instead of independent. Wait
        // for the next millisecond. It begins at most 1 ms after the previous reading; one more
        // reading after the deadline makes sure a real clock has moved.
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + milliseconds(1);
        while (seed == lastClockSeed_) {
            const bool late = steady_clock::now() >= deadline;
            seed = readClockSeed();
            if (late) break;  // a pinned clock: keep its seed
        }
    }
    lastClockSeed_ = seed;
    seed_ = seed;
}

void UniformSource::setClock(Clock clock) { clock_ = std::move(clock); }

TimeOfDay UniformSource::systemTimeOfDay() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    std::int64_t ms = sinceEpoch.count() % kMsPerDay;
    if (ms < 0) ms += kMsPerDay;
    return timeOfDayFromMs(ms);
}

}  // namespace tavrel
