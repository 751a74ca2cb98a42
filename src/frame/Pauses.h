#pragma once

#include <chrono>
#include <functional>

/**
 * The pauses of the demonstration scripts. They block without processing events, so the
 * windows neither repaint nor react while they last. A pause is counted in steps; one
 * step is a fixed duration chosen so that the whole demonstration takes about three
 * minutes with Tempo 1 and about 30 s more per unit of Tempo.
 */
namespace Pauses {

/** Duration of one pause step. */
std::chrono::nanoseconds stepDuration();
/** Tests set it to zero. */
void setStepDuration(std::chrono::nanoseconds step);

/** What a pause does with its duration: sleep, unless a test records it instead. */
using Sleeper = std::function<void(std::chrono::nanoseconds)>;
/** Replaces the sleep (an empty function restores it). */
void setSleeper(Sleeper sleeper);

}  // namespace Pauses

/** Pause of count × Tempo steps; nothing when count or Tempo is 0 or less. */
void BusyWait(long long count);

/** Pause of count steps, whatever the Tempo (the activity window's own pause). */
void TempoX(long long count);
