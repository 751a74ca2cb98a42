#include "devices/PulseCounter.h"

#include "devices/CounterClock.h"

PulseCounter::PulseCounter(const QString& portName) : SerialCounter(portName) {
    openPort(kBaud);
    identity_ = QStringLiteral("Impulsions sur adaptateur série");
}

void PulseCounter::start() {
    drain(20);
    startNs_ = CounterClock::nowNs();
    lastPulseNs_ = -1;
    lastReadNs_ = 0;
}

tavrel::CountReading PulseCounter::read(int maxWaitMs) {
    tavrel::CountReading reading;
    const QByteArray bytes = receive(maxWaitMs);
    const std::int64_t now = CounterClock::nowNs() - startNs_;
    const auto n = static_cast<std::int64_t>(bytes.size());
    if (n > 0) {
        // More bytes than the line could carry since the previous reading: pulses merged.
        // (Bytes held back by the adapter come in bursts, but never faster than the line.)
        const std::int64_t since = now - lastReadNs_;
        if (since >= 0 && n > since / byteTimeNs() + 1) reading.beyondResolution = true;
        // The last byte ended its journey now; those before it at least a byte time earlier
        // each, and none before the previous pulse.
        const std::int64_t earliest = lastPulseNs_ < 0 ? 0 : lastPulseNs_ + byteTimeNs();
        const std::int64_t first = std::max(now - (n - 1) * byteTimeNs(), earliest);
        for (std::int64_t i = 0; i < n; ++i) {
            lastPulseNs_ = first + i * byteTimeNs();
            reading.pulseTimesNs.push_back(lastPulseNs_);
        }
    }
    lastReadNs_ = now;
    reading.coveredNs = std::max(now, lastPulseNs_);
    return reading;
}
