/*
 * Wraps the serial port for the counter classes: it opens and configures it, sends commands,
 * collects bytes and turns port failures into CountSourceError. Incoming bytes pass through
 * receive(), which drain() calls too, so any of these reads can throw. Each arrival restarts the
 * silence timer that checkSilence() tests.
 */
#include "devices/SerialCounter.h"

#include "devices/CounterClock.h"

SerialCounter::SerialCounter(QString portName) : portName_(std::move(portName)) {
    port_.setPortName(portName_);
}

SerialCounter::~SerialCounter() {
    if (port_.isOpen()) port_.close();
}

std::string SerialCounter::description() const {
    return (identity_ + QStringLiteral(" — ") + portName_).toStdString();
}

void SerialCounter::openPort(qint32 baud) {
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite))
        fault(QT_TRANSLATE_NOOP("Tavrel", "Aucun compteur au port %1 : il ne s'ouvre pas."));
    // Starts the silence timer at opening; left at 0, it could make checkSilence() fault before
    // the device had time to speak.
    heard();
}

void SerialCounter::setBaud(qint32 baud) {
    if (!port_.setBaudRate(baud))
        fault(QT_TRANSLATE_NOOP("Tavrel", "Le port %1 refuse la vitesse demandée."));
}

void SerialCounter::send(const QByteArray& bytes) {
    if (port_.write(bytes) != bytes.size() || !port_.waitForBytesWritten(1000))
        fault(QT_TRANSLATE_NOOP(
            "Tavrel", "Le compteur du port %1 ne reçoit plus : le câble est-il débranché ?"));
}

QByteArray SerialCounter::receive(int maxWaitMs) {
    const char* const gone = QT_TRANSLATE_NOOP(
        "Tavrel", "Le compteur du port %1 a disparu : le câble est-il débranché ?");
    // Throws on the call after the one that gave the last bytes.
    if (gone_) fault(gone);
    // Waits only when nothing is buffered; the clamp matters because Qt takes -1 as a wait without
    // limit.
    if (port_.bytesAvailable() == 0) port_.waitForReadyRead(std::max(maxWaitMs, 0));
    const QSerialPort::SerialPortError error = port_.error();
    // A timeout only means a quiet line; cleared, it is not seen again by the next call.
    if (error == QSerialPort::TimeoutError) port_.clearError();
    QByteArray got = port_.readAll();
    if (!got.isEmpty()) heard();
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
        // What came before the cable was pulled is counted first; the fault follows.
        if (got.isEmpty()) fault(gone);
        gone_ = true;
    }
    return got;
}

void SerialCounter::drain(int ms) {
    QDeadlineTimer deadline(ms);
    // Stops at the first slice of up to 20 ms that brings nothing, so a quiet line costs less than
    // the full time; a device that keeps sending is cut off at the deadline.
    while (!deadline.hasExpired())
        if (receive(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 20))).isEmpty())
            break;
}

void SerialCounter::heard() { lastHeardNs_ = CounterClock::nowNs(); }

void SerialCounter::checkSilence() const {
    if (CounterClock::nowNs() - lastHeardNs_ >= kSilenceNs)
        fault(QT_TRANSLATE_NOOP("Tavrel", "Le compteur du port %1 ne donne plus rien depuis 5 s."));
}

void SerialCounter::fault(const char* frenchText) const {
    throw tavrel::CountSourceError(frenchText, portName_.toStdString());
}
