#pragma once

#include <chrono>

/**
 * Hands control back to the interface during long runs. pump() is cheap enough to call
 * at every step of a million-step loop: it processes pending events only when about
 * 10 ms have passed since the last pass, so the screen refreshes at display rate and a
 * click on the stop picture or "Menu" is answered within a few milliseconds.
 */
namespace EventPump {

/** The time between two passes of pump() when nothing pins it. */
inline constexpr std::chrono::nanoseconds kDefaultInterval = std::chrono::milliseconds(10);

void pump();
/** One pass at once, whatever the time since the last. */
void pumpNow();
/**
 * Events were just processed elsewhere (a pause waits processing them): the next pass is
 * due 10 ms from now. What a run changes right after a pause (a chart refilled) is then
 * painted inside the run's next pause, if one comes within those 10 ms, instead of in a
 * pass of its own between the pauses, where the painting would lengthen the run.
 */
void passMade();

/**
 * Sets the time between two passes of pump() and gives the previous one. Zero makes every
 * call a pass: a run then hands control to the interface at each of its pump points,
 * however fast the machine counts, which is how a test acts "in the middle of a run".
 */
std::chrono::nanoseconds setInterval(std::chrono::nanoseconds interval);

/** A monotonic clock, in nanoseconds. */
using Clock = long long (*)();

/**
 * Replaces the clock the pump measures its interval on (tests pin it to decide exactly
 * when a pass is due); null puts the machine's monotonic clock back.
 */
void setClock(Clock clock);

}  // namespace EventPump
