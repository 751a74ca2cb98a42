#pragma once

#include "sim/CountingStatistics.h"
#include "sim/Histogram.h"
#include "sim/Real.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavrel {

/** What the activity window reads from its controls when a run starts. */
struct ActivityInputs {
    std::int32_t measurementCount = 10000;  ///< N, 2..60000
    std::int32_t durationMs = 50;           ///< D, counting duration of one measurement
    std::int32_t distanceIndex = 0;         ///< 0..4 for 3, 4.25, 6, 8.5 and 12 cm
    bool realTime = false;                  ///< show the histogram as it builds up
};

/**
 * How the counting loop hands each measurement to the window. Every call happens on the
 * caller's thread, inside ActivityModel::count().
 */
class ActivityObserver {
public:
    virtual ~ActivityObserver() = default;
    /** Real-time runs only: measurement i gave `count`; `runningSum` is the total so far. */
    virtual void onMeasurement(std::int32_t i, std::int32_t count, Real runningSum) = 0;
    /** Real-time runs only, from the 6th measurement: the histogram holds measurements 1..i. */
    virtual void onRealTimeTrace(std::int32_t i) = 0;
    /** After every measurement (and after onMeasurement): the interface may process events. */
    virtual void yield() = 0;
};

/**
 * The activity experiment: N counts of a fixed duration D of the caesium source at one
 * of five distances. The counter rate is 0.04 counts per millisecond at 8.5 cm; each step
 * of the distance list (a factor √2 in distance) halves it, so the mean of one count is
 * m = Round(D × 2^(3 − d) × 0.04), from 1 (50 ms at 12 cm) to 32000 (100 s at 3 cm).
 *
 * A run goes through its phases in order, with the window's own steps between them:
 * generate(), count(), then statistics(), range(), computePoissonCurve(), gaussCurve().
 * Everything stays in place after the run until the next one overwrites it.
 */
class ActivityModel {
public:
    /** Last position of the counts array; the counts of a run sit at 1..N. */
    static constexpr std::int32_t kCountsLastPosition = 65000;

    ActivityModel();

    /** Mean count of one measurement of `durationMs` at distance index `distanceIndex`. */
    static std::int32_t meanFor(std::int32_t durationMs, std::int32_t distanceIndex);

    /** Draws the N counts of a run of mean `mean` (one generator call, re-seeded from the clock).
     */
    void generate(std::int32_t mean, std::int32_t n);

    /** Empties the histogram and the sums before the counting loop. */
    void resetAccumulation();

    /**
     * The counting loop over the counts drawn by the last generate(): running sum,
     * histogram and sum of squares, reporting each measurement to the observer.
     */
    void count(bool realTime, ActivityObserver& observer);

    /**
     * Puts back a run that was counted earlier, from its counts in the order drawn: the counts
     * array, the histogram and the sums as the counting loop left them, without drawing
     * anything. Throws FloatError(RangeCheck), before anything changes, for no counts, more
     * than kCountsLastPosition, or a count outside the histogram's classes.
     */
    void restore(std::span<const std::int32_t> counts);

    /** Number of counts drawn by the last generate(). */
    std::int32_t measurementCount() const { return n_; }

    /** Measurement number reached by the loop (0 before the first). */
    std::int32_t currentMeasurement() const { return current_; }

    /** Mean, measured and theoretical deviations and total of the counted series (N ≥ 1). */
    SeriesStatistics statistics() const { return accumulator_.statistics(); }

    const Histogram& histogram() const { return histogram_; }
    /** first..hi is drawn as the histogram, lo..hi as the curves; empty before counting. */
    std::optional<HistogramRange> range() const { return histogram_.range(); }

    /**
     * Poisson curve N × p(k) of the measured mean over the classes lo..hi of `range`, the
     * classes the chart draws: element j is the value at class range.lo + j. A series of
     * zeros (mean 0) gives N at 0 and 0 elsewhere. Costs one exp (and two ln beyond k = 200)
     * per class of the range.
     */
    void computePoissonCurve(const HistogramRange& range);
    /** The curve of the last computePoissonCurve(); empty before the first. */
    const std::vector<Real>& poissonCurve() const { return poisson_; }

    /**
     * Gauss curve of the measured mean and deviation over lo..hi, scaled to `nPrime`
     * measurements (the window passes its measurement-count field as it reads now).
     * Element j is the value at class range.lo + j.
     */
    std::vector<Real> gaussCurve(const HistogramRange& range, Real nPrime) const;

    /** The counts array, positions 0..65000 (the run's counts at 1..N). */
    const std::vector<std::int32_t>& counts() const { return counts_; }

private:
    std::vector<std::int32_t> counts_;
    Histogram histogram_;
    CountAccumulator accumulator_;
    std::vector<Real> poisson_;
    std::int32_t n_ = 0;
    std::int32_t current_ = 0;
};

}  // namespace tavrel
