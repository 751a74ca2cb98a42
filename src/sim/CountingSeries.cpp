/*
 * Holds one or two arrays of counts and reports their sums, position by position, to an observer.
 * generate() or restore() fills the arrays; count() then walks positions 1 to n_ without changing
 * them, so it can be repeated.
 */
#include "sim/CountingSeries.h"

#include <algorithm>
#include <span>

#include "sim/FloatError.h"
#include "sim/PoissonGenerator.h"

namespace tavrel {

CountingSeries::CountingSeries(std::int32_t lastPosition) : lastPosition_(lastPosition) {
    if (lastPosition < 1) throw FloatError(FloatError::Kind::RangeCheck);
    // One element more than the longest series, since counts start at position 1: 10000 counts
    // need 10001 elements.
    for (auto& a : counts_) a.assign(static_cast<std::size_t>(lastPosition) + 1, 0);
}

void CountingSeries::generate(std::initializer_list<std::int32_t> means, std::int32_t n) {
    if (n < 1 || n > lastPosition_ || means.size() < 1 || means.size() > 2)
        throw FloatError(FloatError::Kind::RangeCheck);
    // Zero until every array is filled, so a throw from the generator leaves an empty series, not
    // a half-drawn one.
    n_ = 0;
    arrays_ = 0;
    for (const std::int32_t mean : means) {
        GeneratePoissonCounts(mean, n, std::span<std::int32_t>(counts_[arrays_]));
        ++arrays_;
    }
    n_ = n;
}

void CountingSeries::restore(const std::vector<std::vector<std::int32_t>>& arrays) {
    if (arrays.empty() || arrays.size() > 2) throw FloatError(FloatError::Kind::RangeCheck);
    const std::size_t n = arrays[0].size();
    // All arrays are checked before anything is changed, so a rejected call keeps the earlier
    // series.
    for (const auto& a : arrays)
        if (a.size() != n || n < 1 || n > static_cast<std::size_t>(lastPosition_))
            throw FloatError(FloatError::Kind::RangeCheck);
    n_ = 0;
    arrays_ = 0;
    for (const auto& a : arrays) {
        // Index 0 of the source lands at position 1. Older counts beyond n stay in place but are
        // not summed.
        std::copy(a.begin(), a.end(), counts_[arrays_].begin() + 1);
        ++arrays_;
    }
    n_ = static_cast<std::int32_t>(n);
}

SeriesStatistics CountingSeries::count(CountingObserver& observer) {
    CountAccumulator accumulator;
    observer.yield();
    for (std::int32_t i = 1; i <= n_; ++i) {
        const std::int32_t c = summed(i);
        accumulator.add(c);
        observer.onCount(i, c, accumulator.sum());
        observer.yield();
    }
    return accumulator.statistics();  // no count at all: 0/0
}

SeriesStatistics CountingSeries::run(std::initializer_list<std::int32_t> means, std::int32_t n,
                                     CountingObserver& observer) {
    generate(means, n);
    return count(observer);
}

const std::vector<std::int32_t>& CountingSeries::array(int a) const {
    if (a < 0 || a > 1) throw FloatError(FloatError::Kind::RangeCheck);
    return counts_[a];
}

std::int32_t CountingSeries::summed(std::int32_t i) const {
    if (i < 1 || i > n_) throw FloatError(FloatError::Kind::RangeCheck);
    const std::size_t at = static_cast<std::size_t>(i);
    // Added in 64 bits: two counts of 2000000000 make 4000000000, which checkedInt32() must
    // receive whole to judge.
    std::int64_t sum = counts_[0][at];
    if (arrays_ == 2) sum += counts_[1][at];
    return checkedInt32(sum);
}

}  // namespace tavrel
