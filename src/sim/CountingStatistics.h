#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sim/Real.h"

namespace tavrel {

/** Smallest measured deviation kept, so that the Gauss curve of equal counts stays finite. */
inline constexpr Real kMinimumDeviation = 0.00001L;

/** Statistics of a series of counts. */
struct SeriesStatistics {
    Real mean = 0;       ///< x̄ = S / N
    Real deviation = 0;  ///< s = √(Q/N − x̄²), population form, floored at kMinimumDeviation
    Real theoreticalDeviation = 0;  ///< σ = √x̄
    Real total = 0;                 ///< S = Σcᵢ
};

/** Running sums of a series: S = Σcᵢ and Q = Σcᵢ² (squares formed in 64 bits). */
class CountAccumulator {
public:
    void add(std::int32_t count);
    std::int32_t size() const { return n_; }
    Real sum() const { return sum_; }
    Real sumOfSquares() const { return sumOfSquares_; }
    /** Requires size() ≥ 1. */
    SeriesStatistics statistics() const;

private:
    std::int32_t n_ = 0;
    Real sum_ = 0;
    Real sumOfSquares_ = 0;
};

/** Statistics of counts c₁..c_N (N ≥ 1). */
SeriesStatistics computeSeriesStatistics(std::span<const std::int32_t> counts);

/** Number of classes of the histogram and of the reference curves: k = 0..60000. */
inline constexpr std::int32_t kClassCount = 60001;

/**
 * Poisson reference N × p(k) of the measured mean x̄ ≥ 0, k = 0..60000 (all entries). A mean
 * of 0 gives N at k = 0 and 0 elsewhere; a negative mean throws FloatError(InvalidOperation).
 */
std::vector<Real> poissonReference(Real mean, std::int32_t n);

/**
 * The same curve over the classes lo..hi only (element j is class lo + j), with the very
 * values of the whole curve: what a chart draws costs a few hundred evaluations instead of
 * 60001. Empty when hi < lo; throws FloatError(RangeCheck) for lo < 0.
 */
std::vector<Real> poissonReference(Real mean, std::int32_t n, std::int32_t lo, std::int32_t hi);

/** Gauss reference exp(−(k − x̄)²/(2s²)) / (√6.28318 × s) × N′ at class k. */
Real gaussReference(Real mean, Real deviation, Real nPrime, std::int32_t k);

}  // namespace tavrel
