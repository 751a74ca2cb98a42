#include "frame/SessionStamp.h"

#include "frame/SharedSettings.h"

QString SessionStamp(const QString& userNames, const QDateTime& localNow) {
    // Date as yy_mm_dd, time as hh_mm on the 24-hour clock, each part followed by "_".
    return localNow.toString(QStringLiteral("yy_MM_dd_HH_mm_")) + userNames;
}

QString SessionStamp() {
    return SessionStamp(sharedSettings().userNames(), QDateTime::currentDateTime());
}

QString FileNameStamp(const QString& userNames, const QDateTime& localNow) {
    return localNow.toString(QStringLiteral("yyyy-MM-dd_HH-mm_")) + userNames;
}

QString FileNameStamp() {
    return FileNameStamp(sharedSettings().userNames(), QDateTime::currentDateTime());
}
