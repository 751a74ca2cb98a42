#pragma once

#include <chrono>
#include <functional>

/**
 * The pauses of the demonstration scripts. A pause is counted in steps; one step is a fixed
 * duration, the same for both routines, chosen so that the whole demonstration takes about
 * three minutes with Tempo 1. Each unit of Tempo above 1 lengthens the BusyWait pauses by
 * about 30 s in all, shared among them in proportion to their lengths; TempoX pauses do
 * not grow. While a pause lasts the interface keeps running: windows repaint, the stop picture
 * ends the program and "Menu" leaves the window; a pause inside a run of a window opened
 * from the menu is one of the run's pump points, so "Menu" ends the run there. The run
 * guard refuses every other start meanwhile.
 */
namespace Pauses {

/** The program's duration of one pause step. */
constexpr std::chrono::nanoseconds kDesignStep = std::chrono::microseconds(150);

/** What one unit of Tempo adds to the demonstration's BusyWait pauses, in all. */
constexpr std::chrono::seconds kTempoUnit{30};
constexpr long long kTempoUnitSteps = kTempoUnit / kDesignStep;
/**
 * The BusyWait steps the demonstration's scripts pause at Tempo 1, summed: the length the
 * extra time of a unit of Tempo is shared over.
 */
constexpr long long kDemoBusyWaitSteps = 497'000;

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
    /** The part of busyWait that Tempo added to the pauses. */
    long long tempoExtra = 0;
    long long total() const { return busyWait + tempoX + resultsHold; }
    /** All but what Tempo added: how long results stay on screen counts this. */
    long long withoutTempo() const { return total() - tempoExtra; }
};
Tally tally();

/**
 * Holds a demonstration window's final results on screen: when fewer than
 * kResultsHoldSteps steps were paused since its last run ended (`stepsSinceResults`, what
 * Tempo added left out), waits the rest, whatever the Tempo: Tempo's time comes on top. This is the
 * window's own wait, not one of its script's pauses: a test's sleeper does not see it, and with
 * zero-length steps it lasts nothing.
 */
void holdResults(long long stepsSinceResults);

}  // namespace Pauses

/**
 * Pause of `count` steps and, for each unit of Tempo above 1, its share of kTempoUnitSteps
 * (count / kDemoBusyWaitSteps of it); nothing when count or Tempo is 0 or less.
 */
void BusyWait(long long count);

/** Pause of count steps, whatever the Tempo (the activity window's own pause). */
void TempoX(long long count);
