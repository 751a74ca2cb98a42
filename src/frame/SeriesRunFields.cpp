/*
 * Writes the progress and result of a counting series into text fields lent by a window. begin()
 * must come first, as it stores the length onCount() subtracts from; finish() then puts the final
 * statistics over the running ones. The fields are held by QPointer, so one deleted meanwhile
 * reads as null and is skipped.
 */
#include "frame/SeriesRunFields.h"

#include "frame/FormKit.h"

#include <QLineEdit>

#include <utility>

using FormKit::fixed;

SeriesRunFields::SeriesRunFields(const Fields& fields, std::function<void()> yield)
    : count_(fields.count),
      index_(fields.index),
      remaining_(fields.remaining),
      runningMean_(fields.runningMean),
      total_(fields.total),
      deviation_(fields.deviation),
      theoretical_(fields.theoreticalDeviation),
      time_(fields.time),
      yield_(std::move(yield)) {}

void SeriesRunFields::set(const QPointer<QLineEdit>& field, const QString& text) {
    if (field) field->setText(text);
}

void SeriesRunFields::clear() {
    // time_ is not in the list, so the predicted time stays visible while a series runs.
    for (const QPointer<QLineEdit>& f :
         {count_, index_, remaining_, runningMean_, total_, deviation_, theoretical_})
        if (f) f->clear();
}

void SeriesRunFields::begin(std::int32_t n) {
    clear();
    n_ = n;
    set(remaining_, QString::number(n));
}

// i starts at 1, since the sum is divided by it. With n_ = 5, i = 2 and a sum of 205, 3 counts
// remain and the mean is 102.5.
void SeriesRunFields::onCount(std::int32_t i, std::int32_t count, tavrel::Real runningSum) {
    set(count_, QString::number(count));
    if (index_) index_->setText(QString::number(i));
    if (remaining_) remaining_->setText(QString::number(n_ - i));
    if (runningMean_) runningMean_->setText(fixed(runningSum / i, 12, 3));
    if (total_) total_->setText(fixed(runningSum, 12, 0));
}

void SeriesRunFields::yield() {
    if (yield_) yield_();
}

void SeriesRunFields::finish(const tavrel::SeriesStatistics& s, tavrel::Real elapsedSeconds) {
    set(time_, fixed(elapsedSeconds, 12, 2));
    set(runningMean_, fixed(s.mean, 12, 3));
    set(deviation_, fixed(s.deviation, 10, 3));
    set(theoretical_, fixed(s.theoreticalDeviation, 10, 3));
}

void SeriesRunFields::showPredicted(tavrel::Real seconds) { set(time_, fixed(seconds, 12, 1)); }
