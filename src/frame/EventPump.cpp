#include "frame/EventPump.h"

#include <QCoreApplication>

#include <time.h>

namespace {

// The coarse monotonic clock is read from the vDSO in a few nanoseconds; its resolution
// (a few ms) is finer than the 10 ms between passes, which is all that matters here.
long long intervalNs = EventPump::kDefaultInterval.count();
long long lastPassNs = 0;

long long machineNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

/** A clock a test pinned; null: the machine's, read in place (pump() is on every step). */
EventPump::Clock pinnedClock = nullptr;

long long nowNs() { return pinnedClock ? pinnedClock() : machineNs(); }

}  // namespace

namespace EventPump {

void pump() {
    const long long now = nowNs();
    if (now - lastPassNs < intervalNs) return;
    lastPassNs = now;
    QCoreApplication::processEvents();
}

void pumpNow() {
    lastPassNs = nowNs();
    QCoreApplication::processEvents();
}

void passMade() { lastPassNs = nowNs(); }

std::chrono::nanoseconds setInterval(std::chrono::nanoseconds interval) {
    const std::chrono::nanoseconds previous(intervalNs);
    intervalNs = interval.count();
    return previous;
}

void setClock(Clock replacement) { pinnedClock = replacement; }

}  // namespace EventPump
