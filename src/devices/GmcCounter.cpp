#include "devices/GmcCounter.h"

namespace {

/** Firmware pads the version with NULs or spaces (15 bytes and more on newer models). */
QString versionText(const QByteArray& answer) {
    QByteArray text;
    for (const char c : answer)
        if (c >= 0x20 && c < 0x7F) text += c;
    return QString::fromLatin1(text).trimmed();
}

bool isGmcVersion(const QByteArray& answer) { return versionText(answer).startsWith("GMC"); }

}  // namespace

GmcCounter::GmcCounter(const QString& portName) : SerialCounter(portName) {
    // The higher speed first: the newer models use it; then the older models' 57600.
    openPort(115200);
    QByteArray version = askVersion();
    if (!isGmcVersion(version)) {
        setBaud(57600);
        const QByteArray slower = askVersion();
        if (isGmcVersion(slower) || version.isEmpty()) version = slower;
    }
    if (version.isEmpty())
        fault(QT_TRANSLATE_NOOP("Tavrel", "Aucun compteur ne répond au port %1."));
    if (!isGmcVersion(version))
        fault(QT_TRANSLATE_NOOP("Tavrel",
                                "L'appareil du port %1 ne répond pas comme un compteur GMC."));
    identity_ = versionText(version);
}

GmcCounter::~GmcCounter() { stop(); }

QByteArray GmcCounter::askVersion() {
    drain(50);
    send("<GETVER>>");
    // 14 bytes on the older models, more on newer ones: wait for 14, then take what follows.
    QByteArray got = answer(1000, [](const QByteArray& a) { return a.size() >= 14; });
    if (!got.isEmpty()) got += receive(30);
    return got;
}

void GmcCounter::start() {
    pending_.clear();
    drain(50);
    send("<HEARTBEAT1>>");
    heartbeat_ = true;
    heard();
}

tavrel::CountReading GmcCounter::read(int maxWaitMs) {
    tavrel::CountReading reading;
    pending_ += receive(maxWaitMs);
    qsizetype at = 0;
    for (; at + 1 < pending_.size(); at += 2) {
        const auto high = static_cast<unsigned char>(pending_[at]);
        const auto low = static_cast<unsigned char>(pending_[at + 1]);
        if (high & 0xC0)
            fault(QT_TRANSLATE_NOOP(
                "Tavrel", "Le compteur du port %1 envoie une trame invalide (bits réservés)."));
        const std::int32_t count = ((high & 0x3F) << 8) | low;
        reading.seconds.push_back(count);
        if (count >= kFrameMaximum) reading.beyondResolution = true;
    }
    pending_.remove(0, at);
    // A heartbeat comes every second: 5 s without one is a counter gone.
    checkSilence();
    return reading;
}

void GmcCounter::stop() {
    if (!heartbeat_ || !port_.isOpen()) return;
    heartbeat_ = false;
    port_.write("<HEARTBEAT0>>");
    port_.waitForBytesWritten(200);
}
