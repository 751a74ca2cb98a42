#include "frame/EventPump.h"

#include <QCoreApplication>

#include <time.h>

namespace {

// The coarse monotonic clock is read from the vDSO in a few nanoseconds; its resolution
// (a few ms) is finer than the 10 ms between passes, which is all that matters here.
constexpr long long kIntervalNs = 10'000'000;
long long lastPassNs = 0;

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

}  // namespace

namespace EventPump {

void pump() {
    const long long now = nowNs();
    if (now - lastPassNs < kIntervalNs) return;
    lastPassNs = now;
    QCoreApplication::processEvents();
}

void pumpNow() {
    lastPassNs = nowNs();
    QCoreApplication::processEvents();
}

void passMade() { lastPassNs = nowNs(); }

}  // namespace EventPump
