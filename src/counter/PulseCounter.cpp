/*
 * Turns bytes arriving on a serial port into pulse times, one pulse per byte whatever its value.
 * start() sets the zero, and read() spreads each batch back from its arrival.
 */
#include "counter/PulseCounter.h"

#include "counter/CounterClock.h"

PulseCounter::PulseCounter(const QString& portName) : SerialCounter(portName) {
    openPort(kBaud);
    identity_ = QStringLiteral("Impulsions sur adaptateur série");
}

void PulseCounter::start() {
    drain(20);
    startNs_ = CounterClock::nowNs();
    lastPulseNs_ = -1;
}

tavrel::CountReading PulseCounter::read(int maxWaitMs) {
    tavrel::CountReading reading;
    const QByteArray bytes = receive(maxWaitMs);
    const std::int64_t now = CounterClock::nowNs() - startNs_;
    const auto n = static_cast<std::int64_t>(bytes.size());
    if (n > 0) {
        // The last byte ended its journey now; the ones before it at least a byte time earlier
        // each.
        std::int64_t first = now - (n - 1) * byteTimeNs();
        // With a byte time of 1 ms, three bytes received at 10 ms get 8, 9 and 10 ms; after a
        // pulse at 9 ms they move to 10, 11 and 12, and the reading is marked.
        const std::int64_t earliest = lastPulseNs_ < 0 ? 0 : lastPulseNs_ + byteTimeNs();
        if (first < earliest) {
            reading.beyondResolution = lastPulseNs_ >= 0;
            first = earliest;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t t = std::max(first + i * byteTimeNs(), earliest);
            reading.pulseTimesNs.push_back(t);
            lastPulseNs_ = t;
        }
    }
    // Pulses moved later may lie after now, and the covered time must include them.
    reading.coveredNs = std::max(now, lastPulseNs_);
    return reading;
}
