#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "sim/CountingStatistics.h"
#include "sim/Real.h"

namespace tavrel {

/**
 * How a counting series hands each count to the window. Every call happens on the caller's
 * thread, inside CountingSeries::count().
 */
class CountingObserver {
public:
    virtual ~CountingObserver() = default;
    /** Count i (1..n) of the series is `count`; `runningSum` is the total of counts 1..i. */
    virtual void onCount(std::int32_t /*i*/, std::int32_t /*count*/, Real /*runningSum*/) {}
    /** After every count (and once before the first): the interface may process events. */
    virtual void yield() = 0;
};

/**
 * A series of n counts of one duration, as a counter in front of one or two sources sees
 * them: each source is one array of n Poisson counts of its own mean, drawn one array after
 * the other, and count i of the series is the sum of the i-th counts of the arrays (a beta
 * part and a gamma background, say). The series then reports the counts one by one while
 * forming the running sum and sum of squares, and ends with the series' own statistics
 * (deviation with divisor n, floored at 0.00001).
 */
class CountingSeries {
public:
    /** Last position of each count array by default: a series of up to 10000 counts. */
    static constexpr std::int32_t kLastPosition = 10000;

    /**
     * Arrays of positions 0..lastPosition, allocated once: a longer series (the counts of a
     * whole class drawn in one generator call per source) asks for more.
     */
    explicit CountingSeries(std::int32_t lastPosition = kLastPosition);

    /**
     * Fills one array per mean with n counts (positions 1..n), in the order of the means,
     * each by its own generator call. Throws FloatError: RangeCheck for n outside
     * 1..lastPosition() or more than two means, DivisionByZero for a mean of 0.
     */
    void generate(std::initializer_list<std::int32_t> means, std::int32_t n);

    /**
     * Sums the arrays count by count, reporting each count to the observer, and returns the
     * statistics of the summed counts. The observer may yield to the interface between counts.
     */
    SeriesStatistics count(CountingObserver& observer);

    /**
     * Puts back the arrays of an earlier generate(), in the same order: one per source, each
     * holding the series' counts 1..n at its indices 0..n−1. count() then reports the very
     * counts and statistics that series reported. Throws FloatError(RangeCheck) for no array
     * or more than two, arrays of different lengths, or a length outside 1..lastPosition().
     */
    void restore(const std::vector<std::vector<std::int32_t>>& arrays);

    /** generate() then count(). */
    SeriesStatistics run(std::initializer_list<std::int32_t> means, std::int32_t n,
                         CountingObserver& observer);

    /** Last position of the arrays: the longest series they hold. */
    std::int32_t lastPosition() const { return lastPosition_; }
    /** Counts drawn by the last generate(). */
    std::int32_t size() const { return n_; }
    /** Number of arrays of the last generate() (1 or 2). */
    int arrayCount() const { return arrays_; }
    /** Array a (0 or 1), positions 0..lastPosition() (the series' counts at 1..n). */
    const std::vector<std::int32_t>& array(int a) const;
    /** Count i (1..n) of the series: the sum of the arrays at i. */
    std::int32_t summed(std::int32_t i) const;

private:
    std::vector<std::int32_t> counts_[2];
    std::int32_t lastPosition_ = kLastPosition;
    std::int32_t n_ = 0;
    int arrays_ = 0;
};

}  // namespace tavrel
