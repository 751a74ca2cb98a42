#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrel {

/** Classes shown around the non-empty part of a histogram. */
struct HistogramRange {
    std::int32_t first = 0;  ///< smallest non-empty class
    std::int32_t lo = 0;     ///< first − 1, or 0 when first is 0
    std::int32_t hi = 0;     ///< largest non-empty class + 1, at most the last class (60000)
};

/** Counts per class of width one count, classes k = 0..60000. */
class Histogram {
public:
    Histogram();

    void clear();
    /** Adds one measurement of value k; throws FloatError(RangeCheck) outside 0..60000. */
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
