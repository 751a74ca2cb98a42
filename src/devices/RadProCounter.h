#pragma once

#include "devices/SerialCounter.h"

/**
 * A counter running the Rad Pro firmware: request lines ending "\n", answers `OK …` or
 * `ERROR` ending "\n" or "\r\n". `GET deviceId` tells "hardware;software;id"; `GET
 * tubePulseCount` the lifetime pulse count (it wraps at 2³²), read once a second so that
 * successive differences are the counts of successive seconds. Counting times are whole
 * seconds; no pulse's time is known.
 */
class RadProCounter : public SerialCounter {
public:
    /** Opens the port and checks that Rad Pro answers; throws CountSourceError. */
    explicit RadProCounter(const QString& portName);

    /**
     * The time between two readings of the pulse count, 1 s by default; 0 asks again as soon as
     * an answer came (with an emulator that ends one second per reading, a run as fast as the
     * machine allows).
     */
    void setReadingPeriodNs(std::int64_t periodNs) { periodNs_ = periodNs; }
    /** The tube's dead time the counter measured, in s (0 when it does not say). */
    double tubeDeadTime() const { return deadTime_; }

    bool givesPulseTimes() const override { return false; }
    std::int32_t durationStepMs() const override { return 1000; }
    void start() override;
    tavrel::CountReading read(int maxWaitMs) override;
    void stop() override {}

private:
    /** Sends a request and gives its answer's text after "OK ", throwing on anything else. */
    QByteArray ask(const QByteArray& request);
    void request();
    /** The value of one answer line to `GET tubePulseCount`. */
    std::uint32_t pulseCountOf(const QByteArray& line) const;

    QByteArray pending_;
    std::int64_t periodNs_ = 1'000'000'000LL;
    std::int64_t nextRequestNs_ = 0;
    std::int64_t askedNs_ = 0;
    bool asked_ = false;
    std::uint32_t lastCount_ = 0;
    double deadTime_ = 0;
};
