#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

/**
 * One completed measurement or run of a window, as the session journal keeps it. The journal
 * does not interpret `values`: a window puts there what it needs to show the measurement
 * again (its inputs, results, the texts it showed). Every count or interval drawn goes into a
 * named array; a name is used once per measurement, across both kinds of array.
 */
/**
 * The kind of the mark a window writes where a new chain of its measurements begins (a visit
 * that measures anew): kept in the journal like a measurement, but no measurement, and left
 * out of the counts.
 */
inline const QString kChainMark = QStringLiteral("opened");

struct SessionMeasurement {
    qint64 id = 0;         ///< given by the journal when recorded; increases in recording order
    QString window;        ///< the window's class name, e.g. "TForm5"
    QString kind;          ///< what the window recorded, e.g. "series", "run", "trace"
    qint64 takenAtMs = 0;  ///< when it was taken, milliseconds since 1970-01-01 UTC
    QJsonObject values;
    QMap<QString, QList<qint32>> intArrays;
    QMap<QString, QList<double>> doubleArrays;

    bool operator==(const SessionMeasurement&) const = default;
};
