#include "frame/Pauses.h"

#include "frame/EventPump.h"
#include "frame/ExperimentWindow.h"
#include "frame/SharedSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The step's length sets the pace of the whole demonstration. With Tempo 1 its scripts pause
// 497 000 BusyWait steps (population 50 000, interval 50 000, beta 97 000, aluminium
// 120 000, lead 90 000, distance 90 000) and the activity window 337 000 TempoX steps (its
// real-time run included); at 150 µs a step that is about 125 s, which with the runs
// themselves (the sound illustration's half minute of clicks, the paced population run) and
// the results held on screen comes to about three minutes. Each unit of Tempo adds 30 s to
// the BusyWait part, each pause lengthened by its share: 200 000 steps over 497 000, about
// 40 % of its length per unit.
std::chrono::nanoseconds step = Pauses::kDesignStep;
Pauses::Sleeper sleeper;
Pauses::Tally counted;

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

void pauseSteps(long long count, long long Pauses::Tally::*kind) {
    if (count <= 0) return;
    counted.*kind += count;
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

Tally tally() { return counted; }

void holdResults(long long stepsSinceResults) {
    const long long rest = kResultsHoldSteps - std::max(0LL, stepsSinceResults);
    if (rest <= 0) return;
    counted.resultsHold += rest;
    const std::chrono::nanoseconds duration = step * rest;
    if (duration.count() > 0) waitProcessingEvents(duration);
}

}  // namespace Pauses

void BusyWait(long long count) {
    const int tempo = sharedSettings().tempo();
    if (count <= 0 || tempo <= 0) return;
    const long long extra =
        count * (tempo - 1) * Pauses::kTempoUnitSteps / Pauses::kDemoBusyWaitSteps;
    counted.tempoExtra += extra;
    pauseSteps(count + extra, &Pauses::Tally::busyWait);
}

void TempoX(long long count) { pauseSteps(count, &Pauses::Tally::tempoX); }
