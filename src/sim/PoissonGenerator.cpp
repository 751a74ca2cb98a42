#include "sim/PoissonGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "sim/FloatError.h"
#include "sim/PoissonLaw.h"
#include "sim/UniformSource.h"

namespace tavrel {

namespace {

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

/**
 * The weight 64000 × p(k) of count value k for a mean m.
 *
 * k ≤ 200:  e^(−m) × m^k / k!, with m^k = PowerOf(m, k) and k! the real product.
 * k > 200:  exp((k·ln m − m) − ln k!), ln k! in Stirling's form.
 *
 * Every entry depends on k alone, so evaluating a subset of k gives the very same values as
 * evaluating them all.
 */
class PoissonWeights {
public:
    explicit PoissonWeights(Real mean)
        : m_(mean),
          lnM_(checkedLn(mean)),  // ln 0 and ln of a negative mean fail here, before any output
          expMinusM_(std::exp(-mean)) {}

    Real operator()(std::int64_t k) const {
        const Real kk = static_cast<Real>(k);
        if (k <= kExactFactorialLast) {
            return expMinusM_ * PowerOf(m_, kk) / exactFactorials()[static_cast<std::size_t>(k)] *
                   kScale;
        }
        return std::exp((kk * lnM_ - m_) - stirlingLnFactorial(kk)) * kScale;
    }

    Real mean() const { return m_; }

private:
    Real m_;
    Real lnM_;
    Real expMinusM_;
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

/**
 * Appends `copies` times the value k. The table has about 64000 entries: filling them in
 * blocks of 16 (vector stores) rather than one by one is a good part of the build time.
 */
void appendRun(std::vector<std::int32_t>& values, std::int32_t k, std::int64_t copies) {
    if (copies <= 0) return;
    const std::size_t start = values.size();
    values.resize(start + static_cast<std::size_t>(copies));
    std::int32_t* p = values.data() + start;
    std::int32_t* const end = values.data() + values.size();
    std::int32_t block[16];
    std::fill(std::begin(block), std::end(block), k);
    for (; end - p >= 16; p += 16) std::memcpy(p, block, sizeof block);
    for (; p != end; ++p) *p = k;
}

/** Appends value k to the sampling table Round(weight) times. */
void appendValue(std::vector<std::int32_t>& values, std::int32_t k, Real weight) {
    appendRun(values, k, Round(weight));
}

/** Round(weight) of one value, and whether the weight is certainly below kScanStop. */
struct RoundedWeight {
    std::int64_t copies = 0;
    bool negligible = false;
};

/** Rounds the extended weight itself. */
RoundedWeight roundExtended(const PoissonWeights& weight, std::int64_t k) {
    const Real w = weight(k);
    return {Round(w), w < kScanStop};
}

/**
 * Round of a Stirling weight, screened in double precision: two logarithms and an exponential
 * in extended precision cost about 120 ns, in double about 15 ns. The double result errs from
 * the extended one by at most a few units of 2⁻⁵³ times the size of the terms of a − b (they
 * reach 10⁷ for a mean of 320000 while a − b stays near 0); the bound below takes 32 units.
 * Only when a rounding boundary n + ½ lies within that bound is the weight evaluated in
 * extended precision, so the count is always Round of the extended weight.
 */
class StirlingScreen {
public:
    explicit StirlingScreen(Real mean)
        : m_(static_cast<double>(mean)), lnM_(std::log(m_)), lnMSize_(std::fabs(lnM_) + 1) {}

    RoundedWeight operator()(const PoissonWeights& weight, std::int64_t k) const {
        const double kk = static_cast<double>(k);
        const double lnK = std::log(kk);
        const double a = kk * lnM_ - m_;
        const double b = kk * lnK - kk + 0.5 * std::log(2 * kk * 3.14159265358979323846);
        const double w = std::exp(a - b) * static_cast<double>(kScale);
        const double size = kk * (lnMSize_ + lnK) + m_ + 64;
        const double error = w * (32 * 0x1p-53 * size) + 0x1p-40;

        const double whole = std::floor(w);
        if (std::fabs(w - whole - 0.5) <= error) return roundExtended(weight, k);
        return {static_cast<std::int64_t>(whole) + (w - whole > 0.5 ? 1 : 0),
                w + error < static_cast<double>(kScanStop)};
    }

private:
    double m_;
    double lnM_;
    double lnMSize_;
};

/**
 * Appends the values of [first, last] whose weight rounds to at least one entry, evaluating
 * only around the peak. Both formulas are log-concave in k and increase up to about k = m,
 * so outside the peak the weights fall monotonically: below k ≤ m − 1 going down, above
 * k ≥ m + 1 going up. Once a weight there is under kScanStop every further one is too.
 */
template <typename Rounding>
void appendPeak(std::vector<std::int32_t>& values, const PoissonWeights& weight, std::int32_t first,
                std::int32_t last, Rounding rounded) {
    if (first > last) return;
    const Real m = weight.mean();
    const std::int32_t start = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(m)), first, last));

    // Downwards from the peak first: copies[i] belongs to the value start − i.
    std::vector<std::int64_t> copies;
    for (std::int32_t k = start; k >= first; --k) {
        const RoundedWeight r = rounded(weight, k);
        copies.push_back(r.copies);
        if (r.negligible && k <= m - 1) break;
    }
    for (std::size_t i = copies.size(); i-- > 0;) {
        appendRun(values, start - static_cast<std::int32_t>(i), copies[i]);
    }
    for (std::int32_t k = start + 1; k <= last; ++k) {
        const RoundedWeight r = rounded(weight, k);
        appendRun(values, k, r.copies);
        if (r.negligible && k >= m + 1) break;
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
        // its own, their junction at k = 200/201 is not smooth. The exact part stays in
        // extended precision: its factorials overflow a double.
        appendPeak(table.values, weight, domain.first, std::min(domain.last, kExactFactorialLast),
                   roundExtended);
        appendPeak(table.values, weight, std::max(domain.first, kExactFactorialLast + 1),
                   domain.last, StirlingScreen(weight.mean()));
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
    PoissonSamplingTable table = buildPoissonSamplingTable(mean);  // throws before any output

    UniformSource& source = UniformSource::instance();
    source.reseedFromClock();

    // Draws never pick a position beyond 64000. Positions beyond the filled length L hold no
    // value: they get -1, which lies below any window and is drawn again like a value outside
    // [lo, hi]. One unsigned comparison then tests both ends of the window.
    if (table.values.size() < static_cast<std::size_t>(kSamplingPositions)) {
        table.values.resize(static_cast<std::size_t>(kSamplingPositions), -1);
    }
    const std::int32_t* values = table.values.data();
    const auto lo = static_cast<std::uint32_t>(table.lo);
    const auto width = static_cast<std::uint32_t>(table.hi) - lo;

    // Positions 1..last exist in out; a count beyond them fails once those are filled.
    const std::int64_t last = static_cast<std::int64_t>(out.size()) - 1;
    const std::int32_t fill = static_cast<std::int32_t>(std::min<std::int64_t>(count, last));

    std::uint32_t state = source.seed();
    std::int32_t* target = out.data();
    for (std::int32_t i = 1; i <= fill; ++i) {
        std::int32_t v;
        do {
            state = UniformSource::step(state);
            v = values[samplingPosition(state) - 1];
        } while (static_cast<std::uint32_t>(v) - lo > width);
        target[i] = v;
    }
    source.setSeed(state);
    if (count > fill && count > 0) throw FloatError(FloatError::Kind::RangeCheck);
}

}  // namespace tavrel
