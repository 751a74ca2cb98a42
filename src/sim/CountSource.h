#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrel {

/**
 * What a source of counts delivered since its previous reading. A counter that reports counts
 * per second fills `seconds`; a source that sees each pulse fills `pulseTimesNs` and
 * `coveredNs`.
 */
struct CountReading {
    /** Counts of each whole second completed since the previous reading, in order. */
    std::vector<std::int32_t> seconds;
    /** Time of each pulse since start(), in ns, increasing. */
    std::vector<std::int64_t> pulseTimesNs;
    /** Every pulse before this time (ns since start()) has been given, in this or an earlier
     * reading. */
    std::int64_t coveredNs = 0;
    /** The pulse rate went beyond what the source can tell apart: counts were lost. */
    bool beyondResolution = false;
};

/** A fault of a real counter (no device, not the expected device, a bad frame, silence, a pulled
 * cable). */
class CountSourceError : public std::runtime_error {
public:
    /**
     * `text` is the French message with `%1` where `argument` (the port, most often) goes:
     * what() is the message as said in French; the interface translates `text` and puts the
     * argument in.
     */
    CountSourceError(std::string text, std::string argument = {});

    const std::string& text() const { return text_; }
    const std::string& argument() const { return argument_; }

private:
    std::string text_;
    std::string argument_;
};

/**
 * Where a run's counts come from when they are not simulated: a connected counter. A source is
 * opened (and its device checked) by whoever makes it; a run then calls start(), read() until
 * it has what it needs, and stop(). Every call happens on the run's thread; read() waits at
 * most the time given, so that the run gives the interface control back between readings.
 */
class CountSource {
public:
    virtual ~CountSource() = default;

    /** Who counts, for the windows and their records: "GMC-300Re 4.20 — /dev/ttyUSB0". */
    virtual std::string description() const = 0;
    /** Each pulse's time is known: the source can feed interval measurements. */
    virtual bool givesPulseTimes() const = 0;
    /** Counting durations are whole multiples of this many ms (1000 for counts per second). */
    virtual std::int32_t durationStepMs() const = 0;

    /** Counting starts now. Throws CountSourceError. */
    virtual void start() = 0;
    /** Waits at most `maxWaitMs` for the device, then gives what came. Throws CountSourceError. */
    virtual CountReading read(int maxWaitMs) = 0;
    /** Counting ends (the device is told so where it must be); never throws. */
    virtual void stop() = 0;
};

}  // namespace tavrel
