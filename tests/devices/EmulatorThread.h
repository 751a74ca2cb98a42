#pragma once

#include "CounterEmulator.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

/**
 * A counter emulator that answers requests on a thread of its own, as a device does while the
 * program waits for it; the test acts on it through with(), under the same lock.
 */
class EmulatorThread {
public:
    explicit EmulatorThread(CounterEmulator::Dialect dialect);
    ~EmulatorThread();

    const std::string& port() const { return emulator_.slavePath(); }
    /** Runs `action` on the emulator between two of its serving passes. */
    void with(const std::function<void(CounterEmulator&)>& action);
    /**
     * On the emulator's thread, once per serving pass: `step` acts on the emulator (sends the
     * next second of a known stream, pulls the cable at its end, …). Null stops it.
     */
    void play(std::function<void(CounterEmulator&)> step);
    /** Waits (at most 10 s, for what the test itself sent) until `condition` holds. */
    bool waitFor(const std::function<bool(CounterEmulator&)>& condition);

private:
    CounterEmulator emulator_;
    std::mutex mutex_;
    std::function<void(CounterEmulator&)> step_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
