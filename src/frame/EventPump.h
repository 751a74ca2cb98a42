#pragma once

/**
 * Hands control back to the interface during long runs. pump() is cheap enough to call
 * at every step of a million-step loop: it processes pending events only when about
 * 10 ms have passed since the last pass, so the screen refreshes at display rate and a
 * click on the stop picture or "Menu" is answered within a few milliseconds.
 */
namespace EventPump {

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

}  // namespace EventPump
