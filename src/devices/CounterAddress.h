#pragma once

#include "devices/ClickDetector.h"
#include "sim/CountSource.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/**
 * Which source a run counts from, as the command line and the settings write it:
 * `simulation`, `gmc:PORT`, `radpro:PORT`, `impulsions:PORT` (pulses on a serial adapter) or
 * `audio[:SOURCE]` (the sound card's input; the default input without a source).
 */
struct CounterAddress {
    enum class Kind { Simulation, Gmc, RadPro, Pulses, Audio };

    Kind kind = Kind::Simulation;
    /** The serial port's name or path, or the recording source's name (empty: the default). */
    QString port;

    bool isSimulation() const { return kind == Kind::Simulation; }

    /** The written form, the inverse of parse(). */
    QString toString() const;
    /** The written form read; nothing for a text that names no source. */
    static std::optional<CounterAddress> parse(const QString& text);

    /** What `--compteur VALUE` (or `--counter VALUE`, `--compteur=VALUE`) asks for, if given. */
    static struct CounterChoice fromArguments(const QStringList& arguments);

    /**
     * Opens the counter and checks that it is the device named: a source ready to start.
     * Throws CountSourceError for a fault (the port named in it). The simulation opens nothing
     * here: null. `clicks`: how the sound card's clicks are told (threshold, polarity, hold-off).
     */
    std::unique_ptr<tavrel::CountSource> open(const ClickDetector::Settings& clicks = {}) const;
};

/** The command line's choice of a count source. */
struct CounterChoice {
    std::optional<CounterAddress> address;
    /** A French message with %1 for `value`, when the option is wrong. */
    QString error;
    QString value;
};
