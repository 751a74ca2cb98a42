#pragma once

#include <cstdint>
#include <functional>

namespace tavrel {

/**
 * The program's millisecond tick counter: milliseconds from an arbitrary origin that never go
 * back (run durations, click timing, waits). One clock for the whole program, read through
 * tickCountMs(); tests replace its source to pin or step time, as they do the uniform
 * source's time of day.
 */
class TickClock {
public:
    using Source = std::function<std::int64_t()>;

    /** The current tick count in ms, from the installed source or the system's steady clock. */
    static std::int64_t now();

    /** Replaces the source (tests pin time this way); an empty function restores the system's. */
    static void setSource(Source source);

    /** The system's steady clock in ms, the source used unless a test replaced it. */
    static std::int64_t systemMs();
};

/** The millisecond tick count: TickClock::now(). */
inline std::int64_t tickCountMs() { return TickClock::now(); }

}  // namespace tavrel
