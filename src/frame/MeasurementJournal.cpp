/*
 * Passes measurements between the windows and the installed session journal, and converts long
 * integer arrays to and from short named pieces. Reading and writing both get the journal through
 * `current()`, so without an open one a write does nothing and a read gives an empty list.
 * `putPieces` and `takePieces` must agree on `pieceName`, since the names alone carry the order of
 * the pieces.
 */
#include "frame/MeasurementJournal.h"

#include "frame/ErrorReporter.h"
#include "session/SessionJournal.h"
#include "sim/FloatError.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// Not owned: `current()` dereferences it, so install nullptr before the journal is destroyed.
SessionJournal* installed = nullptr;

}  // namespace

namespace MeasurementJournal {

void install(SessionJournal* journal) { installed = journal; }

SessionJournal* current() { return installed && installed->isOpen() ? installed : nullptr; }

void record(const QString& window, SessionMeasurement measurement, QWidget* reportTo) {
    SessionJournal* journal = current();
    if (!journal) return;
    measurement.window = window;
    measurement.takenAtMs = QDateTime::currentMSecsSinceEpoch();
    // The window may be gone when the write finishes, so the callback holds a QPointer, which then
    // reads as null.
    journal->recordInBackground(std::move(measurement),
                                [reportTo = QPointer<QWidget>(reportTo)](
                                    const SessionMeasurement&, const SessionError& error) {
                                    if (error)
                                        ErrorReporter::report(reportTo.data(), error.message);
                                });
}

QList<SessionMeasurement> lastChain(const QString& window) {
    SessionJournal* journal = current();
    if (!journal) return {};
    const QList<SessionMeasurement> all = journal->measurements(window);
    qsizetype start = 0;
    // The last mark wins: for mark, A, mark, B, C, `start` goes 1, then 3, leaving B and C.
    // Without a mark the whole list is returned.
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].kind == kOpened) start = i + 1;
    return all.mid(start);
}

// Three digits is a minimum width: piece 1000 becomes ".1000".
QString pieceName(const QString& name, qint64 k) {
    return name + QStringLiteral(".%1").arg(k, 3, 10, QLatin1Char('0'));
}

void putPieces(SessionMeasurement& m, const QString& name, std::span<const std::int32_t> values) {
    for (std::size_t start = 0, k = 0; start < values.size(); start += kPieceLength, ++k) {
        // The last piece takes what is left: 2500 values give pieces of 1000, 1000 and 500.
        const auto piece =
            values.subspan(start, std::min<std::size_t>(kPieceLength, values.size() - start));
        m.intArrays.insert(pieceName(name, static_cast<qint64>(k)),
                           QList<qint32>(piece.begin(), piece.end()));
    }
}

std::vector<std::int32_t> takePieces(const SessionMeasurement& m, const QString& name,
                                     qint64 length) {
    if (length < 0) throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
    std::vector<std::int32_t> values;
    // The reservation is capped at 1048576 values, so a wrong stored length cannot demand huge
    // memory up front; the vector still grows beyond that.
    values.reserve(static_cast<std::size_t>(std::min<qint64>(length, qint64(1) << 20)));
    for (qint64 k = 0; static_cast<qint64>(values.size()) < length; ++k) {
        const auto piece = m.intArrays.constFind(pieceName(name, k));
        if (piece == m.intArrays.constEnd() || piece->isEmpty())
            throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
        values.insert(values.end(), piece->begin(), piece->end());
    }
    // Whole pieces are appended, so the loop can overshoot: a length of 1500 with two pieces of
    // 1000 ends at 2000 and throws.
    if (static_cast<qint64>(values.size()) != length)
        throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck);
    return values;
}

QJsonObject shownTexts(std::initializer_list<const QLineEdit*> fields) {
    QJsonObject shown;
    // Fields sharing an object name leave one entry, the text of the last.
    for (const QLineEdit* field : fields) shown.insert(field->objectName(), field->text());
    return shown;
}

QJsonObject shownTexts(const QList<QLineEdit*>& fields) {
    QJsonObject shown;
    for (const QLineEdit* field : fields) shown.insert(field->objectName(), field->text());
    return shown;
}

}  // namespace MeasurementJournal
