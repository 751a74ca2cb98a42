/*
 * Talks to a Rad Pro counter in text lines and turns its running pulse total into counts per
 * period. The constructor identifies the device; start() takes a first total as the baseline; each
 * read() then sends a request if one is due, collects bytes in pending_, and reports the
 * difference for each complete line. asked_ keeps at most one request of read() unanswered, so
 * start() must come before read().
 */
#include "devices/RadProCounter.h"

#include "devices/CounterClock.h"

#include <QList>

namespace {
bool hasLine(const QByteArray& bytes) { return bytes.contains('\n'); }

QByteArray firstLine(const QByteArray& bytes) { return bytes.left(bytes.indexOf('\n')).trimmed(); }
}  // namespace

RadProCounter::RadProCounter(const QString& portName) : SerialCounter(portName) {
    openPort(115200);
    drain(50);
    send("GET deviceId\n");
    const QByteArray got = answer(1000, hasLine);
    if (got.isEmpty()) fault(QT_TRANSLATE_NOOP("Tavrel", "Aucun compteur ne répond au port %1."));
    const QByteArray line = firstLine(got);
    const QList<QByteArray> fields = line.mid(3).split(';');
    // Checked before fields[0] and fields[1] are used: "OK A;B;C" gives the identity "A (B)",
    // while an answer cut short before its newline is refused.
    if (!hasLine(got) || !line.startsWith("OK ") || fields.size() < 2)
        fault(QT_TRANSLATE_NOOP("Tavrel",
                                "L'appareil du port %1 ne répond pas comme un compteur Rad Pro."));
    identity_ = QString::fromUtf8(fields[0]).trimmed() + QStringLiteral(" (") +
                QString::fromUtf8(fields[1]).trimmed() + QStringLiteral(")");
    // Older firmware has no dead time to tell: answered ERROR, it stays unknown.
    send("GET tubeDeadTime\n");
    const QByteArray dead = firstLine(answer(1000, hasLine));
    if (dead.startsWith("OK ")) deadTime_ = dead.mid(3).toDouble();
}

std::uint32_t RadProCounter::pulseCountOf(const QByteArray& line) const {
    bool ok = false;
    // Without "OK " the conversion is never tried and ok stays false, so ERROR faults instead of
    // passing for a count of 0.
    const qulonglong value = line.startsWith("OK ") ? line.mid(3).trimmed().toULongLong(&ok) : 0;
    if (!ok || value > 0xFFFFFFFFULL)
        fault(QT_TRANSLATE_NOOP(
            "Tavrel",
            "Le compteur du port %1 donne une réponse invalide au lieu du nombre d'impulsions."));
    return static_cast<std::uint32_t>(value);
}

void RadProCounter::request() {
    send("GET tubePulseCount\n");
    asked_ = true;
    askedNs_ = CounterClock::nowNs();
}

void RadProCounter::start() {
    pending_.clear();
    // A late answer to an earlier request would otherwise be taken as the baseline.
    drain(50);
    send("GET tubePulseCount\n");
    const QByteArray got = answer(5000, hasLine);
    if (got.isEmpty())
        fault(QT_TRANSLATE_NOOP("Tavrel", "Le compteur du port %1 ne donne plus rien depuis 5 s."));
    lastCount_ = pulseCountOf(firstLine(got));
    // Bytes after the first line are kept for read(), which may receive the rest of that line
    // later.
    pending_ = got.mid(got.indexOf('\n') + 1);
    asked_ = false;
    nextRequestNs_ = CounterClock::nowNs() + periodNs_;
}

tavrel::CountReading RadProCounter::read(int maxWaitMs) {
    tavrel::CountReading reading;
    const std::int64_t now = CounterClock::nowNs();
    if (!asked_ && now >= nextRequestNs_) {
        request();
        // On the schedule of the start, not of this call: seconds stay seconds.
        nextRequestNs_ += periodNs_;
        // After a long pause the missed requests are not sent in a burst: with a 1 s period, due
        // at 5 s but called at 7.5 s, the next is due at 8.5 s.
        if (nextRequestNs_ < now) nextRequestNs_ = now + periodNs_;
    }
    pending_ += receive(maxWaitMs);
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (line.isEmpty()) continue;
        const std::uint32_t count = pulseCountOf(line);
        // Unsigned difference: the lifetime count wraps at 2³², the second's count does not.
        reading.seconds.push_back(static_cast<std::int32_t>(count - lastCount_));
        // Each total is the base of the next difference: from 4294967290 to 4 gives 10 counts.
        lastCount_ = count;
        asked_ = false;
    }
    // Timed from the request, so the idle time between two requests is not taken for silence.
    if (asked_ && CounterClock::nowNs() - askedNs_ >= kSilenceNs)
        fault(QT_TRANSLATE_NOOP("Tavrel", "Le compteur du port %1 ne donne plus rien depuis 5 s."));
    return reading;
}
