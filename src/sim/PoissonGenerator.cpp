#include "sim/PoissonGenerator.h"

#include "sim/FloatError.h"
#include "sim/UniformSource.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrel {

namespace {

/** Last count value whose probability uses the exact factorial. */
constexpr std::int32_t kExactLast = 200;
/** Last count value of the probability table. */
constexpr std::int32_t kTableLast = 60000;
/** Total weight of the sampling table: 64000 × p(k) entries per count value k. */
constexpr Real kScale = 64000;
/**
 * Weights below this never round to a whole entry (Round needs more than 0.5). The scan for
 * the non-zero entries stops below it: half the rounding limit leaves a factor-two margin
 * against the last-bit noise of the extended evaluation.
 */
constexpr Real kScanStop = 0.25L;

/** k! for k = 0..200 as the running product 1 × 2 × … × k of extended reals. */
const std::array<Real, kExactLast + 1>& factorials() {
    static const auto table = [] {
        std::array<Real, kExactLast + 1> f{};
        Real product = 1;
        f[0] = product;
        for (std::int32_t k = 1; k <= kExactLast; ++k) {
            product = product * static_cast<Real>(k);
            f[static_cast<std::size_t>(k)] = product;
        }
        return f;
    }();
    return table;
}

/**
 * The weight 64000 × p(k) of count value k for a mean m.
 *
 * k ≤ 200:  e^(−m) × m^k / k!, with m^k = PowerOf(m, k) and k! the real product.
 * k > 200:  exp((k·ln m − m) − (k·ln k − k + ½·ln(2πk))), Stirling's form of ln k!
 *           (relative error below 1/(12k) < 0.05 %), π = 4·arctan 1.
 *
 * Every entry depends on k alone, so evaluating a subset of k gives the very same values as
 * evaluating them all.
 */
class PoissonWeights {
public:
    explicit PoissonWeights(Real mean)
        : m_(mean),
          lnM_(checkedLn(mean)),  // ln 0 and ln of a negative mean fail here, before any output
          expMinusM_(std::exp(-mean)),
          pi_(4 * std::atan(1.0L)) {}

    Real operator()(std::int64_t k) const {
        const Real kk = static_cast<Real>(k);
        if (k <= kExactLast) {
            return expMinusM_ * PowerOf(m_, kk) / factorials()[static_cast<std::size_t>(k)] *
                   kScale;
        }
        const Real a = kk * lnM_ - m_;
        const Real b = kk * std::log(kk) - kk + 0.5L * std::log(2 * kk * pi_);
        return std::exp(a - b) * kScale;
    }

    Real mean() const { return m_; }

private:
    Real m_;
    Real lnM_;
    Real expMinusM_;
    Real pi_;
};

/** Count values [first, last] that the probability table covers for one mean. */
struct Domain {
    std::int32_t first = 0;
    std::int32_t last = kTableLast;
};

struct Window {
    std::int32_t lo = 0;
    std::int32_t hi = 0;
};

/**
 * Acceptance window lo = Round(m − 5√m) (at least 0), hi = Round(m + 7√m), or m + 9√m for
 * m < 3 where the distribution is markedly skewed.
 */
Window acceptanceWindow(std::int32_t mean) {
    const Real m = mean;
    const Real root = std::sqrt(m);
    Window w;
    w.lo = checkedInt32(std::max<std::int64_t>(0, Round(m - 5 * root)));
    w.hi = checkedInt32(Round(m + (mean < 3 ? 9 : 7) * root));
    return w;
}

/**
 * The table runs over 0..60000 while the window fits in it. Beyond (means above about 58300)
 * a table stopping at 60000 would miss most of the distribution and the draws would never
 * land in the window; the table then covers the window itself, with the same weights.
 */
Domain tableDomain(const Window& w) {
    if (w.hi <= kTableLast) return Domain{0, kTableLast};
    return Domain{w.lo, w.hi};
}

/** Appends value k to the sampling table Round(weight) times. */
void appendValue(std::vector<std::int32_t>& values, std::int32_t k, Real weight) {
    const std::int64_t copies = Round(weight);
    if (copies > 0) values.insert(values.end(), static_cast<std::size_t>(copies), k);
}

/**
 * Appends the values of [first, last] whose weight rounds to at least one entry, evaluating
 * only around the peak. Both formulas are log-concave in k and increase up to about k = m,
 * so outside the peak the weights fall monotonically: below k ≤ m − 1 going down, above
 * k ≥ m + 1 going up. Once a weight there is under kScanStop every further one is too.
 */
void appendPeak(std::vector<std::int32_t>& values, const PoissonWeights& weight,
                std::int32_t first, std::int32_t last) {
    if (first > last) return;
    const Real m = weight.mean();
    const std::int32_t start = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(m)), first, last));

    // Downwards from the peak first: copies[i] belongs to the value start − i.
    std::vector<std::int64_t> copies;
    for (std::int32_t k = start; k >= first; --k) {
        const Real w = weight(k);
        copies.push_back(Round(w));
        if (w < kScanStop && k <= m - 1) break;
    }
    for (std::size_t i = copies.size(); i-- > 0;) {
        if (copies[i] > 0) {
            values.insert(values.end(), static_cast<std::size_t>(copies[i]),
                          start - static_cast<std::int32_t>(i));
        }
    }
    for (std::int32_t k = start + 1; k <= last; ++k) {
        const Real w = weight(k);
        appendValue(values, k, w);
        if (w < kScanStop && k >= m + 1) break;
    }
}

PoissonSamplingTable makeTable(std::int32_t mean, bool full) {
    const PoissonWeights weight(mean);  // throws for a mean of 0 or less
    const Window window = acceptanceWindow(mean);
    const Domain domain = tableDomain(window);

    PoissonSamplingTable table;
    table.lo = window.lo;
    table.hi = window.hi;
    table.values.reserve(kSamplingPositions + 1000);
    if (full) {
        for (std::int64_t k = domain.first; k <= domain.last; ++k) {
            appendValue(table.values, static_cast<std::int32_t>(k), weight(k));
        }
    } else {
        // The exact and the Stirling parts are scanned separately: each is log-concave on
        // its own, their junction at k = 200/201 is not smooth.
        appendPeak(table.values, weight, domain.first, std::min(domain.last, kExactLast));
        appendPeak(table.values, weight, std::max(domain.first, kExactLast + 1), domain.last);
    }
    return table;
}

}  // namespace

Real PowerOf(Real base, Real exponent) { return std::exp(exponent * checkedLn(base)); }

PoissonSamplingTable buildPoissonSamplingTable(std::int32_t mean) { return makeTable(mean, false); }

PoissonSamplingTable buildPoissonSamplingTableFull(std::int32_t mean) {
    return makeTable(mean, true);
}

void GeneratePoissonCounts(std::int32_t mean, std::int32_t count, std::span<std::int32_t> out) {
    const PoissonSamplingTable table = buildPoissonSamplingTable(mean);

    UniformSource& source = UniformSource::instance();
    source.reseedFromClock();

    // Draws never pick a position beyond 64000; a position beyond the filled length L holds
    // no value and counts as outside the window, like a value outside [lo, hi].
    const std::int32_t* values = table.values.data();
    const std::int32_t filled = static_cast<std::int32_t>(
        std::min<std::size_t>(table.values.size(), kSamplingPositions));
    const std::int32_t lo = table.lo;
    const std::int32_t hi = table.hi;

    std::uint32_t state = source.seed();
    for (std::int32_t i = 1; i <= count; ++i) {
        if (static_cast<std::size_t>(i) >= out.size()) {
            source.setSeed(state);
            throw FloatError(FloatError::Kind::RangeCheck);
        }
        std::int32_t v;
        do {
            state = UniformSource::step(state);
            const std::int32_t j = samplingPosition(state);
            v = j <= filled ? values[j - 1] : -1;
        } while (v < lo || v > hi);
        out[static_cast<std::size_t>(i)] = v;
    }
    source.setSeed(state);
}

}  // namespace tavrel
