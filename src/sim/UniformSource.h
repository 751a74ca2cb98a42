#pragma once

#include <cstdint>
#include <functional>

#include "sim/Real.h"

namespace tavrel {

/** UTC time of day, as the re-seeding reads it. */
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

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

    /** seed ← ((h × 60 + min) × 60 + s) × 1000 + ms of the clock's UTC time of day. */
    void reseedFromClock();

    /** Replaces the clock (tests pin the seed this way); an empty function restores the system
     * clock. */
    void setClock(Clock clock);

    /** The system's UTC time of day with milliseconds. */
    static TimeOfDay systemTimeOfDay();

private:
    UniformSource() = default;

    std::uint32_t seed_ = 0;
    Clock clock_;
};

}  // namespace tavrel
