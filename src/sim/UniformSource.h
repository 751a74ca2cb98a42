#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "sim/Real.h"

namespace tavrel {

/** UTC time of day, as the re-seeding reads it. */
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/** Number of milliseconds in a day: the times of day are 0..86 399 999 ms. */
inline constexpr std::int64_t kMsPerDay = 86'400'000;

/** Splits a time of day given in milliseconds since midnight (0..86 399 999) into h:min:s.ms. */
constexpr TimeOfDay timeOfDayFromMs(std::int64_t msOfDay) {
    TimeOfDay t;
    t.hour = static_cast<int>(msOfDay / 3'600'000);
    t.minute = static_cast<int>(msOfDay / 60'000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    return t;
}

/**
 * The seed of a time of day: ((h × 60 + min) × 60 + s) × 1000 + ms, the milliseconds since
 * midnight (at most 86 399 999, which fits in the 32-bit state).
 */
constexpr std::uint32_t seedFromTimeOfDay(const TimeOfDay& t) {
    return static_cast<std::uint32_t>(
        ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
}

/**
 * The process-wide uniform random source: a 32-bit linear congruential generator,
 * seed ← seed × 134775813 + 1 (mod 2³²), uniform value = new seed / 2³² in [0, 1).
 * Owned by the core; every Poisson generator call re-seeds it from the clock.
 */
class UniformSource {
public:
    using Clock = std::function<TimeOfDay()>;

    /** The single instance shared by every generator of the program. */
    static UniformSource& instance();

    /** One generator step on a bare state: seed × 134775813 + 1, modulo 2³². */
    static constexpr std::uint32_t step(std::uint32_t seed) { return seed * 134775813u + 1u; }

    /** Advances the state and returns a value in [0, 1) with a resolution of 2⁻³². */
    Real next();

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    /**
     * seed ← ((h × 60 + min) × 60 + s) × 1000 + ms of the clock's UTC time of day. When the
     * clock still reads the millisecond of the previous re-seed, waits for the next one, for
     * at most 1 ms of real time: a clock pinned by a test keeps its seed after that wait.
     */
    void reseedFromClock();

    /** Replaces the clock (tests pin the seed this way); an empty function restores the system
     * clock. */
    void setClock(Clock clock);

    /** The system's UTC time of day with milliseconds. */
    static TimeOfDay systemTimeOfDay();

private:
    UniformSource() = default;

    std::uint32_t readClockSeed() const;

    std::uint32_t seed_ = 0;
    Clock clock_;
    /** Seed of the last re-seeding from the clock, if any. */
    std::optional<std::uint32_t> lastClockSeed_;
};

}  // namespace tavrel
