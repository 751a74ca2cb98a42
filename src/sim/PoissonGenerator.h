#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sim/Real.h"

namespace tavrel {

/** exp(exponent × ln base), for base > 0; exponent 0 gives 1. */
Real PowerOf(Real base, Real exponent);

/**
 * The sampling table of one Poisson mean: value k repeated Round(64000 × p(k)) times,
 * in ascending order, plus the acceptance window [lo, hi] of the draws.
 */
struct PoissonSamplingTable {
    std::vector<std::int32_t> values;  ///< A[1..L] stored at values[0..L-1]
    std::int32_t lo = 0;
    std::int32_t hi = 0;
};

/**
 * Builds the sampling table of mean m ≥ 1 the fast way (only the entries that can round
 * to a count of one or more are evaluated), identical to buildPoissonSamplingTableFull.
 * The table covers k = 0..60000, or the acceptance window itself when hi exceeds 60000
 * (means above about 58300). Throws FloatError for m = 0 or m < 0.
 */
PoissonSamplingTable buildPoissonSamplingTable(std::int32_t mean);

/** The same table by evaluating every one of the probability entries: the reference. */
PoissonSamplingTable buildPoissonSamplingTableFull(std::int32_t mean);

/** Number of sampling positions a draw can pick: j = 1..64000. */
inline constexpr std::int32_t kSamplingPositions = 64000;

/**
 * Sampling position j = Round(U × 63999) + 1 (1 ≤ j ≤ 64000) of the uniform value
 * U = state / 2³², the state being the generator's new seed. Computed exactly in integers:
 * U × 63999 = state × 63999 / 2³² needs at most 48 significant bits, so the tie rule of
 * Round (halves to even) is applied to the exact product.
 */
constexpr std::int32_t samplingPosition(std::uint32_t state) {
    // Integer part q and fraction r / 2³² of the product; adding 2³¹ − 1 plus the parity of q
    // carries into q exactly when r > 2³¹, or r = 2³¹ with q odd. No branch: the fraction is
    // random, a branch on it would be mispredicted every other draw.
    const std::uint64_t product = std::uint64_t{state} * 63999u;
    const std::uint64_t q = product >> 32;
    return static_cast<std::int32_t>((product + 0x7FFF'FFFFu + (q & 1u)) >> 32) + 1;
}

/**
 * Fills out[1..count] with Poisson counts of the given mean drawn from the sampling table;
 * out[0] is never written. Re-seeds the uniform source from the clock after building the
 * table. Throws FloatError: DivisionByZero for mean 0 (out untouched), RangeCheck when
 * count goes beyond the last position of out (the positions before it are filled).
 */
void GeneratePoissonCounts(std::int32_t mean, std::int32_t count, std::span<std::int32_t> out);

}  // namespace tavrel
