#pragma once

#include "devices/SerialCounter.h"

/**
 * A counter of the GQ GMC family (GMC-300, GMC-320 and the like). `<GETVER>>` tells the model
 * and firmware, at 115200 baud or, for older ones, 57600; `<HEARTBEAT1>>` has it send, every
 * second, that second's count in the low 14 bits of 2 bytes, MSB first (the two high bits are
 * reserved, and a frame with them set is refused); `<HEARTBEAT0>>` stops it. Counts come per
 * second: counting times are whole seconds, and no pulse's time is known.
 */
class GmcCounter : public SerialCounter {
public:
    /** The highest count a frame can carry: a second at or above it lost counts. */
    static constexpr std::int32_t kFrameMaximum = 0x3FFF;

    /** Opens the port and checks that a GMC counter answers; throws CountSourceError. */
    explicit GmcCounter(const QString& portName);
    ~GmcCounter() override;

    bool givesPulseTimes() const override { return false; }
    std::int32_t durationStepMs() const override { return 1000; }
    void start() override;
    tavrel::CountReading read(int maxWaitMs) override;
    void stop() override;

private:
    /** Asks `<GETVER>>` at the port's current speed; the version text, or empty. */
    QByteArray askVersion();

    QByteArray pending_;
    bool heartbeat_ = false;
};
