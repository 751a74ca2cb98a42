#include "frame/Pauses.h"

#include "frame/EventPump.h"
#include "frame/ExperimentWindow.h"
#include "frame/SharedSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The demonstration scripts pause 447 000 steps times Tempo in all (interval 50 000,
// beta 97 000, aluminium 120 000, lead 90 000, distance 90 000), so 67 µs a step makes
// each unit of Tempo add about 30 s. The activity window's own pauses (about 337 000
// steps, its real-time run included) and the runs themselves fill the rest of the three
// minutes announced on the menu.
std::chrono::nanoseconds step = std::chrono::microseconds(67);
Pauses::Sleeper sleeper;

/**
 * Waits `duration` while the interface runs: sleeps in the event loop until an event or the
 * end of the pause wakes it. Below a millisecond, what is left is slept (timers count in
 * milliseconds). Leaves early, by the window base's unwinding, when the user has left the
 * window of the run the pause belongs to.
 */
void waitProcessingEvents(std::chrono::nanoseconds duration) {
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(duration);
        return;
    }
    const Clock::time_point end = Clock::now() + duration;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const auto left = end - Clock::now();
        if (left <= Clock::duration::zero()) break;
        if (left < std::chrono::milliseconds(1)) {
            std::this_thread::sleep_for(left);
            break;
        }
        wake.start(std::chrono::duration_cast<std::chrono::milliseconds>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ExperimentWindow::endRunIfLeft();
    }
    // The pause was the run's pass of events: what the run changes next waits for its next
    // pause (or the pump's next pass) to be painted.
    EventPump::passMade();
}

void pauseSteps(long long count) {
    if (count <= 0) return;
    const std::chrono::nanoseconds duration = step * count;
    if (sleeper)
        sleeper(duration);
    else if (duration.count() > 0)
        waitProcessingEvents(duration);
}

}  // namespace

namespace Pauses {

std::chrono::nanoseconds stepDuration() { return step; }

void setStepDuration(std::chrono::nanoseconds duration) { step = duration; }

void setSleeper(Sleeper replacement) { sleeper = std::move(replacement); }

}  // namespace Pauses

void BusyWait(long long count) {
    const int tempo = sharedSettings().tempo();
    if (count <= 0 || tempo <= 0) return;
    pauseSteps(count * tempo);
}

void TempoX(long long count) { pauseSteps(count); }
