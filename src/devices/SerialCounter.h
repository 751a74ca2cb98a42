#pragma once

#include "sim/CountSource.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QSerialPort>
#include <QString>

#include <algorithm>
#include <cstdint>

/**
 * What the serial counters share: the port, opened by name (a pseudo-terminal works as a
 * device), the bytes that come, and the faults a real device has. The program only reads a
 * counter: it sends the commands that ask, never one that sets.
 */
class SerialCounter : public tavrel::CountSource {
public:
    /** How long a counter that should speak may stay silent before it is taken as gone. */
    static constexpr std::int64_t kSilenceNs = 5'000'000'000LL;

    ~SerialCounter() override;

    std::string description() const override;
    const QString& portName() const { return portName_; }
    /** What the device said it is ("GMC-300Re 4.20"), or the kind of source. */
    const QString& identity() const { return identity_; }

protected:
    explicit SerialCounter(QString portName);

    /** Opens the port at `baud`, 8N1; throws "no device at the port". */
    void openPort(qint32 baud);
    void setBaud(qint32 baud);
    void send(const QByteArray& bytes);
    /**
     * Waits at most `maxWaitMs` for bytes and gives those that came (maybe none). Throws when
     * the device went away (the cable pulled).
     */
    QByteArray receive(int maxWaitMs);
    /** Gives what comes within `ms`, reading until `complete` says the answer is whole. */
    template <class Complete>
    QByteArray answer(int ms, Complete complete);
    /** Drops what waits in the input (an earlier answer's tail). */
    void drain(int ms);

    /** Data came now: the silence starts again. */
    void heard();
    /** Throws when nothing came for kSilenceNs (a device that should speak). */
    void checkSilence() const;

    /** Throws the fault `frenchText` with the port's name for %1. */
    [[noreturn]] void fault(const char* frenchText) const;

    QSerialPort port_;
    QString portName_;
    QString identity_;
    std::int64_t lastHeardNs_ = 0;
    bool gone_ = false;  // the device went away after the bytes last given
};

template <class Complete>
QByteArray SerialCounter::answer(int ms, Complete complete) {
    // The machine's time, not the counter clock: this waits for the device's own answer.
    QDeadlineTimer deadline(ms);
    QByteArray got;
    while (!complete(got) && !deadline.hasExpired())
        got += receive(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 50)));
    return got;
}
