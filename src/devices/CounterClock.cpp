/*
 * Gives the program's counters their time from one shared source that can be replaced.
 */
#include "devices/CounterClock.h"

#include <chrono>

namespace {
CounterClock::Source& installed() {
    static CounterClock::Source source;
    return source;
}
}  // namespace

namespace CounterClock {

std::int64_t nowNs() {
    // An empty function tests false, which selects the steady clock.
    if (const Source& source = installed()) return source();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setSource(Source source) { installed() = std::move(source); }

}  // namespace CounterClock
