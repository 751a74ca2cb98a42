#pragma once

#include <QDateTime>
#include <QString>

/**
 * "yy_mm_dd_hh_mm_" followed by the user names: the stamp the windows show so that a
 * printout can be traced to its session. With empty names it is 15 characters long.
 */
QString SessionStamp(const QString& userNames, const QDateTime& localNow);

/** The stamp of now, with the user names of the shared settings. */
QString SessionStamp();

/**
 * "yyyy-MM-dd_hh-mm_" followed by the user names: the stamp of proposed file names, an ISO
 * date and the time on the 24-hour clock, so that the files of a session sort by date and
 * read the same on every system. With empty names it is 17 characters long.
 */
QString FileNameStamp(const QString& userNames, const QDateTime& localNow);

/** The file names' stamp of now, with the user names of the shared settings. */
QString FileNameStamp();
