#pragma once

#include "sim/CountingSeries.h"
#include "sim/CountingStatistics.h"
#include "sim/Real.h"

#include <QPointer>

#include <functional>

class QLineEdit;

/**
 * The fields in which a measuring window follows a series of counts: the count just drawn,
 * its index, the counts still to come, the running mean and total, then the series' mean,
 * deviation and √mean, and the time field (the predicted time before, the measured time
 * after). A window passes the fields it has, visible or not; a field left null is skipped.
 * Every count is written as it comes: setting a field's text only schedules a repaint, and
 * the repaints of a pass are coalesced, so the screen always shows the latest count.
 */
class SeriesRunFields : public tavrel::CountingObserver {
public:
    struct Fields {
        QLineEdit* count = nullptr;
        QLineEdit* index = nullptr;
        QLineEdit* remaining = nullptr;
        QLineEdit* runningMean = nullptr;  ///< running mean, then the series' mean
        QLineEdit* total = nullptr;
        QLineEdit* deviation = nullptr;
        QLineEdit* theoreticalDeviation = nullptr;
        QLineEdit* time = nullptr;
    };

    /** `yield` hands control to the interface after each count (the window's pump point). */
    SeriesRunFields(const Fields& fields, std::function<void()> yield);

    /** Empties the count and status fields (not the time field). */
    void clear();
    /** Start of a series of n counts: fields emptied, the remaining count shows n. */
    void begin(std::int32_t n);
    /** End of the series: measured time (s, 2 decimals), mean, deviation and √mean. */
    void finish(const tavrel::SeriesStatistics& statistics, tavrel::Real elapsedSeconds);
    /** The predicted time of a series, in s with one decimal. */
    void showPredicted(tavrel::Real seconds);

    void onCount(std::int32_t i, std::int32_t count, tavrel::Real runningSum) override;
    void yield() override;

private:
    static void set(const QPointer<QLineEdit>& field, const QString& text);

    QPointer<QLineEdit> count_, index_, remaining_, runningMean_, total_, deviation_, theoretical_,
        time_;
    std::function<void()> yield_;
    std::int32_t n_ = 0;
};
