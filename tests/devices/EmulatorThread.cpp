/*
 * Runs the emulator on its own thread, alternating a locked pass, where the test's step runs just
 * before serving, with an unlocked wait of at most 5 ms. The test's calls take the same mutex, so
 * they fall between passes. Callbacks run with that mutex held, so they must not call play, with
 * or waitFor.
 */
#include "EmulatorThread.h"

#include <chrono>

#include <poll.h>

EmulatorThread::EmulatorThread(CounterEmulator::Dialect dialect)
    : emulator_(dialect), thread_([this] {
          while (!done_) {
              int fd = -1;
              {
                  std::lock_guard lock(mutex_);
                  if (step_) step_(emulator_);
                  if (!emulator_.serve())
                      fd = -1;
                  else
                      fd = emulator_.masterFd();
              }
              // A negative descriptor gives poll a count of 0, making it a plain 5 ms pause.
              pollfd p{fd, POLLIN, 0};
              ::poll(&p, fd < 0 ? 0 : 1, 5);
          }
      }) {}

EmulatorThread::~EmulatorThread() {
    done_ = true;
    thread_.join();
}

void EmulatorThread::play(std::function<void(CounterEmulator&)> step) {
    std::lock_guard lock(mutex_);
    step_ = std::move(step);
}

void EmulatorThread::with(const std::function<void(CounterEmulator&)>& action) {
    std::lock_guard lock(mutex_);
    action(emulator_);
}

bool EmulatorThread::waitFor(const std::function<bool(CounterEmulator&)>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard lock(mutex_);
            if (condition(emulator_)) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
