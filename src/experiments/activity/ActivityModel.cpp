#include "experiments/activity/ActivityModel.h"

#include "sim/FloatError.h"
#include "sim/PoissonGenerator.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavrel {

namespace {

/** Counts per millisecond at the reference distance of 8.5 cm (40 counts per second). */
constexpr Real kRateAtReference = 0.04L;
/** Index of the reference distance 8.5 cm in the list 3, 4.25, 6, 8.5, 12 cm. */
constexpr int kReferenceIndex = 3;

}  // namespace

ActivityModel::ActivityModel() : counts_(static_cast<std::size_t>(kCountsLastPosition) + 1, 0) {}

std::int32_t ActivityModel::meanFor(std::int32_t durationMs, std::int32_t distanceIndex) {
    // 2^(3 − d) exactly: 8, 4, 2, 1, 0.5. The product is formed left to right in extended
    // precision, then rounded to nearest with halves to even.
    const Real factor = std::ldexp(1.0L, kReferenceIndex - distanceIndex);
    return checkedInt32(Round(static_cast<Real>(durationMs) * factor * kRateAtReference));
}

void ActivityModel::generate(std::int32_t mean, std::int32_t n) {
    GeneratePoissonCounts(mean, n, std::span<std::int32_t>(counts_));
    n_ = n;
}

void ActivityModel::resetAccumulation() {
    histogram_.clear();
    accumulator_ = CountAccumulator{};
    current_ = 0;
}

void ActivityModel::count(bool realTime, ActivityObserver& observer) {
    for (std::int32_t i = 1; i <= n_; ++i) {
        const std::int32_t c = counts_[static_cast<std::size_t>(i)];
        // The accumulator forms the running sum and the 64-bit square together; only the
        // sum is shown during the loop, so nothing depends on when the square is added.
        accumulator_.add(c);
        if (realTime) {
            observer.onMeasurement(i, c, accumulator_.sum());
            observer.yield();
        }
        histogram_.add(c);
        current_ = i;
        if (realTime && i >= 6) observer.onRealTimeTrace(i);
        observer.yield();
    }
}

void ActivityModel::restore(std::span<const std::int32_t> counts) {
    if (counts.empty() || counts.size() > static_cast<std::size_t>(kCountsLastPosition))
        throw FloatError(FloatError::Kind::RangeCheck);
    for (const std::int32_t c : counts)
        if (c < 0 || c >= histogram_.classCount()) throw FloatError(FloatError::Kind::RangeCheck);
    std::copy(counts.begin(), counts.end(), counts_.begin() + 1);
    n_ = static_cast<std::int32_t>(counts.size());
    resetAccumulation();
    // The counting loop's own sums, in its order, so that the statistics are the same to the
    // last bit of their extended precision.
    for (const std::int32_t c : counts) {
        accumulator_.add(c);
        histogram_.add(c);
    }
    current_ = n_;
}

void ActivityModel::computePoissonCurve(const HistogramRange& range) {
    poisson_ = poissonReference(statistics().mean, accumulator_.size(), range.lo, range.hi);
}

std::vector<Real> ActivityModel::gaussCurve(const HistogramRange& range, Real nPrime) const {
    const SeriesStatistics s = statistics();
    std::vector<Real> values;
    values.reserve(static_cast<std::size_t>(range.hi - range.lo + 1));
    for (std::int32_t k = range.lo; k <= range.hi; ++k)
        values.push_back(gaussReference(s.mean, s.deviation, nPrime, k));
    return values;
}

}  // namespace tavrel
