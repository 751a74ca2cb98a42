#pragma once

#include <QString>

/** What the session folder can say about one session without opening it as current. */
struct SessionSummary {
    QString path;       ///< the database file in the session folder
    QString createdAt;  ///< ISO 8601 UTC, from the session's meta table
    QString names;      ///< the students' names, as the session holds them
    qint64 measurementCount = 0;
    qint64 firstTakenAtMs = 0;  ///< milliseconds since 1970-01-01 UTC
    qint64 lastTakenAtMs = 0;
};
