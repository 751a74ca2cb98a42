/*
 * Reads milliseconds from a replaceable source, kept in a function-local static so that it is
 * constructed before its first use.
 */
#include "sim/TickClock.h"

#include <chrono>
#include <utility>

namespace tavrel {

namespace {

TickClock::Source& installedSource() {
    static TickClock::Source source;
    return source;
}

}  // namespace

std::int64_t TickClock::now() {
    const Source& source = installedSource();
    return source ? source() : systemMs();
}

void TickClock::setSource(Source source) { installedSource() = std::move(source); }

std::int64_t TickClock::systemMs() {
    using namespace std::chrono;
    // Part milliseconds are dropped: 1.9 ms reads as 1.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tavrel
