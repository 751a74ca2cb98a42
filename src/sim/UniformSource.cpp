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

void UniformSource::reseedFromClock() {
    const TimeOfDay t = clock_ ? clock_() : systemTimeOfDay();
    // Milliseconds since midnight; at most 86 399 999, which fits in the 32-bit state.
    const std::int64_t ms =
        ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    seed_ = static_cast<std::uint32_t>(ms);
}

void UniformSource::setClock(Clock clock) { clock_ = std::move(clock); }

TimeOfDay UniformSource::systemTimeOfDay() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    std::int64_t ms = sinceEpoch.count() % 86'400'000;
    if (ms < 0) ms += 86'400'000;
    TimeOfDay t;
    t.millisecond = static_cast<int>(ms % 1000);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.hour = static_cast<int>(ms / 3'600'000);
    return t;
}

}  // namespace tavrel
