#pragma once

#include "devices/SerialCounter.h"

/**
 * A counter's pulse output wired to the RX pin of a USB-serial adapter: each pulse arrives as
 * one byte, whatever its value. A pulse's time is the byte's arrival; bytes that arrive
 * together came at least one byte time apart (10 bits at the line's speed, about 11 µs at
 * 921600 baud), which bounds the time resolution. More bytes than the line could carry since
 * the previous reading means pulses merged: said, not hidden. A pulse line may stay quiet for
 * long at a low rate: only a device that went away is a fault.
 *
 * The adapter's driver delivers what it received in packets (on FTDI adapters every
 * latency_timer ms, 16 by default): for interval measurements set it to 1 ms.
 */
class PulseCounter : public SerialCounter {
public:
    static constexpr qint32 kBaud = 921600;

    /** Opens the port; throws CountSourceError. */
    explicit PulseCounter(const QString& portName);

    /** The time one byte takes on the line, in ns. */
    std::int64_t byteTimeNs() const { return 10'000'000'000LL / kBaud; }

    bool givesPulseTimes() const override { return true; }
    std::int32_t durationStepMs() const override { return 1; }
    void start() override;
    tavrel::CountReading read(int maxWaitMs) override;
    void stop() override {}

private:
    std::int64_t startNs_ = 0;
    std::int64_t lastPulseNs_ = -1;
    std::int64_t lastReadNs_ = 0;
};
