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
