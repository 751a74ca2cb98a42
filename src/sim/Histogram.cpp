#include "sim/Histogram.h"

#include <algorithm>
#include <limits>

#include "sim/CountingStatistics.h"
#include "sim/FloatError.h"

namespace tavrel {

Histogram::Histogram(std::int32_t classCount) : classes_(static_cast<std::size_t>(classCount), 0) {}

void Histogram::clear() {
    std::fill(classes_.begin(), classes_.end(), 0);
    min_ = -1;
    max_ = -1;
}

void Histogram::add(std::int32_t k) {
    if (k < 0 || k >= classCount()) throw FloatError(FloatError::Kind::RangeCheck);
    std::int32_t& cell = classes_[static_cast<std::size_t>(k)];
    if (cell == std::numeric_limits<std::int32_t>::max()) {
        throw FloatError(FloatError::Kind::IntegerOverflow);
    }
    ++cell;
    if (min_ < 0 || k < min_) min_ = k;
    if (k > max_) max_ = k;
}

std::optional<HistogramRange> Histogram::range() const {
    if (min_ < 0) return std::nullopt;
    HistogramRange r;
    r.first = min_;
    r.lo = min_ >= 1 ? min_ - 1 : 0;
    // One empty class after the last non-empty one, unless that is already the last class:
    // the range never names a class the histogram and the reference curves do not have.
    r.hi = std::min(max_ + 1, classCount() - 1);
    return r;
}

}  // namespace tavrel
