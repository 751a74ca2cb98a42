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

}  // namespace EventPump
