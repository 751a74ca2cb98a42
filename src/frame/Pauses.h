#pragma once

#include <chrono>
#include <functional>

/**
 * The pauses of the demonstration scripts. A pause is counted in steps; one step is a fixed
 * duration, the same for both routines, chosen so that the whole demonstration takes about
 * three minutes with Tempo 1 (BusyWait pauses grow in proportion to Tempo, TempoX pauses do
 * not). While a pause lasts the interface keeps running: windows repaint, the stop picture
 * ends the program and "Menu" leaves the window; a pause inside a run of a window opened
 * from the menu is one of the run's pump points, so "Menu" ends the run there. The run
 * guard refuses every other start meanwhile.
 */
namespace Pauses {

/** The program's duration of one pause step. */
constexpr std::chrono::nanoseconds kDesignStep = std::chrono::microseconds(150);

/**
 * The least time the final results of a demonstration window stay on screen, and the same
 * in pause steps: a window whose script pauses less after its last run holds them the rest
 * of this time before it is released.
 */
constexpr std::chrono::seconds kResultsOnScreen{8};
constexpr long long kResultsHoldSteps =
    (kResultsOnScreen + kDesignStep - std::chrono::nanoseconds(1)) / kDesignStep;

/** Duration of one pause step now. */
std::chrono::nanoseconds stepDuration();
/** Tests set it to zero (steps are still counted). */
void setStepDuration(std::chrono::nanoseconds step);

/**
 * What a pause does with its duration: wait while processing events, unless a test records
 * it instead.
 */
using Sleeper = std::function<void(std::chrono::nanoseconds)>;
/** Replaces the wait (an empty function restores it). */
void setSleeper(Sleeper sleeper);

/** Steps paused since the program started, by kind (a script's BusyWait counts Tempo in). */
struct Tally {
    long long busyWait = 0;
    long long tempoX = 0;
    long long resultsHold = 0;
    long long total() const { return busyWait + tempoX + resultsHold; }
};
Tally tally();

/**
 * Holds a demonstration window's final results on screen: when fewer than
 * kResultsHoldSteps steps were paused since its last run ended (`stepsSinceResults`), waits
 * the rest, whatever the Tempo. This is the window's own wait, not one of its script's
 * pauses: a test's sleeper does not see it, and with zero-length steps it lasts nothing.
 */
void holdResults(long long stepsSinceResults);

}  // namespace Pauses

/** Pause of count × Tempo steps; nothing when count or Tempo is 0 or less. */
void BusyWait(long long count);

/** Pause of count steps, whatever the Tempo (the activity window's own pause). */
void TempoX(long long count);
