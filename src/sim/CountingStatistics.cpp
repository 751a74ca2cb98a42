#include "sim/CountingStatistics.h"

#include <algorithm>
#include <cmath>

#include "sim/FloatError.h"
#include "sim/PoissonGenerator.h"
#include "sim/PoissonLaw.h"

namespace tavrel {

void CountAccumulator::add(std::int32_t count) {
    n_ = checkedInt32(std::int64_t{n_} + 1);
    sum_ += count;
    // The square of a count above 46340 does not fit in 32 bits: form it in 64.
    sumOfSquares_ += static_cast<Real>(std::int64_t{count} * count);
}

SeriesStatistics CountAccumulator::statistics() const {
    SeriesStatistics s;
    const Real n = n_;
    s.total = sum_;
    s.mean = checkedDiv(sum_, n);  // an empty series is 0/0
    // Q/N − x̄² is never negative in exact arithmetic; clamp the rounding residue of a series
    // of nearly equal large counts instead of failing on its square root.
    const Real variance = std::max<Real>(0, checkedDiv(sumOfSquares_, n) - s.mean * s.mean);
    s.deviation = std::sqrt(variance);
    if (s.deviation < kMinimumDeviation) s.deviation = kMinimumDeviation;
    s.theoreticalDeviation = checkedSqrt(s.mean);
    return s;
}

SeriesStatistics computeSeriesStatistics(std::span<const std::int32_t> counts) {
    CountAccumulator acc;
    for (const std::int32_t c : counts) acc.add(c);
    return acc.statistics();
}

namespace {

constexpr std::int32_t kLast = kClassCount - 1;

/**
 * exp(x) of an extended real is exactly 0 below about −11400 (the smallest subnormal is
 * 2⁻¹⁶⁴⁴⁵ ≈ e⁻¹¹³⁹⁹); with a wide margin, an exponent below this gives 0 without calling exp.
 */
constexpr Real kZeroExponent = -11600;

/**
 * ln k! in Stirling's form for k = 201..60000. It does not depend on the mean: computed once
 * (two logarithms per class, a few ms) and kept for the life of the program (under 1 MB), it
 * halves the cost of every later curve.
 */
const std::vector<Real>& stirlingLnFactorials() {
    static const std::vector<Real> table = [] {
        std::vector<Real> t(kClassCount, Real{0});
        for (std::int32_t k = kExactFactorialLast + 1; k <= kLast; ++k) {
            t[static_cast<std::size_t>(k)] = stirlingLnFactorial(static_cast<Real>(k));
        }
        return t;
    }();
    return table;
}

/**
 * N × p(k) of the measured mean x̄ for one class, in the two forms of the law:
 * k ≤ 200: N × e^(−x̄) × x̄^k / k!;
 * k > 200: N × exp((k·ln x̄ − x̄) − ln k!), ln k! in Stirling's form.
 * Far from the mean the exponent drops below kZeroExponent, where the value is exactly 0
 * and exp is skipped. Every class depends on k alone, so a part of the curve has the very
 * values of the whole.
 */
class PoissonCurveTerms {
public:
    PoissonCurveTerms(Real mean, std::int32_t n)
        : mean_(mean),
          count_(n),
          lnMean_(checkedLn(mean)),  // a negative mean fails here
          expMinusMean_(std::exp(-mean)) {}

    /** The value of class k ≤ 200. */
    Real exact(std::int32_t k) const {
        return expMinusMean_ * PowerOf(mean_, static_cast<Real>(k)) /
               exactFactorials()[static_cast<std::size_t>(k)] * count_;
    }

    /** The exponent (k·ln x̄ − x̄) − ln k! of class k > 200, given ln k!. */
    Real exponent(std::int32_t k, Real lnFactorial) const {
        return (static_cast<Real>(k) * lnMean_ - mean_) - lnFactorial;
    }

    /** N × e^g, or exactly 0 where e^g underflows. */
    Real fromExponent(Real g) const { return g >= kZeroExponent ? std::exp(g) * count_ : 0; }

private:
    Real mean_;
    Real count_;
    Real lnMean_;
    Real expMinusMean_;
};

}  // namespace

std::vector<Real> poissonReference(Real mean, std::int32_t n) {
    std::vector<Real> curve(kClassCount, Real{0});
    if (mean == 0) {
        // Every count of the series was 0: all the weight sits at k = 0, and ln 0 is avoided.
        curve[0] = n;
        return curve;
    }
    const PoissonCurveTerms terms(mean, n);
    for (std::int32_t k = 0; k <= kExactFactorialLast; ++k) {
        curve[static_cast<std::size_t>(k)] = terms.exact(k);
    }

    // The exponent g(k) is concave (g'' = −1/k + 1/(2k²) < 0) and peaks near k = x̄, so the
    // classes with g(k) ≥ kZeroExponent form one interval, found by bisection on each side.
    const std::vector<Real>& lnFactorial = stirlingLnFactorials();
    const auto exponent = [&](std::int32_t k) {
        return terms.exponent(k, lnFactorial[static_cast<std::size_t>(k)]);
    };
    const std::int32_t peak = static_cast<std::int32_t>(std::clamp<Real>(
        std::floor(mean), static_cast<Real>(kExactFactorialLast + 1), static_cast<Real>(kLast)));
    if (exponent(peak) < kZeroExponent) return curve;  // only when x̄ is far beyond 60000

    std::int32_t first = kExactFactorialLast + 1;  // g increases on [201, peak]
    if (exponent(first) < kZeroExponent) {
        std::int32_t below = first, above = peak;  // g(below) < limit ≤ g(above)
        while (above - below > 1) {
            const std::int32_t mid = below + (above - below) / 2;
            (exponent(mid) < kZeroExponent ? below : above) = mid;
        }
        first = above;
    }
    std::int32_t last = kLast;  // g decreases on [peak + 1, 60000]
    if (exponent(last) < kZeroExponent) {
        std::int32_t within = peak, beyond = last;  // g(within) ≥ limit > g(beyond)
        while (beyond - within > 1) {
            const std::int32_t mid = within + (beyond - within) / 2;
            (exponent(mid) < kZeroExponent ? beyond : within) = mid;
        }
        last = within;
    }
    for (std::int32_t k = first; k <= last; ++k) {
        curve[static_cast<std::size_t>(k)] = terms.fromExponent(exponent(k));
    }
    return curve;
}

std::vector<Real> poissonReference(Real mean, std::int32_t n, std::int32_t lo, std::int32_t hi) {
    if (lo < 0) throw FloatError(FloatError::Kind::RangeCheck);
    std::vector<Real> curve;
    if (hi < lo) return curve;
    curve.reserve(static_cast<std::size_t>(hi - lo) + 1);
    if (mean == 0) {
        for (std::int32_t k = lo; k <= hi; ++k) curve.push_back(k == 0 ? Real(n) : Real{0});
        return curve;
    }
    // A few thousand classes at most: ln k! is evaluated for each rather than read from the
    // table of all 60001, which would cost more to build than the whole of this range.
    const PoissonCurveTerms terms(mean, n);
    for (std::int32_t k = lo; k <= hi; ++k) {
        curve.push_back(
            k <= kExactFactorialLast
                ? terms.exact(k)
                : terms.fromExponent(terms.exponent(k, stirlingLnFactorial(static_cast<Real>(k)))));
    }
    return curve;
}

Real gaussReference(Real mean, Real deviation, Real nPrime, std::int32_t k) {
    const Real kk = k;
    const Real g = std::exp(checkedDiv((mean - kk) * (kk - mean), 2 * deviation * deviation));
    return checkedDiv(g, std::sqrt(6.28318L) * deviation) * nPrime;
}

}  // namespace tavrel
