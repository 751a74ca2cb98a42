/*
 * Simulates waiting times between random decays and reduces them to a histogram, survival
 * fractions and two straight-line fits. start() either draws a new set or reuses the stored one,
 * then analyse() rebuilds the summary, classes and fractions that the point lists and fits read.
 * The fits are not part of start(): until fitHistogram() and fitSurvival() run again, their
 * results belong to an earlier analysis. Intervals are whole microseconds at positions 1 and up,
 * while chart and fit abscissas are milliseconds.
 */
#include "experiments/interval/IntervalModel.h"

#include "sim/FloatError.h"
#include "sim/UniformSource.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

namespace {

/** Decays per second at 3 cm; each distance step halves it. */
constexpr Real kRateAtNearest = 320;

/**
 * Fills out[1..count] with exponential waiting times of `rate` decays per second, keeping
 * only those of at least `shortest` µs. −ln U is exponential of mean 1 for U uniform on
 * (0, 1]; divided by the rate per microsecond it is a waiting time in µs. U = 0 (one draw
 * in 2³²) has no logarithm and is drawn again: the law loses nothing by it.
 */
void fillIntervals(std::int32_t rate, std::int32_t count, std::span<std::int32_t> out,
                   std::int32_t shortest) {
    UniformSource& source = UniformSource::instance();
    source.reseedFromClock();
    const Real ratePerUs = static_cast<Real>(rate) * 1e-6L;
    for (std::int32_t i = 1; i <= count; ++i) {
        // Position 0 is unused, so a span of n elements holds n − 1 intervals. The test runs for
        // each value, so positions before the failing one are already overwritten when this
        // throws.
        if (static_cast<std::size_t>(i) >= out.size())
            throw FloatError(FloatError::Kind::RangeCheck);
        std::int64_t t = 0;
        do {
            Real u = source.next();
            while (u == 0) u = source.next();
            // At 40 decays per second the rate is 4·10⁻⁵ per µs, so U = 0.5 gives 0.6931 / 4·10⁻⁵,
            // rounded to 17329 µs.
            t = Round(-std::log(u) / ratePerUs);
        } while (t < shortest);
        out[static_cast<std::size_t>(i)] = checkedInt32(t);
    }
}

}  // namespace

void generateTheoreticalIntervals(std::int32_t rate, std::int32_t count,
                                  std::span<std::int32_t> out) {
    fillIntervals(rate, count, out, 0);
}

// Redrawing short values shifts the exponential law without changing its slope, since it has no
// memory: at 320 per second the mean rises from 3125 to about 3225 µs, so measuredRate() gives
// about 310.
void generateCounterIntervals(std::int32_t rate, std::int32_t count, std::span<std::int32_t> out) {
    fillIntervals(rate, count, out, kDeadTimeUs);
}

NothingToAnalyse::NothingToAnalyse()
    : std::runtime_error(
          "Aucun intervalle de temps à analyser : lancez d'abord « Départ Mesures Intervalles "
          "de temps ».") {}

// The stores get one extra element for unused position 0, and survival_ one more than there are
// classes because it holds a fraction at both ends of the class range.
IntervalModel::IntervalModel()
    : intervals_(static_cast<std::size_t>(kIntervalsLastPosition) + 1, 0),
      copy_(static_cast<std::size_t>(kIntervalsLastPosition) + 1, 0),
      histogram_(kHistogramClasses),
      survival_(static_cast<std::size_t>(kHistogramClasses) + 1, 0.0) {}

std::int32_t IntervalModel::rateFor(std::int32_t distanceIndex) {
    return checkedInt32(Round(std::ldexp(kRateAtNearest, -distanceIndex)));
}

void IntervalModel::start(const IntervalInputs& inputs) {
    // Checked before any member changes; the width must be at least 1 because analyse() divides by
    // it.
    if (inputs.intervalCount < 1 || inputs.intervalCount > kIntervalsLastPosition ||
        inputs.classWidthUs < 1)
        throw FloatError(FloatError::Kind::RangeCheck);
    const std::int32_t rate = rateFor(inputs.distanceIndex);
    std::int32_t count = inputs.intervalCount;
    if (reuse_) {
        // Only what the last drawing filled: positions beyond it hold older drawings.
        if (drawn_ == 0) throw NothingToAnalyse();
        count = std::min(count, drawn_);
    } else {
        const std::span<std::int32_t> store(intervals_);
        // Cleared before the store is overwritten: if the generator throws halfway, a later reuse
        // is refused instead of analysing a mixture of two drawings.
        drawn_ = 0;
        if (inputs.distribution == IntervalDistribution::Counter)
            generateCounterIntervals(rate, count, store);
        else
            generateTheoreticalIntervals(rate, count, store);
        drawn_ = count;
    }
    // The rate follows the distance in these inputs even when the intervals come from an earlier
    // drawing. The class width must be set before analyse(), which reads it.
    rate_ = rate;
    classWidth_ = inputs.classWidthUs;
    analyse(count);
}

void IntervalModel::restoreDrawing(std::span<const std::int32_t> intervals) {
    if (intervals.empty() || intervals.size() > static_cast<std::size_t>(kIntervalsLastPosition))
        throw FloatError(FloatError::Kind::RangeCheck);
    // At 25 µs per class the last class, 65536, ends at 1638424 µs; 1638425 is refused. The whole
    // input is tested before the copy, so a refusal leaves the old drawing intact.
    for (const std::int32_t t : intervals)
        if (t < 0 || t / kNarrowestClassUs >= kHistogramClasses)
            throw FloatError(FloatError::Kind::RangeCheck);
    std::copy(intervals.begin(), intervals.end(), intervals_.begin() + 1);
    drawn_ = static_cast<std::int32_t>(intervals.size());
}

// Needs count of at least 1, as it reads position 1 and divides by count.
void IntervalModel::analyse(std::int32_t count) {
    IntervalSummary s;
    s.count = count;
    // From the first interval rather than a guess: any value may be the shortest.
    s.min = intervals_[1];
    s.max = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t t = intervals_[static_cast<std::size_t>(i)];
        copy_[static_cast<std::size_t>(i)] = t;
        s.max = std::max(s.max, t);
        s.min = std::min(s.min, t);
        s.sum += t;
    }
    s.mean = static_cast<Real>(s.sum) / count;
    summary_ = s;

    // Every class an interval falls into, and the one the chart's last point may name
    // (Round(max / tr) can be one above max div tr).
    const std::int64_t needed = std::max<std::int64_t>(
        kHistogramClasses, Round(static_cast<Real>(s.max) / classWidth_) + 1);
    if (needed != histogram_.classCount()) {
        histogram_ = Histogram(checkedInt32(needed));
        survival_.assign(static_cast<std::size_t>(needed) + 1, 0.0);
    } else {
        // survival_ needs no reset here, because the loop below rewrites each of its entries.
        histogram_.clear();
    }
    for (std::int32_t i = 1; i <= count; ++i)
        histogram_.add(intervals_[static_cast<std::size_t>(i)] / classWidth_);

    // S[k] = fraction of intervals of at least k·tr: those not in the classes below k.
    std::int64_t below = 0;
    survival_[0] = 1.0;
    const Real n = count;
    // With intervals 50, 150, 150 and 320 at tr = 100 the classes hold 1, 2, 0, 1, which gives
    // S[1] = 0.75, S[2] = S[3] = 0.25 and S[4] = 0.
    for (std::int32_t k = 1; k <= histogram_.classCount(); ++k) {
        below += histogram_[k - 1];
        survival_[static_cast<std::size_t>(k)] = static_cast<double>((n - below) / n);
    }
}

// The mean is 0 before the first analysis, hence the checked division.
Real IntervalModel::measuredRate() const { return checkedDiv(1e6L, summary_.mean); }

// Rounding can name an empty class past the longest interval: 390 µs at tr = 100 lies in class 3,
// but the result is 4.
std::int32_t IntervalModel::lastShownClass() const {
    return checkedInt32(Round(static_cast<Real>(summary_.max) / classWidth_));
}

std::int32_t IntervalModel::fitClassCount() const {
    return checkedInt32(Round(summary_.mean / classWidth_));
}

Real IntervalModel::classStartMs(std::int32_t i) const {
    return static_cast<Real>(std::int64_t{i} * classWidth_) / 1000;
}

// Reads the store, not the analysed copy, with the count of the last analysis; after
// restoreDrawing() a start() must come first for the two to match.
std::vector<IntervalPoint> IntervalModel::intervalList() const {
    std::vector<IntervalPoint> points;
    points.reserve(static_cast<std::size_t>(summary_.count));
    for (std::int32_t i = 1; i <= summary_.count; ++i)
        points.push_back({double(i), double(intervals_[static_cast<std::size_t>(i)])});
    return points;
}

std::vector<IntervalPoint> IntervalModel::histogramPoints() const {
    std::vector<IntervalPoint> points;
    const std::int32_t last = std::min(lastShownClass(), histogram_.classCount() - 1);
    for (std::int32_t i = 0; i <= last; ++i)
        points.push_back({double(classStartMs(i)), double(histogram_[i])});
    return points;
}

std::vector<IntervalPoint> IntervalModel::logHistogramPoints() const {
    std::vector<IntervalPoint> points;
    const std::int32_t nfit = std::min(fitClassCount(), histogram_.classCount() - 1);
    for (std::int32_t i = 0; i <= nfit; ++i)
        if (histogram_[i] > 0)
            points.push_back({double(classStartMs(i)), double(std::log(Real(histogram_[i])))});
    return points;
}

// No clamp is needed, since the mean never exceeds the maximum for which analyse() sized the
// classes. S can still reach 0: if every interval is 90 µs at tr = 100, nfit is 1 and S[1] = 0,
// which goes to checkedLn.
std::vector<IntervalPoint> IntervalModel::logSurvivalPoints() const {
    std::vector<IntervalPoint> points;
    const std::int32_t nfit = fitClassCount();
    for (std::int32_t i = 0; i <= nfit; ++i)
        points.push_back(
            {double(classStartMs(i)), double(checkedLn(survival_[static_cast<std::size_t>(i)]))});
    return points;
}

// Abscissas are in ms, so the slope is per ms: 40 decays per second should give about −0.04.
void IntervalModel::fitHistogram() {
    std::vector<Real> x, y;
    const std::int32_t nfit = std::min(fitClassCount(), histogram_.classCount() - 1);
    for (std::int32_t i = 1; i <= nfit; ++i) {
        if (histogram_[i] <= 0) continue;
        x.push_back(classStartMs(i));
        y.push_back(std::log(Real(histogram_[i])));
    }
    fitStraightLine(x, y, kIntervalFitPolicy, histogramFit_);
}

void IntervalModel::fitSurvival() {
    std::vector<Real> x, y;
    const std::int32_t nfit = fitClassCount();
    for (std::int32_t i = 1; i <= nfit; ++i) {
        x.push_back(classStartMs(i));
        y.push_back(checkedLn(survival_[static_cast<std::size_t>(i)]));
    }
    fitStraightLine(x, y, kIntervalFitPolicy, survivalFit_);
}

std::vector<IntervalPoint> IntervalModel::fittedLine(const RegressionResult& fit) const {
    std::vector<IntervalPoint> points;
    const std::int32_t nfit = fitClassCount();
    for (std::int32_t i = 0; i <= nfit; ++i)
        points.push_back(
            {double(classStartMs(i)),
             double(static_cast<Real>(i) * fit.penteX * classWidth_ / 1000 + fit.ordX)});
    return points;
}

}  // namespace tavrel
