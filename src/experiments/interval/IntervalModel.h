#pragma once

#include "sim/Histogram.h"
#include "sim/Real.h"
#include "sim/Regression.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tavrel {

/** Where the waiting times come from. */
enum class IntervalDistribution {
    Theoretical = 0,  ///< the ideal exponential law
    Counter = 1,      ///< as a Geiger counter registers them: nothing shorter than its dead time
};

/** What the time-interval window reads from its controls when a run starts. */
struct IntervalInputs {
    std::int32_t intervalCount = 4000;  ///< N, 100..64000
    std::int32_t classWidthUs = 100;    ///< tr, 25..1000 µs
    std::int32_t distanceIndex = 3;     ///< 0..4 for 3, 4.25, 6, 8.5 and 12 cm
    IntervalDistribution distribution = IntervalDistribution::Theoretical;
};

/** Dead time of the counter: after a registered decay it misses the next 100 µs. */
inline constexpr std::int32_t kDeadTimeUs = 100;

/**
 * Fills out[1..count] with exponential waiting times in whole microseconds for `rate`
 * decays per second: t = Round(−ln U / (rate × 10⁻⁶)), mean 10⁶ / rate. Re-seeds the
 * uniform source from the clock first. A uniform value of exactly 0, which has no
 * logarithm, is drawn again. Throws FloatError(RangeCheck) when count goes beyond out.
 */
void generateTheoreticalIntervals(std::int32_t rate, std::int32_t count,
                                  std::span<std::int32_t> out);

/**
 * The same as registered by the counter: a waiting time below kDeadTimeUs is discarded and
 * its place drawn again, so that every value is at least 100 µs.
 */
void generateCounterIntervals(std::int32_t rate, std::int32_t count, std::span<std::int32_t> out);

/** A re-analysis asked for before any interval has been drawn. */
class NothingToAnalyse : public std::runtime_error {
public:
    NothingToAnalyse();
};

/** Shortest, longest, total and mean of the analysed intervals (µs). */
struct IntervalSummary {
    std::int32_t count = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int64_t sum = 0;  ///< 64 bits: 64000 intervals of 50 ms pass 2³¹ µs
    Real mean = 0;
};

/** A chart point in the units the charts use (ms on the time axes). */
struct IntervalPoint {
    double x = 0;
    double y = 0;
};

/**
 * The time-interval experiment: N waiting times between decays at the rate of the chosen
 * distance, their histogram with classes tr µs wide, and two logarithmic views of the
 * exponential law with a straight line fitted to each. ln H(t) and ln S(t), S being the
 * fraction of intervals at least t long, both fall with slope −A; the fits estimate A.
 *
 * A run goes: start() (draws, unless the reuse flag asks to analyse the stored intervals
 * again, then histogram, summary and survival fractions), then the window's charts with
 * the point lists below, fitHistogram() and fitSurvival() in that order. The intervals, the
 * copy of the last analysis and the reuse flag outlive the window: the program holds one
 * instance (ProgramWide), so that a re-trace in a later visit analyses the earlier drawing.
 */
class IntervalModel {
public:
    /** Last position of the interval store; a run's intervals sit at 1..N. */
    static constexpr std::int32_t kIntervalsLastPosition = 65000;
    /** Classes 0..65536: enough for every interval the generators can give at tr = 25. */
    static constexpr std::int32_t kHistogramClasses = 65537;
    /** The narrowest class width of the window, in µs. */
    static constexpr std::int32_t kNarrowestClassUs = 25;

    IntervalModel();

    /** Decay rate A = Round(2^(−d) × 320) per second: 320, 160, 80, 40, 20. */
    static std::int32_t rateFor(std::int32_t distanceIndex);

    /**
     * The analysis phase of a run: draws N intervals with the chosen generator (unless the
     * reuse flag is set), then the histogram of classes tr wide, the summary and the survival
     * fractions. With the reuse flag it analyses the stored drawing: its first N intervals,
     * or all of them when N is larger than the drawing. Throws NothingToAnalyse when reusing
     * and nothing has been drawn yet, before anything changes.
     */
    void start(const IntervalInputs& inputs);

    /**
     * Puts back a drawing made earlier, its intervals in the order drawn, as the last drawing:
     * a run with the reuse flag then analyses it as it analysed it then. Nothing is drawn.
     * Throws FloatError(RangeCheck), before anything changes, for no intervals, more than
     * kIntervalsLastPosition, or an interval the histogram's classes cannot hold at the
     * narrowest width (below 0, or beyond what the generators can give).
     */
    void restoreDrawing(std::span<const std::int32_t> intervals);

    bool reuse() const { return reuse_; }
    void setReuse(bool reuse) { reuse_ = reuse; }

    /** Number of intervals of the last drawing (0 before the first). */
    std::int32_t drawnCount() const { return drawn_; }
    /** The store, positions 0..65000 (the last drawing at 1..drawnCount()). */
    const std::vector<std::int32_t>& intervals() const { return intervals_; }
    /** The intervals the last analysis read, positions 1..summary().count. */
    const std::vector<std::int32_t>& analysedCopy() const { return copy_; }

    std::int32_t rate() const { return rate_; }
    std::int32_t classWidthUs() const { return classWidth_; }
    const IntervalSummary& summary() const { return summary_; }
    /** 10⁶ / mean: the measured rate per second. */
    Real measuredRate() const;
    const Histogram& histogram() const { return histogram_; }
    /** S[k]: fraction of the intervals of at least k·tr, k = 0..histogram().classCount(). */
    const std::vector<double>& survival() const { return survival_; }

    /** nmax = Round(max / tr): the last class the histogram chart shows. */
    std::int32_t lastShownClass() const;
    /** nfit = Round(mean / tr): the classes up to the mean interval enter the fits. */
    std::int32_t fitClassCount() const;
    /** Start of class i in ms. */
    Real classStartMs(std::int32_t i) const;

    /** (i, interval i) for i = 1..count. */
    std::vector<IntervalPoint> intervalList() const;
    /** (start of class i in ms, H[i]) for i = 0..nmax. */
    std::vector<IntervalPoint> histogramPoints() const;
    /** (start of class i, ln H[i]) for i = 0..nfit where H[i] > 0. */
    std::vector<IntervalPoint> logHistogramPoints() const;
    /** (start of class i, ln S[i]) for i = 0..nfit. */
    std::vector<IntervalPoint> logSurvivalPoints() const;

    /**
     * Fits ln H[i] against the class start over i = 1..nfit where H[i] > 0 (class 0 is left
     * out: its interval starts at 0 and the counter leaves it empty); sums in doubles, an
     * empty set counted as one point. Throws FloatError as the fit does.
     */
    void fitHistogram();
    /** Fits ln S[i] against the class start over i = 1..nfit. */
    void fitSurvival();
    const RegressionResult& histogramFit() const { return histogramFit_; }
    const RegressionResult& survivalFit() const { return survivalFit_; }
    /** The fitted line i·penteX·tr/1000 + ordX at the class starts i = 0..nfit. */
    std::vector<IntervalPoint> fittedLine(const RegressionResult& fit) const;

private:
    void analyse(std::int32_t count);

    std::vector<std::int32_t> intervals_;
    std::vector<std::int32_t> copy_;
    Histogram histogram_;
    std::vector<double> survival_;
    IntervalSummary summary_;
    RegressionResult histogramFit_;
    RegressionResult survivalFit_;
    std::int32_t drawn_ = 0;
    std::int32_t rate_ = 0;
    std::int32_t classWidth_ = 100;
    bool reuse_ = false;
};

}  // namespace tavrel
