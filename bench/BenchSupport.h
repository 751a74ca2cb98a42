#pragma once

#include "sim/UniformSource.h"

#include <cstdint>
#include <memory>

/**
 * Pins the clock that the uniform source re-seeds from to one that moves on by a millisecond
 * at each reading, from 10:00:00.000. Two generator calls within one real clock millisecond
 * would otherwise make the second wait for the next millisecond (so that it draws other
 * values): a benchmark of a series then times that wait, about 1 ms a call, not the work.
 * The figures are also repeatable from run to run.
 */
inline void pinSeedClock() {
    auto ms = std::make_shared<std::int64_t>(36'000'000);
    tavrel::UniformSource::instance().setClock(
        [ms] { return tavrel::timeOfDayFromMs((*ms)++ % 86'400'000); });
}
