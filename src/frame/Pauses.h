#pragma once

#include <chrono>
#include <functional>

/**
 * The pauses of the demonstration scripts. A pause is counted in steps; one step is a fixed
 * duration chosen so that the whole demonstration takes about three minutes with Tempo 1
 * and about 30 s more per unit of Tempo. While a pause lasts the interface keeps running:
 * windows repaint, the stop picture ends the program and "Menu" leaves the window; a pause
 * inside a run of a window opened from the menu is one of the run's pump points, so "Menu"
 * ends the run there. The run guard refuses every other start meanwhile.
 */
namespace Pauses {

/** Duration of one pause step. */
std::chrono::nanoseconds stepDuration();
/** Tests set it to zero. */
void setStepDuration(std::chrono::nanoseconds step);

/**
 * What a pause does with its duration: wait while processing events, unless a test records
 * it instead.
 */
using Sleeper = std::function<void(std::chrono::nanoseconds)>;
/** Replaces the wait (an empty function restores it). */
void setSleeper(Sleeper sleeper);

}  // namespace Pauses

/** Pause of count × Tempo steps; nothing when count or Tempo is 0 or less. */
void BusyWait(long long count);

/** Pause of count steps, whatever the Tempo (the activity window's own pause). */
void TempoX(long long count);
