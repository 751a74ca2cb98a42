#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/CountingStatistics.h"

namespace tavrel {

/** Classes shown around the non-empty part of a histogram. */
struct HistogramRange {
    std::int32_t first = 0;  ///< smallest non-empty class
    std::int32_t lo = 0;     ///< first − 1, or 0 when first is 0
    std::int32_t hi = 0;     ///< largest non-empty class + 1, at most the last class
};

/**
 * Counts per class, classes k = 0..classCount − 1: 60001 classes of one count each for the
 * activity experiment, 65537 classes of the chosen width for the time intervals.
 */
class Histogram {
public:
    /** An empty histogram of `classCount` ≥ 1 classes. */
    explicit Histogram(std::int32_t classCount = kClassCount);

    void clear();
    /** Adds one measurement in class k; throws FloatError(RangeCheck) outside 0..classCount − 1. */
    void add(std::int32_t k);
    std::int32_t operator[](std::int32_t k) const { return classes_[static_cast<std::size_t>(k)]; }
    std::int32_t classCount() const { return static_cast<std::int32_t>(classes_.size()); }

    /** The display range; empty when no measurement has been added. */
    std::optional<HistogramRange> range() const;

private:
    std::vector<std::int32_t> classes_;
    std::int32_t min_ = -1;
    std::int32_t max_ = -1;
};

}  // namespace tavrel
